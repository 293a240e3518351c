/*
 * Declares the fake window system and its windows, along with what a test can set and inspect. A
 * test sets the desktop, the borders and the pump hooks beforehand, and afterwards reads back
 * message boxes, pump counts and windows. A window stores only its outer rectangle; its client
 * size is worked out from the system's borders when asked.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/fake/call_log.h"
#include "platform/fake/fault_plan.h"
#include "platform/fake/virtual_clock.h"
#include "platform/win/system.h"

namespace plat::fake {

struct RecordedMessageBox {
    // Kept as an address for comparison only, since the owner may be gone by the time a test
    // looks.
    const void* owner = nullptr;
    std::string text;
    std::string caption;
    std::uint32_t style = 0;
};

// Decoration sizes of every fake window: with the defaults an 800 x 600
// client area makes an 806 x 629 window.
struct FrameBorders {
    std::int32_t left = 3;
    std::int32_t top = 26;
    std::int32_t right = 3;
    std::int32_t bottom = 3;
};

class FakeNativeWindow;

class FakeWinSystem final : public win::System {
public:
    FakeWinSystem(CallLog& log, FaultPlan& faults, VirtualClock& clock);

    std::unique_ptr<win::NativeWindow> createNativeWindow(const std::string& title, std::uint32_t style,
                                                          std::int32_t x, std::int32_t y,
                                                          std::int32_t width, std::int32_t height) override;
    win::Rect desktopRect() const override { return desktop_; }
    void pumpEvents(win::MessageQueue& queue) override;
    std::int32_t messageBox(win::Window* owner, const std::string& text, const std::string& caption,
                            std::uint32_t style) override;
    void sleep(std::uint32_t milliseconds) override;
    std::uint32_t timeBeginPeriod(std::uint32_t milliseconds) override;
    // Virtual time: in this class only sleep() advances it, so timing does not depend on the speed
    // of the machine.
    std::uint64_t milliseconds() const override { return clock_.milliseconds(); }

    // Changes what desktopRect() reports from now on; windows already made are not moved.
    void setDesktop(win::Rect desktop) { desktop_ = desktop; }
    void setBorders(FrameBorders borders) { borders_ = borders; }
    const FrameBorders& borders() const { return borders_; }
    // Called at every pump of an empty queue, with the number of that pump (1 first).
    void onPump(std::function<void(std::uint64_t pump)> hook) { pumpHooks_.push_back(std::move(hook)); }
    std::uint64_t pumps() const { return pumps_; }

    const std::vector<RecordedMessageBox>& messageBoxes() const { return messageBoxes_; }
    // The back-end windows made so far, including destroyed ones (null then).
    const std::vector<FakeNativeWindow*>& windows() const { return windows_; }
    // For the window's destructor, which has to clear its entry before the pointer goes stale.
    void forget(FakeNativeWindow* window);

private:
    // The log, the faults and the clock are borrowed and must outlive the system.
    CallLog& log_;
    FaultPlan& faults_;
    VirtualClock& clock_;
    win::Rect desktop_{0, 0, 1024, 768};
    FrameBorders borders_;
    std::vector<std::function<void(std::uint64_t)>> pumpHooks_;
    std::uint64_t pumps_ = 0;
    std::vector<RecordedMessageBox> messageBoxes_;
    // Not owned: createNativeWindow gives the unique_ptr to its caller. Entries are in order of
    // creation and are never removed.
    std::vector<FakeNativeWindow*> windows_;
};

class FakeNativeWindow final : public win::NativeWindow {
public:
    FakeNativeWindow(FakeWinSystem& system, CallLog& log, std::string title, win::Rect outer);
    ~FakeNativeWindow() override;

    void show(std::int32_t command) override;
    win::Rect outerRect() const override { return outer_; }
    std::int32_t clientWidth() const override;
    std::int32_t clientHeight() const override;
    void move(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    // Not logged, unlike show() and move(); a test reads the new text through title().
    void setTitle(const std::string& title) override { title_ = title; }

    // Smallest outer size, borders included. With the default borders it leaves a client area of
    // 130 x 10.
    static constexpr std::int32_t MIN_WIDTH = 136;
    static constexpr std::int32_t MIN_HEIGHT = 39;

    const std::string& title() const { return title_; }
    bool visible() const { return visible_; }

private:
    FakeWinSystem& system_;
    CallLog& log_;
    std::string title_;
    win::Rect outer_;
    // New windows start hidden, whatever style was requested, until show() is called.
    bool visible_ = false;
};

}  // namespace plat::fake
