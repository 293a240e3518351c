#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/message_queue.h"
#include "platform/win/types.h"
#include "platform/win/window.h"

namespace plat::win {

// The layer's own bookkeeping behind the window functions: registered
// classes, every window made (kept until the host goes), the desktop window
// and the thread's message queue.
class WindowRegistry {
public:
    static WindowRegistry& instance();

    bool registerClass(const WindowClass& wc);
    const WindowClass* findClass(const std::string& name) const;
    Window* add(std::unique_ptr<Window> window);
    bool owns(const Window* window) const;
    Window* findByNative(const NativeWindow* native) const;
    std::vector<Window*> liveWindows() const;
    Window* desktop();
    MessageQueue& queue() { return queue_; }
    void clear();

private:
    struct RegisteredClass {
        WindowClass wc;
        std::string name;
    };
    std::map<std::string, RegisteredClass> classes_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::unique_ptr<Window> desktop_;
    MessageQueue queue_;
};

}  // namespace plat::win
