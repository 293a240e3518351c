#include "real_program.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/main_initialize.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "app/win_main.h"
#include "media/graphics/graphics_device.h"
#include "media/input/key_binding.h"
#include "media/input/keyboard.h"
#include "platform/fs/path_lookup.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"
#include "scene_name.h"
#include "scenes/scene_factory.h"
#include "test_paths.h"

namespace {

// Frames the last scene presents before the capture. Counted by the device,
// not by ticks: ticks pile up while a scene loads and arrive in one pump.
constexpr std::uint64_t SETTLE_FRAMES = 10;

bool running(const std::string& scene)
{
    const SceneMachine& machine = theSceneMachine();
    return machine.state == SCENE_STATE_RUN && sceneName(machine.current) == scene;
}

std::uint64_t framesPresented()
{
    GraphicsDevice* graphics = MainInitialize::graphics;
    return graphics != nullptr && graphics->getDevice() != nullptr ? graphics->getDevice()->presentCount() : 0;
}

bool seen(const RealKey& key)
{
    if (key.keyCode >= 0)
        return MainInitialize::keyboard != nullptr && (MainInitialize::keyboard->keys[key.keyCode] & 0x80) != 0;
    const KeyBinding* binding = MainInitialize::bindings[key.player];
    return binding != nullptr && binding->holdCount[key.button] > 0;
}

}  // namespace

void pushRealKey(int scancode, bool down)
{
    SDL_Event key{};
    key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    SDL_PushEvent(&key);
}

std::vector<std::uint8_t> readPresentedFrame()
{
    GraphicsDevice* graphics = MainInitialize::graphics;
    if (graphics == nullptr) return {};
    auto* device = dynamic_cast<plat::sdl::SdlDevice*>(graphics->getDevice());
    return device != nullptr ? device->readBackBuffer() : std::vector<std::uint8_t>{};
}

RealRun runRealProgram(const std::vector<RealStep>& steps, const std::string& finalScene)
{
    RealRun result;
    runRealProgram(steps, finalScene, [&](std::uint64_t frames) {
        if (frames < SETTLE_FRAMES) return false;
        result.pixels = readPresentedFrame();
        result.captured = true;
        return true;
    });
    return result;
}

void runRealProgram(const std::vector<RealStep>& steps, const std::string& finalScene, const RealWatch& watch)
{
    const std::string previous = plat::fs::currentDirectory();
    if (chdir(dataDir().c_str()) != 0) std::abort();

    plat::sdl::SdlHost host;
    const std::uint32_t tick = SDL_RegisterEvents(1);
    std::atomic<bool> done{false};
    std::size_t next = 0;
    enum class Phase { Press, Held, Releasing } phase = Phase::Press;
    std::optional<std::uint64_t> finalSceneFrom;  // frames presented when the last scene was first seen
    std::optional<std::uint64_t> watched;         // the frames the watch was last called with
    bool ended = false;

    // Runs on the main thread, at the pumps of the message loop.
    host.events().listen([&](const SDL_Event& event) {
        if (event.type != tick || ended) return;
        if (next < steps.size()) {
            const RealStep& step = steps[next];
            switch (phase) {
            case Phase::Press:
                if (!running(step.scene)) return;
                for (const RealKey& key : step.keys) pushRealKey(key.scancode, true);
                phase = Phase::Held;
                return;
            case Phase::Held:
                for (const RealKey& key : step.keys)
                    if (!seen(key)) return;
                for (const RealKey& key : step.keys) pushRealKey(key.scancode, false);
                phase = Phase::Releasing;
                return;
            case Phase::Releasing:
                // The game must see the keys up, or a press of the same key
                // in the next step would look like the same hold.
                for (const RealKey& key : step.keys)
                    if (seen(key) && running(step.scene)) return;
                phase = Phase::Press;
                ++next;
                return;
            }
        }
        if (!running(finalScene)) return;
        if (!finalSceneFrom) finalSceneFrom = framesPresented();
        // Between two steps of the machine: the back buffer holds the frame just presented.
        const std::uint64_t frames = framesPresented() - *finalSceneFrom;
        if (watched == frames) return;
        watched = frames;
        if (!watch(frames)) return;
        ended = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    std::thread ticker([&] {
        while (!done) {
            SDL_Event event{};
            event.type = tick;
            SDL_PushEvent(&event);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    theSceneMachine().build = buildGameScene;
    WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
    theSceneMachine().build = nullptr;
    done = true;
    ticker.join();
    if (chdir(previous.c_str()) != 0) std::abort();
}
