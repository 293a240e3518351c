/*
 * Declares the free functions through which the game makes and moves windows, passes messages and
 * reaches a few timing services, modelled on Win32 but written with the layer's own types. A
 * window class goes through registerClass before createWindowEx can name it. From then on a loop
 * takes messages with peekMessage and hands them to translateMessage and dispatchMessage, which
 * calls the window's procedure.
 */
#pragma once

#include <cstdint>

#include "platform/win/types.h"

// The window, message and kernel services of the game's entry and start-up.
namespace plat::win {

Instance* currentInstance();

Icon* loadIcon(Instance* instance, StockIcon icon);
Cursor* loadCursor(Instance* instance, StockCursor cursor);
Brush* getStockBrush(StockBrush brush);

// Returns 0 on failure, the class atom otherwise.
std::uint16_t registerClass(const WindowClass& wc);
Window* createWindowEx(std::uint32_t exStyle, const char* className, const char* title, std::uint32_t style,
                       std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                       Window* parent, void* menu, Instance* instance, void* param);
bool showWindow(Window* window, std::int32_t command);
bool updateWindow(Window* window);
bool destroyWindow(Window* window);
bool isWindow(const Window* window);
bool getWindowRect(const Window* window, Rect* rect);
bool getClientRect(const Window* window, Rect* rect);
Window* getDesktopWindow();
bool moveWindow(Window* window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                bool repaint);
bool setWindowText(Window* window, const char* text);

// Has the same signature as WindowProc, so it can itself stand as a class's procedure.
LResult defWindowProc(Window* window, std::uint32_t message, WParam wParam, LParam lParam);
bool peekMessage(Message* message, Window* window, std::uint32_t filterMin, std::uint32_t filterMax,
                 std::uint32_t removeFlags);
bool translateMessage(const Message* message);
LResult dispatchMessage(const Message* message);
bool postMessage(Window* window, std::uint32_t message, WParam wParam, LParam lParam);
void postQuitMessage(std::int32_t exitCode);

std::int32_t messageBox(Window* owner, const char* text, const char* caption, std::uint32_t style);
void sleep(std::uint32_t milliseconds);
std::uint32_t timeBeginPeriod(std::uint32_t milliseconds);
// A 32-bit count of milliseconds wraps to 0 after about 49.7 days, so take a span as the unsigned
// difference of two readings.
std::uint32_t tickCount();

}  // namespace plat::win
