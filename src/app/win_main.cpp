/*
 * Brings the program up in order of dependence and takes it down again. The window comes first
 * because the application record stores its handle and uses it for error boxes. The record is
 * published before the device start-up, and both stay alive until the loop and releaseAll are
 * done.
 */
#include "app/win_main.h"

#include <cstdio>

#include "app/main_initialize.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/root.h"
#include "app/scene_machine.h"
#include "app/window_proc.h"
#include "platform/win/api.h"

using namespace plat::win;

int WinMain(Instance* instance, Instance*, char*, int showCommand)
{
    char title[256];
    std::snprintf(title, sizeof title, "%s %s", PRODUCT_TITLE, PRODUCT_VERSION);

    auto* window = new MainWindow;
    window->registerClass(instance, windowProc, WINDOW_CLASS_NAME, nullptr, nullptr, nullptr,
                          getStockBrush(StockBrush::White), CS_HREDRAW | CS_VREDRAW, 0, 0);
    window->create(instance, showCommand, WINDOW_CLASS_NAME, title, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr,
                   nullptr, nullptr);
    // The window was created with zero size; its frame can be measured only now that it exists.
    window->setClientSize(10, 10, 800, 600);
    window->centre();

    auto* app = new root;
    setTheRoot(app);
    app->init(window->handle, instance, 800, 600, OPTION_FILE_PATH);

    // The start-up has reported its failure already; only the two records
    // made here are freed, so nothing leaks.
    if (MainInitialize::createDeviceAuto() == 0) {
        runMessageLoop(*app, theSceneMachine());
        MainInitialize::releaseAll();
    }
    // Cleared before the delete, so theRoot() never returns a freed record.
    setTheRoot(nullptr);
    delete app;
    window->handle = nullptr;
    delete window;
    return 0;
}
