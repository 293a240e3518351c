#pragma once

#include "app/main_window.h"

// The game's main window, registered and made the way the entry does it.
struct MainWindowFixture {
    MainWindowFixture();
    MainWindow window;
};
