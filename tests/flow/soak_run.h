#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game_run.h"
#include "scene_script.h"
#include "scripted_bout.h"

// How long a soak plays and how its bouts end. It ends at the first return
// to the select after both the minutes and the bouts are played.
struct SoakPlan {
    double minutes = 0;  // virtual minutes (presented frames / 60)
    int bouts = 0;
    // Bout n (0 first) is fought on the keys to a knock-out when
    // n % knockOutEvery == knockOutEvery - 1; the others end on Backspace.
    int knockOutEvery = 3;
    // Bouts in one form of the select before it is cancelled back to the
    // title, where the other form is chosen.
    int boutsPerVisit = 2;
};

// One bout of the soak.
struct SoakBout {
    BoutChoice choice;
    bool knockOut = false;  // to be fought to a knock-out, else ended on Backspace
    // What the battle scene was given.
    std::string pairing;
    BoutChoice given;
    int frames = 0;             // battle frames until the knock-out or the Backspace
    bool knockedOut = false;    // a life was gone when it ended
    int musicRefills = 0;       // halves of the battle theme's buffer rewritten
    std::size_t heapAfter = 0;  // heap in use once the select was back
};

// The whole game on the fake host for the plan's virtual minutes: the
// title, a form of the select (vs computer and two players in turn), bouts
// to a knock-out or Backspace, the result screen, START, the select again,
// and back to the title now and then; Escape at the select ends it. The
// music stream's play cursor is moved on so its refill thread keeps working.
class SoakRun {
public:
    explicit SoakRun(const SoakPlan& plan);
    // WinMain's result.
    int run();

    const std::vector<SoakBout>& bouts() const { return bouts_; }
    int titleVisits() const { return titleVisits_; }
    std::uint64_t frames() { return game_.host.clock().presents(); }

private:
    // True once per scene visit: at its first pass after entering.
    bool firstRunningPass();
    void onTitle(std::uint64_t frame);
    void onSelect(std::uint64_t frame);
    void onBattle(int framesRun, std::uint64_t frame);
    void measureHeap();
    void moveMusicCursor(std::uint64_t frame);
    bool timeIsUp();

    SoakPlan plan_;
    GameRun game_;
    SceneScript script_;
    std::vector<SoakBout> bouts_;
    int titleVisits_ = 0;
    int boutsThisVisit_ = 0;
    std::size_t visitsHandled_ = 0;  // scene visits seen running
    bool startPressed_ = false;
    bool backspacePressed_ = false;
    std::uint64_t cursorFrame_ = 0;
};
