/*
 * Gives the window layer its own vocabulary: handle types, plain records for rectangles, messages
 * and window classes, and the constants that go with them. A WindowClass carries the procedure a
 * window will run, and a Message carries the window, number and two parameters such a procedure is
 * called with. The constants keep their Win32 values.
 */
#pragma once

#include <cstdint>

namespace plat::win {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

class Window;
struct Instance;  // the module instance handle: only ever passed around
struct Icon;
struct Cursor;
struct Brush;

using WindowProc = LResult (*)(Window* window, std::uint32_t message, WParam wParam, LParam lParam);

// The right and bottom edges lie just outside: left 100 and right 900 make a width of 800, the
// pixels 100 to 899.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Message {
    Window* window = nullptr;
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0;
};

// The strings are borrowed pointers; WindowRegistry::registerClass copies the name and clears both
// pointers in its stored copy.
struct WindowClass {
    std::uint32_t style = 0;
    WindowProc proc = nullptr;
    std::int32_t classExtra = 0;
    std::int32_t windowExtra = 0;
    Instance* instance = nullptr;
    Icon* icon = nullptr;
    Cursor* cursor = nullptr;
    Brush* background = nullptr;
    const char* menuName = nullptr;
    const char* className = nullptr;
};

// Message numbers the game and the layer exchange.
inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;

// Being 0, PM_NOREMOVE cannot be found with a bit mask; test for PM_REMOVE instead.
inline constexpr std::uint32_t PM_NOREMOVE = 0x0000;
inline constexpr std::uint32_t PM_REMOVE = 0x0001;

inline constexpr std::uint32_t CS_VREDRAW = 0x0001;
inline constexpr std::uint32_t CS_HREDRAW = 0x0002;

inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;

inline constexpr std::int32_t SW_HIDE = 0;
inline constexpr std::int32_t SW_SHOWNORMAL = 1;
inline constexpr std::int32_t SW_SHOW = 5;

inline constexpr std::uint32_t MB_OK = 0x00000000;
inline constexpr std::uint32_t MB_ICONWARNING = 0x00000030;
inline constexpr std::int32_t IDOK = 1;

// Stock resources the window class asks for.
enum class StockIcon { Application };
enum class StockCursor { Arrow };
enum class StockBrush { White, Black };

inline constexpr std::uint32_t TIMERR_NOERROR = 0;

}  // namespace plat::win
