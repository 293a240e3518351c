#pragma once

#include <string>

#include "platform/host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_gfx.h"
#include "platform/sdl/sdl_gfxx.h"
#include "platform/sdl/sdl_win_system.h"

namespace plat::sdl {

// The real back end. Installs itself for its lifetime.
class SdlHost final : public Host {
public:
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // False when SDL's video could not start.
    bool started() const { return started_; }
    // True when SDL fell back to its offscreen driver without being asked:
    // there is no display to play on.
    bool withoutDisplay() const;
    const std::string& error() const { return error_; }

    SdlWinSystem& win() override { return win_; }
    SdlInput& input() override { return input_; }
    dsound::System& dsound() override { return audio_.dsound(); }
    dmusic::System& dmusic() override { return audio_.dmusic(); }
    SdlGfx& gfx() override { return gfx_; }
    SdlGfxx& gfxx() override { return gfxx_; }
    SdlEvents& events() { return events_; }
    const SdlAudio& audio() const { return audio_; }

private:
    bool started_ = false;
    std::string error_;
    SdlEvents events_;
    SdlWinSystem win_;
    SdlInput input_;
    SdlAudio audio_;
    SdlGfx gfx_;
    SdlGfxx gfxx_;
};

}  // namespace plat::sdl
