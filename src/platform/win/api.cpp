/*
 * Provides Win32-style window calls as free functions over two parts: the WindowRegistry, which
 * keeps classes, windows and the message queue, and the host's window system, which does the
 * platform work. Calls such as showWindow() and moveWindow() check their handle with liveNative()
 * and return false for one that is not live. Messages are posted to the one queue, taken by
 * peekMessage() and handed by dispatchMessage() to the window's procedure.
 */
#include "platform/win/api.h"

#include "platform/host.h"
#include "platform/win/system.h"
#include "platform/win/window_registry.h"

namespace plat::win {

// Handles of things the layer has only one of.
struct Instance { int unused; };
struct Icon { StockIcon id; };
struct Cursor { StockCursor id; };
struct Brush { StockBrush id; };

namespace {

WindowRegistry& registry() { return WindowRegistry::instance(); }

// Asks the registry before touching the pointer, so a handle it does not own is never
// dereferenced. Null means unknown or no longer alive.
NativeWindow* liveNative(const Window* window)
{
    if (!registry().owns(window) || !window->alive()) return nullptr;
    return window->native();
}

}  // namespace

Instance* currentInstance()
{
    // A single static object: the address stays the same for the whole run and callers never free
    // it.
    static Instance module{0};
    return &module;
}

Icon* loadIcon(Instance*, StockIcon icon)
{
    static Icon application{StockIcon::Application};
    return icon == StockIcon::Application ? &application : nullptr;
}

Cursor* loadCursor(Instance*, StockCursor cursor)
{
    static Cursor arrow{StockCursor::Arrow};
    return cursor == StockCursor::Arrow ? &arrow : nullptr;
}

Brush* getStockBrush(StockBrush brush)
{
    static Brush white{StockBrush::White};
    static Brush black{StockBrush::Black};
    return brush == StockBrush::White ? &white : &black;
}

std::uint16_t registerClass(const WindowClass& wc)
{
    // Win32 atoms for names begin at 0xC000. The first class gets 0xC000, the next 0xC001; a
    // refused class returns 0 and uses no number.
    static std::uint16_t nextAtom = 0xC000;
    if (!registry().registerClass(wc)) return 0;
    return nextAtom++;
}

Window* createWindowEx(std::uint32_t, const char* className, const char* title, std::uint32_t style,
                       std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                       Window*, void*, Instance*, void*)
{
    if (className == nullptr) return nullptr;
    // The class must be registered first: its procedure becomes the window's.
    const WindowClass* wc = registry().findClass(className);
    if (wc == nullptr) return nullptr;
    auto native = host().win().createNativeWindow(title != nullptr ? title : "", style, x, y, width, height);
    if (!native) return nullptr;
    return registry().add(std::make_unique<Window>(className, wc->proc, std::move(native)));
}

bool showWindow(Window* window, std::int32_t command)
{
    NativeWindow* native = liveNative(window);
    if (native == nullptr) return false;
    native->show(command);
    return true;
}

bool updateWindow(Window* window) { return liveNative(window) != nullptr; }

bool destroyWindow(Window* window)
{
    // The desktop is refused, and so is a window no longer alive, whose procedure must not see
    // WM_DESTROY again.
    if (liveNative(window) == nullptr || window == registry().desktop()) return false;
    // The procedure sees the destroy message while the window still exists.
    window->proc()(window, WM_DESTROY, 0, 0);
    window->destroyNative();
    return true;
}

bool isWindow(const Window* window) { return liveNative(window) != nullptr; }

bool getWindowRect(const Window* window, Rect* rect)
{
    const NativeWindow* native = liveNative(window);
    if (native == nullptr || rect == nullptr) return false;
    *rect = native->outerRect();
    return true;
}

bool getClientRect(const Window* window, Rect* rect)
{
    const NativeWindow* native = liveNative(window);
    if (native == nullptr || rect == nullptr) return false;
    *rect = Rect{0, 0, native->clientWidth(), native->clientHeight()};
    return true;
}

Window* getDesktopWindow() { return registry().desktop(); }

bool moveWindow(Window* window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool)
{
    NativeWindow* native = liveNative(window);
    if (native == nullptr) return false;
    native->move(x, y, width, height);
    return true;
}

bool setWindowText(Window* window, const char* text)
{
    NativeWindow* native = liveNative(window);
    if (native == nullptr) return false;
    native->setTitle(text != nullptr ? text : "");
    return true;
}

LResult defWindowProc(Window* window, std::uint32_t message, WParam, LParam)
{
    // A window procedure that passes WM_CLOSE on ends up here; one that handles it itself can keep
    // the window open.
    if (message == WM_CLOSE) destroyWindow(window);
    return 0;
}

bool peekMessage(Message* message, Window* window, std::uint32_t, std::uint32_t, std::uint32_t removeFlags)
{
    MessageQueue& queue = registry().queue();
    // The host is pumped only when nothing waits, so messages already posted are served first.
    if (queue.empty()) host().win().pumpEvents(queue);
    const auto found = queue.take(window, (removeFlags & PM_REMOVE) != 0);
    if (!found) return false;
    // With PM_REMOVE the message is gone from the queue even when the caller passes null here.
    if (message != nullptr) *message = *found;
    return true;
}

bool translateMessage(const Message* message)
{
    // Only reports whether this is a key message; no character message is made.
    return message != nullptr && (message->message == WM_KEYDOWN || message->message == WM_KEYUP);
}

LResult dispatchMessage(const Message* message)
{
    // WM_QUIT is posted with no window, so it reaches no procedure; the caller's loop must look
    // for it.
    if (message == nullptr || liveNative(message->window) == nullptr) return 0;
    Window* window = message->window;
    if (window->proc() == nullptr) return 0;
    return window->proc()(window, message->message, message->wParam, message->lParam);
}

bool postMessage(Window* window, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (liveNative(window) == nullptr) return false;
    registry().queue().post(Message{window, message, wParam, lParam, tickCount()});
    return true;
}

void postQuitMessage(std::int32_t exitCode)
{
    registry().queue().post(Message{nullptr, WM_QUIT, static_cast<WParam>(exitCode), 0, tickCount()});
}

std::int32_t messageBox(Window* owner, const char* text, const char* caption, std::uint32_t style)
{
    return host().win().messageBox(owner, text != nullptr ? text : "", caption != nullptr ? caption : "", style);
}

void sleep(std::uint32_t milliseconds) { host().win().sleep(milliseconds); }

std::uint32_t timeBeginPeriod(std::uint32_t milliseconds) { return host().win().timeBeginPeriod(milliseconds); }

// The cut to 32 bits wraps after about 49.7 days. Unsigned subtraction still gives the right span:
// from 0xFFFFFFFB to 5 is 10 milliseconds.
std::uint32_t tickCount() { return static_cast<std::uint32_t>(host().win().milliseconds()); }

}  // namespace plat::win
