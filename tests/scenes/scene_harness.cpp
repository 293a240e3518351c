/*
 * Starts the game on the fake host as far as a created device, and takes it down again. It changes
 * the working directory, the root and the game context, which are shared by the whole process, so
 * harnesses must not overlap.
 */
#include "scenes/scene_harness.h"

#include <unistd.h>

#include <cstdlib>

#include "app/main_initialize.h"
#include "app/scene_machine.h"
#include "app/window_proc.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"
#include "test_paths.h"

MainWindowFixture::MainWindowFixture()
{
    using namespace plat::win;
    window.registerClass(nullptr, windowProc, "Quellbrandore01", nullptr, nullptr, nullptr, nullptr,
                         CS_HREDRAW | CS_VREDRAW, 0, 0);
    window.create(nullptr, SW_SHOWNORMAL, "Quellbrandore01", "Quellbrandore", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0,
                  nullptr, nullptr, nullptr);
    window.setClientSize(10, 10, 800, 600);
}

SceneHarness::SceneHarness()
{
    // Saved before the change of folder, so that the destructor can return there.
    previousFolder_ = plat::fs::currentDirectory();
    if (chdir(dataDir().c_str()) != 0) std::abort();
    setTheRoot(&app_);
    app_.init(window_.window.handle, plat::win::currentInstance(), 800, 600, OPTION_FILE_PATH);
    // With no builder set, start-up makes no first scene.
    theSceneMachine().build = nullptr;
    if (MainInitialize::createDeviceAuto() != 0) std::abort();
}

SceneHarness::~SceneHarness()
{
    MainInitialize::releaseAll();
    setTheRoot(nullptr);
    if (chdir(previousFolder_.c_str()) != 0) std::abort();
}

GameContext& SceneHarness::context() { return *MainInitialize::context; }

