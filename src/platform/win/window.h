#pragma once

#include <memory>
#include <string>

#include "platform/win/native_window.h"
#include "platform/win/types.h"

namespace plat::win {

// A top-level window: its class's procedure and the back end's window. After
// destruction the handle stays valid as an object but no longer receives
// messages, the way a stale handle is simply ignored.
class Window {
public:
    Window(std::string className, WindowProc proc, std::unique_ptr<NativeWindow> native);

    const std::string& className() const { return className_; }
    WindowProc proc() const { return proc_; }
    bool alive() const { return native_ != nullptr; }
    NativeWindow* native() const { return native_.get(); }
    void destroyNative() { native_.reset(); }

private:
    std::string className_;
    WindowProc proc_;
    std::unique_ptr<NativeWindow> native_;
};

}  // namespace plat::win
