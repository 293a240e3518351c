#include "real_program.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/main_initialize.h"
#include "app/scene_machine.h"
#include "app/win_main.h"
#include "media/graphics/graphics_device.h"
#include "platform/fs/path_lookup.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"
#include "scenes/scene_factory.h"
#include "test_paths.h"

void tapRealKey(std::vector<RealKey>& keys, std::uint32_t ms, int scancode)
{
    keys.push_back({ms, scancode, true});
    keys.push_back({ms + 100, scancode, false});
}

RealRun runRealProgram(std::uint32_t afterMs, const std::vector<RealKey>& script)
{
    std::vector<RealKey> keys = script;
    std::stable_sort(keys.begin(), keys.end(), [](const RealKey& a, const RealKey& b) { return a.ms < b.ms; });
    RealRun result;
    const std::string previous = plat::fs::currentDirectory();
    if (chdir(dataDir().c_str()) != 0) std::abort();

    plat::sdl::SdlHost host;
    const std::uint32_t tick = SDL_RegisterEvents(1);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> done{false};

    // The message loop pumps SDL's queue; a ticking event from another thread
    // lets the capture run there, on the thread that owns the GL context.
    host.events().listen([&](const SDL_Event& event) {
        if (event.type != tick || result.captured) return;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed < std::chrono::milliseconds(afterMs)) return;
        GraphicsDevice* graphics = MainInitialize::graphics;
        if (graphics == nullptr) return;
        if (auto* device = dynamic_cast<plat::sdl::SdlDevice*>(graphics->getDevice())) result.pixels = device->readBackBuffer();
        result.captured = true;
        result.milliseconds =
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
    });
    std::thread ticker([&] {
        std::size_t nextKey = 0;
        while (!done) {
            SDL_Event event{};
            event.type = tick;
            SDL_PushEvent(&event);
            const auto now = std::chrono::steady_clock::now() - start;
            for (; nextKey < keys.size() && now >= std::chrono::milliseconds(keys[nextKey].ms); ++nextKey) {
                SDL_Event key{};
                key.type = keys[nextKey].down ? SDL_KEYDOWN : SDL_KEYUP;
                key.key.state = keys[nextKey].down ? SDL_PRESSED : SDL_RELEASED;
                key.key.keysym.scancode = static_cast<SDL_Scancode>(keys[nextKey].scancode);
                SDL_PushEvent(&key);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    theSceneMachine().build = buildGameScene;
    WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
    theSceneMachine().build = nullptr;
    done = true;
    ticker.join();
    if (chdir(previous.c_str()) != 0) std::abort();
    return result;
}
