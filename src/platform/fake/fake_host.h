#pragma once

#include "platform/fake/call_log.h"
#include "platform/fake/call_recorder.h"
#include "platform/fake/fake_dmusic.h"
#include "platform/fake/fake_dsound.h"
#include "platform/fake/fake_gfx.h"
#include "platform/fake/fake_gfxx.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_win_system.h"
#include "platform/fake/fault_plan.h"
#include "platform/fake/recording.h"
#include "platform/fake/virtual_clock.h"
#include "platform/host.h"

namespace plat::fake {

// The test back end: installs itself for its lifetime, records every call
// into one log, fails what the fault plan says and keeps virtual time.
class FakeHost final : public Host {
public:
    FakeHost();
    ~FakeHost() override;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    FakeWinSystem& win() override { return win_; }
    FakeInput& input() override { return input_; }
    FakeDirectSoundSystem& dsound() override { return dsound_; }
    FakeDirectMusicSystem& dmusic() override { return dmusic_; }
    FakeGfx& gfx() override { return gfx_; }
    FakeGfxx& gfxx() override { return gfxx_; }

    // What the log and the graphics records keep from now on.
    void setRecording(const Recording& recording) { log_.setRecording(recording); }
    CallLog& log() { return log_; }
    const CallLog& log() const { return log_; }
    FaultPlan& faults() { return faults_; }
    VirtualClock& clock() { return clock_; }

private:
    CallLog log_;
    FaultPlan faults_;
    VirtualClock clock_;
    FakeWinSystem win_;
    FakeInput input_;
    CallRecorder audioRecorder_{log_, faults_};
    FakeDirectSoundSystem dsound_{audioRecorder_};
    FakeDirectMusicSystem dmusic_{audioRecorder_};
    FakeGfx gfx_;
    FakeGfxx gfxx_;
};

}  // namespace plat::fake
