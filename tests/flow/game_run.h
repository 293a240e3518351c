#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"
#include "sprite_draws.h"

// One whole run of the program on the fake host, in a working folder that
// holds the generated data tree (the option and key-binding files may be
// left out or replaced), with input scripted by presented frame.
class GameRun {
public:
    struct Setup {
        std::optional<std::string> option = std::string("\x01\0\0\0\0\0\0\0\0\0\0\0", 12);
        bool keyBindings = true;
        // Files laid down otherwise than the tree holds them, by path below
        // the working folder: the bytes to put there, or none to leave the
        // file out. Applied last, so they win over the two choices above.
        std::map<std::string, std::optional<std::string>> replaced;
        // Start-up and the first second in full, then only counts, so a run
        // of any length stays small; a test of later frames asks for them.
        plat::fake::Recording recording = plat::fake::Recording::frames(0, 59);
    };

    // What the program showed at one pump of the message loop.
    struct Moment {
        std::uint64_t frame = 0;  // frames presented so far
        std::string scene;        // the scene machine's current scene ("" for none)
        int state = 0;
    };

    GameRun() : GameRun(Setup{}) {}
    explicit GameRun(const Setup& setup);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Holds a key while frames first..last are read.
    void holdKey(std::uint8_t key, std::uint64_t first, std::uint64_t last);
    void pressKey(std::uint8_t key, std::uint64_t frame) { holdKey(key, frame, frame); }
    // Asks the main window to close once this many frames were presented.
    void closeWindowAfter(std::uint64_t frames);
    // Runs WinMain; a run that has not ended after `maxPumps` passes is
    // closed so a broken program cannot hang the test.
    int run(std::uint64_t maxPumps = 5000);

    // The first frame at which the scene was current; npos-like max when never.
    std::uint64_t firstFrameOf(const std::string& scene) const;
    bool everShown(const std::string& scene) const;
    // Effects played, by sound-bank slot, in order (filled during the run).
    const std::vector<int>& effectsPlayed() const { return effects_; }

    // The 2D draws of the frame presented as number `frame` (0 first), which
    // the recording must keep.
    std::vector<SpriteDraw> spritesOfFrame(std::uint64_t frame) const;
    std::vector<std::string> textsOfFrame(std::uint64_t frame) const;

    plat::fake::FakeHost host;
    std::vector<Moment> moments;

private:
    void observe();

    plat::fake::TempDir folder_;
    std::string previousFolder_;
    std::vector<int> effects_;
    std::size_t effectsSeen_ = 0;
};
