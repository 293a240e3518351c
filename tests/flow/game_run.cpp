#include "game_run.h"

#include <cxxabi.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <limits>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "app/root.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "app/win_main.h"
#include "media/sound/sound_effect_bank.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"
#include "scenes/scene_factory.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string nameOf(const Scene* scene)
{
    if (scene == nullptr) return "";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(*scene).name();
}

void closeMainWindow()
{
    if (theRoot() != nullptr) plat::win::postMessage(theRoot()->window, plat::win::WM_CLOSE, 0, 0);
}

}  // namespace

GameRun::GameRun(const Setup& setup)
{
    // The data tree is shared read-only: the folder links to its parts.
    const fs::path data = dataDir();
    fs::create_directories(folder_.file("material"));
    for (const auto& entry : fs::directory_iterator(data / "material"))
        if (entry.path().filename() != "option")
            fs::create_directory_symlink(entry.path(), folder_.file("material/" + entry.path().filename().string()));
    if (setup.option) folder_.write("material/option", *setup.option);
    if (setup.keyBindings)
        for (const char* file : {"keybind1", "keybind2"}) fs::create_symlink(data / file, folder_.file(file));

    previousFolder_ = plat::fs::currentDirectory();
    if (chdir(folder_.path().c_str()) != 0) std::abort();
    theSceneMachine().build = buildGameScene;
    host.win().onPump([this](std::uint64_t) { observe(); });
}

GameRun::~GameRun()
{
    theSceneMachine().build = nullptr;
    if (chdir(previousFolder_.c_str()) != 0) std::abort();
}

void GameRun::holdKey(std::uint8_t key, std::uint64_t first, std::uint64_t last)
{
    host.input().keyboard().holdKey(key, first, last);
}

void GameRun::closeWindowAfter(std::uint64_t frames)
{
    host.win().onPump([this, frames](std::uint64_t) {
        if (host.clock().presents() >= frames) closeMainWindow();
    });
}

void GameRun::closeWindowWhenStill()
{
    auto last = std::make_shared<std::pair<std::uint64_t, int>>(std::numeric_limits<std::uint64_t>::max(), 0);
    host.win().onPump([this, last](std::uint64_t) {
        const std::uint64_t presents = host.clock().presents();
        last->second = presents == last->first ? last->second + 1 : 0;
        last->first = presents;
        if (last->second == 3) closeMainWindow();
    });
}

int GameRun::run(std::uint64_t maxPumps)
{
    host.win().onPump([maxPumps](std::uint64_t pump) {
        if (pump != maxPumps) return;
        ADD_FAILURE() << "the run did not end by itself";
        closeMainWindow();
    });
    return WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
}

void GameRun::observe()
{
    const SceneMachine& machine = theSceneMachine();
    moments.push_back(Moment{host.clock().presents(), nameOf(machine.current), machine.state});

    const auto plays = host.dmusic().plays();
    for (; playsSeen_ < plays.size(); ++playsSeen_)
        for (int slot = 0; slot < SOUND_EFFECT_COUNT; ++slot)
            if (plays[playsSeen_].segment == theSoundEffectBank().sounds[slot].segment && plays[playsSeen_].segment)
                effects_.push_back(slot);
}

std::uint64_t GameRun::firstFrameOf(const std::string& scene) const
{
    for (const Moment& m : moments)
        if (m.scene == scene) return m.frame;
    return std::numeric_limits<std::uint64_t>::max();
}

bool GameRun::everShown(const std::string& scene) const
{
    return firstFrameOf(scene) != std::numeric_limits<std::uint64_t>::max();
}

namespace {

template <typename T>
T arg(const plat::fake::Call& call, std::size_t i)
{
    return std::get<T>(call.args.at(i));
}

// Calls of the frame presented as number `frame`: after the frame-th Present
// and up to the next one.
template <typename Visit>
void forEachCallOfFrame(const plat::fake::CallLog& log, std::uint64_t frame, Visit visit)
{
    std::uint64_t presents = 0;
    for (const plat::fake::Call& call : log.calls()) {
        if (call.name == "Present") {
            if (presents++ == frame) return;
            continue;
        }
        if (presents == frame) visit(call);
    }
}

}  // namespace

std::vector<GameRun::DrawnText> GameRun::textsOfFrame(std::uint64_t frame) const
{
    std::vector<DrawnText> texts;
    std::map<const void*, DrawnText> placed;  // by sprite
    forEachCallOfFrame(host.log(), frame, [&](const plat::fake::Call& call) {
        if (call.name == "Sprite.SetTransform") {
            DrawnText at;
            at.scale = static_cast<float>(arg<double>(call, 1));
            at.x = static_cast<float>(arg<double>(call, 13));
            at.y = static_cast<float>(arg<double>(call, 14));
            placed[arg<const void*>(call, 0)] = at;
        } else if (call.name == "Font.DrawText") {
            DrawnText text = placed[arg<const void*>(call, 1)];
            text.text = arg<std::string>(call, 2);
            text.colour = static_cast<std::uint32_t>(arg<std::int64_t>(call, call.args.size() - 1));
            texts.push_back(text);
        }
    });
    return texts;
}

bool GameRun::drewImage(std::uint64_t frame, std::int64_t width, std::int64_t height) const
{
    bool drawn = false;
    forEachCallOfFrame(host.log(), frame, [&](const plat::fake::Call& call) {
        if (call.name != "Sprite.Draw") return;
        const auto left = arg<std::int64_t>(call, 2), top = arg<std::int64_t>(call, 3);
        if (left == 0 && top == 0 && arg<std::int64_t>(call, 4) == width && arg<std::int64_t>(call, 5) == height)
            drawn = true;
    });
    return drawn;
}
