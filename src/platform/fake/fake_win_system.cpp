/*
 * Stands in for the window system without opening anything on screen. Calls are logged and
 * answered at once, and sleeping moves the virtual clock instead of waiting. Windows belong to the
 * caller, while the system keeps plain pointers to them; a window's destructor reports back
 * through forget(), so the system must outlive its windows.
 */
#include "platform/fake/fake_win_system.h"

#include <algorithm>

#include "platform/win/types.h"

namespace plat::fake {

FakeWinSystem::FakeWinSystem(CallLog& log, FaultPlan& faults, VirtualClock& clock)
    : log_(log), faults_(faults), clock_(clock)
{
}

std::unique_ptr<win::NativeWindow> FakeWinSystem::createNativeWindow(const std::string& title, std::uint32_t style,
                                                                     std::int32_t x, std::int32_t y,
                                                                     std::int32_t width, std::int32_t height)
{
    // The fault is fetched before logging so that the entry carries the result. Among the calls
    // here, only window creation consults the plan.
    const Result fault = faults_.resultFor("CreateWindow");
    log_.record("CreateWindow", {title, static_cast<std::int64_t>(style), std::int64_t{x}, std::int64_t{y},
                                 std::int64_t{width}, std::int64_t{height}},
                fault);
    if (failed(fault)) return nullptr;
    auto window = std::make_unique<FakeNativeWindow>(*this, log_, title, win::Rect{});
    // Sizing through move() applies the minimum size to new windows too: a request for 100 x 20
    // gives 136 x 39. It also means a successful creation logs "MoveWindow" after "CreateWindow".
    window->move(x, y, width, height);
    windows_.push_back(window.get());
    return window;
}

void FakeWinSystem::pumpEvents(win::MessageQueue&)
{
    ++pumps_;
    // Hooks run in the order they were added. One must not add another from inside, since growing
    // the vector would invalidate this loop.
    for (auto& hook : pumpHooks_) hook(pumps_);
}

std::int32_t FakeWinSystem::messageBox(win::Window* owner, const std::string& text, const std::string& caption,
                                       std::uint32_t style)
{
    messageBoxes_.push_back(RecordedMessageBox{owner, text, caption, style});
    log_.record("MessageBox", {static_cast<const void*>(owner), text, caption, static_cast<std::int64_t>(style)},
                win::IDOK);
    // Answers as if the user pressed OK, so nothing blocks.
    return win::IDOK;
}

void FakeWinSystem::sleep(std::uint32_t milliseconds)
{
    log_.record("Sleep", {static_cast<std::int64_t>(milliseconds)});
    clock_.advanceMilliseconds(milliseconds);
}

std::uint32_t FakeWinSystem::timeBeginPeriod(std::uint32_t milliseconds)
{
    log_.record("timeBeginPeriod", {static_cast<std::int64_t>(milliseconds)}, win::TIMERR_NOERROR);
    return win::TIMERR_NOERROR;
}

void FakeWinSystem::forget(FakeNativeWindow* window)
{
    // The slot is set to null and not erased, so later windows keep their index: destroying the
    // second of three leaves the third at index 2.
    std::replace(windows_.begin(), windows_.end(), window, static_cast<FakeNativeWindow*>(nullptr));
}

FakeNativeWindow::FakeNativeWindow(FakeWinSystem& system, CallLog& log, std::string title, win::Rect outer)
    : system_(system), log_(log), title_(std::move(title)), outer_(outer)
{
}

FakeNativeWindow::~FakeNativeWindow()
{
    // Logs the title held at this moment, which setTitle may have changed since creation.
    log_.record("DestroyWindow", {title_});
    system_.forget(this);
}

void FakeNativeWindow::show(std::int32_t command)
{
    log_.record("ShowWindow", {std::int64_t{command}});
    // Any command other than SW_HIDE counts as showing, minimising included.
    visible_ = command != win::SW_HIDE;
}

std::int32_t FakeNativeWindow::clientWidth() const
{
    const FrameBorders& b = system_.borders();
    // Borders are read at each call, so changing them alters the client size of existing windows.
    // The clamp keeps borders wider than the window from giving a negative size.
    return std::max(0, outer_.width() - b.left - b.right);
}

std::int32_t FakeNativeWindow::clientHeight() const
{
    const FrameBorders& b = system_.borders();
    return std::max(0, outer_.height() - b.top - b.bottom);
}

void FakeNativeWindow::move(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    // Logs the size asked for, before the minimum is applied.
    log_.record("MoveWindow", {std::int64_t{x}, std::int64_t{y}, std::int64_t{width}, std::int64_t{height}});
    // Like a desktop's window manager, no window is smaller than its
    // minimum tracking size.
    outer_ = win::Rect{x, y, x + std::max(width, MIN_WIDTH), y + std::max(height, MIN_HEIGHT)};
}

}  // namespace plat::fake
