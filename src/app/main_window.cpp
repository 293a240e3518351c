/*
 * Registers a window class, creates the one window from it and then sizes or centres that window.
 * registerClass has to succeed before create is called with the same class name, and the two
 * moving methods need the handle that create stores. centre keeps the current outer size, so it
 * belongs after setClientSize.
 */
#include "app/main_window.h"

#include "platform/win/api.h"

using namespace plat::win;

bool MainWindow::registerClass(Instance* instance, WindowProc proc, const char* className, const char* menuName,
                               Icon* icon, Cursor* cursor, Brush* background, std::uint32_t classStyle,
                               std::int32_t classExtra, std::int32_t windowExtra)
{
    WindowClass wc;
    wc.style = classStyle;
    wc.proc = proc;
    wc.classExtra = classExtra;
    wc.windowExtra = windowExtra;
    wc.instance = instance;
    // A null icon, cursor or brush selects a stock one, loaded with a null instance because the
    // system owns it, not this module.
    wc.icon = icon != nullptr ? icon : loadIcon(nullptr, StockIcon::Application);
    wc.cursor = cursor != nullptr ? cursor : loadCursor(nullptr, StockCursor::Arrow);
    wc.background = background != nullptr ? background : getStockBrush(StockBrush::White);
    wc.menuName = menuName;
    wc.className = className;
    return plat::win::registerClass(wc) != 0;
}

bool MainWindow::create(Instance* instance, std::int32_t showCommand, const char* className, const char* title,
                        std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width,
                        std::int32_t height, Window* parent, void* menu, void* param)
{
    handle = createWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance, param);
    if (handle == nullptr) return false;
    showWindow(handle, showCommand);
    // Paints the window at once instead of leaving the first paint to the message loop.
    updateWindow(handle);
    return true;
}

void MainWindow::setClientSize(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    Rect outer;
    Rect client;
    getWindowRect(handle, &outer);
    getClientRect(handle, &client);
    // Outer minus client size is the thickness of the frame. With an outer width of 136 and a
    // client width of 120 the frame takes 16, so a client width of 800 needs an outer width of
    // 816.
    moveWindow(handle, x, y, outer.width() - client.width() + width, outer.height() - client.height() + height,
               true);
}

void MainWindow::centre()
{
    Rect desktop;
    Rect outer;
    getWindowRect(getDesktopWindow(), &desktop);
    getWindowRect(handle, &outer);
    // The desktop starts at (0, 0), so right and bottom are its size. A window 816 wide on a
    // desktop 1920 wide gets x = 960 - 408 = 552.
    moveWindow(handle, desktop.right / 2 - outer.width() / 2, desktop.bottom / 2 - outer.height() / 2,
               outer.width(), outer.height(), true);
}
