/*
 * Keeps the registered classes, the windows and the message queue in one process-wide registry.
 * Windows stay listed after their native part is destroyed, so old handles still point at real
 * objects; the lookups that need a working window test alive() first. The desktop is held apart
 * from that list and made on first use.
 */
#include "platform/win/window_registry.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/win/system.h"

namespace plat::win {

namespace {

// The desktop as a window: its rectangle is the back end's desktop and it
// cannot be moved.
class DesktopNative final : public NativeWindow {
public:
    void show(std::int32_t) override {}
    Rect outerRect() const override { return host().win().desktopRect(); }
    std::int32_t clientWidth() const override { return outerRect().width(); }
    std::int32_t clientHeight() const override { return outerRect().height(); }
    void move(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void setTitle(const std::string&) override {}
};

}  // namespace

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

bool WindowRegistry::registerClass(const WindowClass& wc)
{
    if (wc.className == nullptr || wc.proc == nullptr) return false;
    std::string name = wc.className;
    if (classes_.count(name) != 0) return false;
    // The name is kept in the entry as well as in the map key, since the pointer in the class copy
    // is cleared next.
    RegisteredClass entry{wc, name};
    entry.wc.className = nullptr;  // the caller's string need not outlive the call
    entry.wc.menuName = nullptr;
    classes_.emplace(name, entry);
    return true;
}

const WindowClass* WindowRegistry::findClass(const std::string& name) const
{
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second.wc;
}

// Growing the vector moves the unique_ptrs, not the windows, so returned handles hold until
// clear().
Window* WindowRegistry::add(std::unique_ptr<Window> window)
{
    windows_.push_back(std::move(window));
    return windows_.back().get();
}

bool WindowRegistry::owns(const Window* window) const
{
    // Compares addresses without reading through the pointer, so an unknown handle simply gets
    // false; a destroyed window still gets true.
    if (window == nullptr) return false;
    if (window == desktop_.get()) return true;
    return std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w.get() == window; });
}

Window* WindowRegistry::findByNative(const NativeWindow* native) const
{
    for (const auto& w : windows_)
        if (w->alive() && w->native() == native) return w.get();
    return nullptr;
}

std::vector<Window*> WindowRegistry::liveWindows() const
{
    std::vector<Window*> live;
    for (const auto& w : windows_)
        if (w->alive()) live.push_back(w.get());
    return live;
}

Window* WindowRegistry::desktop()
{
    // The desktop has a null procedure, so proc() must be checked before it is called.
    if (!desktop_) desktop_ = std::make_unique<Window>("#desktop", nullptr, std::make_unique<DesktopNative>());
    return desktop_.get();
}

void WindowRegistry::clear()
{
    classes_.clear();
    windows_.clear();
    desktop_.reset();
    queue_.clear();
}

}  // namespace plat::win
