/*
 * Builds a temporary working folder out of links into the shared data tree, makes it the current
 * folder and runs WinMain there on the fake host. The constructor must finish before run(),
 * because it sets the scene factory and the current folder; both belong to the whole process, so
 * two instances should not overlap. At pumps of the message loop, observe() fills the history that
 * firstFrameOf and everShown search afterwards. The sprite and text queries read the host's call
 * log instead, so they depend on which frames were recorded.
 */
#include "game_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "app/root.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "app/win_main.h"
#include "played_effects.h"
#include "scene_name.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"
#include "scenes/scene_factory.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Makes every linked folder on the way to `relative` a real folder whose
// entries link to the tree's, so one file below it can change alone.
void unshareFoldersTo(const fs::path& root, const std::string& relative)
{
    fs::path at = root;
    const fs::path path(relative);
    // Stops before the last part, the file itself: "material/sound/title.ogg" visits "material"
    // and "material/sound", while "keybind1" visits nothing. The path must not be empty, since
    // std::next would step past the end.
    for (auto part = path.begin(); std::next(part) != path.end(); ++part) {
        at /= *part;
        if (!fs::is_symlink(at)) {
            fs::create_directories(at);
            continue;
        }
        // The target has to be read before the link goes; fs::remove deletes only the link, not
        // the folder it points to.
        const fs::path shared = fs::read_symlink(at);
        fs::remove(at);
        fs::create_directory(at);
        for (const auto& entry : fs::directory_iterator(shared)) {
            const fs::path link = at / entry.path().filename();
            if (entry.is_directory()) fs::create_directory_symlink(entry.path(), link);
            else fs::create_symlink(entry.path(), link);
        }
    }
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
    // Unsharing comes first, or the removal below would follow a folder link and delete the shared
    // tree's own file.
    for (const auto& [relative, bytes] : setup.replaced) {
        unshareFoldersTo(folder_.path(), relative);
        // Writing through a remaining file link would change the shared tree, so the link goes
        // even when new bytes follow.
        fs::remove(folder_.file(relative));
        if (bytes) folder_.write(relative, *bytes);
    }

    host.setRecording(setup.recording);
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
    // From the given frame on, this posts a close at every pump, not just once.
    host.win().onPump([this, frames](std::uint64_t) {
        if (host.clock().presents() >= frames) closeMainWindow();
    });
}

int GameRun::run(std::uint64_t maxPumps)
{
    host.win().onPump([maxPumps](std::uint64_t pump) {
        // Equality, not >=, so an overlong run reports one failure.
        if (pump != maxPumps) return;
        ADD_FAILURE() << "the run did not end by itself";
        closeMainWindow();
    });
    return WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
}

void GameRun::observe()
{
    const SceneMachine& machine = theSceneMachine();
    // Added per pump, not per frame, so several moments can carry the same frame number.
    moments.push_back(Moment{host.clock().presents(), sceneName(machine.current), machine.state});

    for (int slot : effectsPlayedSince(host.dmusic(), effectsSeen_)) effects_.push_back(slot);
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

std::vector<SpriteDraw> GameRun::spritesOfFrame(std::uint64_t frame) const
{
    // A failed expectation does not return, so the lookup below still runs.
    EXPECT_TRUE(host.log().keeps(frame)) << "frame " << frame << " is not recorded: ask for it in Setup::recording";
    return spriteDrawsOfFrame(host.log(), frame);
}

std::vector<std::string> GameRun::textsOfFrame(std::uint64_t frame) const
{
    std::vector<std::string> texts;
    for (const SpriteDraw& draw : spritesOfFrame(frame))
        if (!draw.text.empty()) texts.push_back(draw.text);
    return texts;
}
