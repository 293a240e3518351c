// Bouts of the real game on the real device, headless, started from the
// title with key presses: the frames of a fight in both layouts, of a
// spell card and of the result screens, each kept as a PNG.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/hud/hud_layout.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/views/bout_outcome.h"
#include "media/input/buttons.h"
#include "platform/input/key_codes.h"
#include "battle_probe.h"
#include "png_artifact.h"
#include "real_program.h"
#include "screen_brightness.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

const std::string NPC_SELECT = "NpcCharacterSelectScene";
const std::string VERSUS_SELECT = "VersusCharacterSelectScene";
const std::string BATTLE = "BattleScene";

// From the title through the vs-computer select, confirming character,
// opponent, stage and theme, into a bout.
std::vector<RealStep> intoABoutAgainstTheComputer()
{
    const RealKey confirm{SDL_SCANCODE_X, 0, BUTTON_MELEE};
    return {
        {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
    };
}

// "2P対戦", both players take Kesta (player 2 in the other colour), then
// the stage and the theme.
std::vector<RealStep> intoATwoPlayerBout()
{
    const RealKey confirm{SDL_SCANCODE_X, 0, BUTTON_MELEE};
    return {
        {"TitleScene", {{SDL_SCANCODE_DOWN, 0, BUTTON_DOWN}}},
        {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
        {VERSUS_SELECT, {confirm, {SDL_SCANCODE_KP_1, 1, BUTTON_SHOT}}},
        {VERSUS_SELECT, {confirm}},
        {VERSUS_SELECT, {confirm}},
    };
}

// Each player shoots while holding both turn keys, which keeps the fighter
// facing the other.
constexpr int PLAYER_FIGHT_KEYS[2][3] = {{SDL_SCANCODE_Z, SDL_SCANCODE_A, SDL_SCANCODE_S},
                                         {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_9}};

void fightKeys(int player, bool down)
{
    for (int scancode : PLAYER_FIGHT_KEYS[player]) pushRealKey(scancode, down);
}

// A life the bar shows as plainly short of full.
constexpr int HURT_LIFE = 9600;
// Long enough for the computer to have shot back many times; a fight
// reaches both lives at HURT_LIFE after a few hundred frames.
constexpr std::uint64_t FIGHT_FRAMES_AT_MOST = 2000;

// Both fighters hurt but standing, and both with shots in the air.
bool midFight(const BattleScene& battle)
{
    for (int player = 0; player < 2; ++player) {
        const PlayerActor& f = fighter(battle, player);
        if (f.hud->lifeTarget > HURT_LIFE || f.status.life <= 0 || liveBullets(battle, player).size() < 3) return false;
    }
    return true;
}

// Where a bar is drawn: its top left corner, a full bar's length and its
// height in pixels, and how much of its length the name plate leaves clear.
struct BarPlace {
    HudPoint at;
    float length;
    float height;
    float window;
};

// The gauge image is 256 x 16 pixels.
constexpr BarPlace PLAYER_BAR{PLAYER_PANEL_LAYOUT.bar, 256.0f, 16.0f, 256.0f};
constexpr BarPlace COMPUTER_BAR{OPPONENT_BAR_POSITION, 256.0f * OPPONENT_BAR_FACTOR, 16.0f, 512.0f};

constexpr BarPlace splitBar(const HudLayout& layout)
{
    // The plate is drawn at 0.7 and the bar at 5/7: the frame of the
    // plate's window hides a full bar's last pixels.
    return {layout.bar, 256.0f * layout.barFactor, 16.0f * layout.barFactor, 256.0f * layout.plateScale};
}

constexpr BarPlace SPLIT_BARS[2]{splitBar(SPLIT_PANEL_LAYOUTS[0]), splitBar(SPLIT_PANEL_LAYOUTS[1])};

// The bar's solid part is light yellow and its trailing part light red.
bool isSolidBar(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 90 && c.b < 170; }
bool isTrailingBar(Rgb c) { return c.r > 220 && c.g > 90 && c.g < 170 && c.b > 90 && c.b < 170; }

// The two lives a bar shows, as its panel held them when it was drawn.
struct BarLives {
    int solid;
    int trailing;
};

BarLives barLives(const PlayerActor& f) { return {f.hud->lifeTarget, f.hud->lifeShown}; }

// The pixels of each part along the middle row of a bar.
struct BarRuns {
    int solid = 0;
    int trailing = 0;
};

BarRuns barRuns(const Pixels& pixels, const BarPlace& bar)
{
    BarRuns runs;
    const int y = static_cast<int>(bar.at.y + bar.height * 0.5f);
    for (int x = static_cast<int>(bar.at.x); x < static_cast<int>(bar.at.x + bar.length) && x < 800; ++x) {
        const Rgb c = colourAt(pixels, x, y);
        if (isSolidBar(c)) ++runs.solid;
        if (isTrailingBar(c)) ++runs.trailing;
    }
    return runs;
}

// A bar's solid part, and what shows of the trailing part beyond it, within
// a few pixels of the lengths its lives give.
BarRuns expectBar(const Pixels& pixels, BarLives lives, const BarPlace& bar, const char* which)
{
    const BarRuns runs = barRuns(pixels, bar);
    const float solid = std::min(bar.window, bar.length * static_cast<float>(lives.solid) * 0.0001f);
    const float shown = std::min(bar.window, bar.length * static_cast<float>(lives.trailing) * 0.0001f);
    EXPECT_NEAR(runs.solid, solid, 2.5) << which;
    EXPECT_NEAR(runs.trailing, std::max(0.0f, shown - solid), 2.5) << which;
    return runs;
}

// The brightest pixel of a small box, or -1 for a box outside the window.
int brightestAround(const Pixels& pixels, float x, float y, int radius)
{
    int best = -1;
    for (int py = static_cast<int>(y) - radius; py <= static_cast<int>(y) + radius; ++py)
        for (int px = static_cast<int>(x) - radius; px <= static_cast<int>(x) + radius; ++px)
            if (px >= 0 && px < 800 && py >= 0 && py < 600) best = std::max(best, brightness(pixels, px, py));
    return best;
}

// A box of the window clear of the HUD.
struct WorldBox {
    int left, top, right, bottom;
    bool holds(const ScreenPoint& p) const
    {
        return p.visible && p.x >= static_cast<float>(left) && p.x < static_cast<float>(right) &&
               p.y >= static_cast<float>(top) && p.y < static_cast<float>(bottom);
    }
};

// One view: the camera as it stands, the rows of its viewport, and the
// part of it the HUD leaves.
struct ViewSeen {
    const Camera& camera;
    int top;
    int height;
    WorldBox world;
};

ScreenPoint seenAt(const ViewSeen& view, float x, float y, float z)
{
    return project(view.camera, 0, static_cast<float>(view.top), 800, static_cast<float>(view.height), x, y, z);
}

// The shots are drawn additively: where one is, a spot this bright shows.
constexpr int SHOT_BRIGHTNESS = 3 * 200;

// The shots in the air seen through one view: how many land in its world
// box, how many of those show as a bright spot, and, for comparison, the
// share of bright spots on a grid of the box away from every shot.
struct ShotsSeen {
    int inView = 0;
    int bright = 0;
    double brightElsewhere = 0;
};

ShotsSeen shotsSeen(const BattleScene& battle, const ViewSeen& view, const Pixels& pixels)
{
    ShotsSeen seen;
    std::vector<ScreenPoint> points;
    for (int player = 0; player < 2; ++player)
        for (const Bullet* bullet : liveBullets(battle, player)) {
            const ScreenPoint p = seenAt(view, bullet->status.x, bullet->status.y, bullet->status.z);
            if (!view.world.holds(p)) continue;
            points.push_back(p);
            ++seen.inView;
            if (brightestAround(pixels, p.x, p.y, 3) >= SHOT_BRIGHTNESS) ++seen.bright;
        }
    int grid = 0;
    int bright = 0;
    for (int y = view.world.top + 3; y < view.world.bottom - 3; y += 10)
        for (int x = 3; x < 797; x += 10) {
            const bool nearAShot = std::any_of(points.begin(), points.end(), [&](const ScreenPoint& p) {
                return std::abs(p.x - static_cast<float>(x)) < 20 && std::abs(p.y - static_cast<float>(y)) < 30;
            });
            if (nearAShot) continue;
            ++grid;
            if (brightestAround(pixels, static_cast<float>(x), static_cast<float>(y), 3) >= SHOT_BRIGHTNESS) ++bright;
        }
    seen.brightElsewhere = grid > 0 ? static_cast<double>(bright) / grid : 0.0;
    return seen;
}

void expectShotsDrawn(const ShotsSeen& shots, const char* view)
{
    EXPECT_GE(shots.inView, 5) << view;
    EXPECT_GE(shots.bright, shots.inView * 3 / 4) << view;
    EXPECT_LT(shots.brightElsewhere, 0.2) << view;
}

// Around a fighter's waist as a view shows it: the pixels of its coat,
// teal for the first colour and wine red for the other.
struct CostumeSeen {
    int teal = 0;
    int wine = 0;
};

CostumeSeen costumeSeen(const ViewSeen& view, const PlayerActor& f, const Pixels& pixels)
{
    CostumeSeen seen;
    const ScreenPoint p = seenAt(view, f.status.x, f.status.y + 0.8f, f.status.z);
    if (!p.visible) return seen;
    for (int y = static_cast<int>(p.y) - 25; y < static_cast<int>(p.y) + 25; ++y)
        for (int x = static_cast<int>(p.x) - 15; x < static_cast<int>(p.x) + 15; ++x) {
            if (x < 0 || x >= 800 || y < view.top || y >= view.top + view.height) continue;
            const Rgb c = colourAt(pixels, x, y);
            if (c.g > 70 && c.b > 70 && c.r < 60) ++seen.teal;
            if (c.r > 70 && c.g < 45 && c.b < 75) ++seen.wine;
        }
    return seen;
}

}  // namespace

// A bout on the real device, left with Backspace: the select comes back at
// its first step without the battle's fog, player 1's half bright and the
// computer's dimmed.
TEST(BattleOnTheRealBackEnd, BackspaceReturnsToAnUnfoggedSelect)
{
    std::vector<RealStep> steps = intoABoutAgainstTheComputer();
    steps.push_back({BATTLE, {{SDL_SCANCODE_BACKSPACE, 0, 0, plat::input::DIK_BACK}}});
    const RealRun run = runRealProgram(steps, NPC_SELECT);
    ASSERT_TRUE(run.captured);
    savePngArtifact("select_after_battle.png", 800, 600, run.pixels);
    const double left = meanBrightness(run.pixels, 0, 0, 400, 600);
    const double right = meanBrightness(run.pixels, 400, 0, 800, 600);
    EXPECT_GT(left, right * 1.3);
}

// A bout against the computer after a few frames, as the real device draws
// it in one view: the library's fog is dark red but reaches 300 units, so
// the far shelves still show.
TEST(BattleOnTheRealBackEnd, ABoutAgainstTheComputerIsDrawnInOneView)
{
    const RealRun run = runRealProgram(intoABoutAgainstTheComputer(), BATTLE);
    ASSERT_TRUE(run.captured);
    savePngArtifact("battle_vs_computer.png", 800, 600, run.pixels);
    const double shelves = meanBrightness(run.pixels, 0, 70, 800, 180);
    // About 100 here; a fog ending at 60 units leaves them black.
    EXPECT_GT(shelves, 50.0);
}

// Player 1 shoots at the computer, which shoots back, until both are
// plainly hurt with shots of both in the air: both bars show the life left
// with the trail of the last hit, and the shots are drawn where the camera
// puts them.
TEST(BattleOnTheRealBackEnd, AFightAgainstTheComputerShowsTheShotsAndTheDrainedBars)
{
    bool reached = false;
    runRealProgram(intoABoutAgainstTheComputer(), BATTLE, [&](std::uint64_t frames) {
        const BattleScene& battle = *currentBattle();
        if (frames == 0) fightKeys(0, true);
        if (!midFight(battle)) return frames >= FIGHT_FRAMES_AT_MOST;
        reached = true;
        const Pixels frame = readPresentedFrame();
        savePngArtifact("battle_one_view_fight.png", 800, 600, frame);
        expectBar(frame, barLives(fighter(battle, 0)), PLAYER_BAR, "player 1");
        expectBar(frame, barLives(fighter(battle, 1)), COMPUTER_BAR, "computer");
        const ViewSeen view{*battleManager(battle)->camera, 0, 600, {0, 70, 800, 385}};
        expectShotsDrawn(shotsSeen(battle, view, frame), "one view");
        return true;
    });
    EXPECT_TRUE(reached) << "no frame with both fighters hurt and shooting";
}

// Two players shooting at each other: each half shows the bout from behind
// its own player, with that player's panel, and the divider between them.
TEST(BattleOnTheRealBackEnd, ATwoPlayerFightIsDrawnInTwoHalvesWithTheDividerBetween)
{
    bool reached = false;
    runRealProgram(intoATwoPlayerBout(), BATTLE, [&](std::uint64_t frames) {
        const BattleScene& battle = *currentBattle();
        if (frames == 0) {
            fightKeys(0, true);
            fightKeys(1, true);
        }
        if (!midFight(battle)) return frames >= FIGHT_FRAMES_AT_MOST;
        reached = true;
        const Pixels frame = readPresentedFrame();
        savePngArtifact("battle_split_fight.png", 800, 600, frame);
        expectBar(frame, barLives(fighter(battle, 0)), SPLIT_BARS[0], "upper panel");
        expectBar(frame, barLives(fighter(battle, 1)), SPLIT_BARS[1], "lower panel");

        // Each half through its own camera: the frame ended with the upper
        // half's; the lower half's is placed again for the look and put back.
        auto& manager = dynamic_cast<VersusBattleManager&>(*battle.manager);
        const ViewSeen upper{*manager.camera, 0, 300, {0, 0, 800, 145}};
        expectShotsDrawn(shotsSeen(battle, upper, frame), "upper half");
        const CostumeSeen first = costumeSeen(upper, fighter(battle, 0), frame);
        manager.updateCamera(1);
        const ViewSeen lower{*manager.camera, 300, 300, {0, 316, 800, 445}};
        expectShotsDrawn(shotsSeen(battle, lower, frame), "lower half");
        const CostumeSeen second = costumeSeen(lower, fighter(battle, 1), frame);
        manager.updateCamera(0);
        // Player 1 in teal ahead of the upper camera, player 2 in wine red
        // ahead of the lower one.
        EXPECT_GT(first.teal, 100);
        EXPECT_LT(first.wine, first.teal / 10);
        EXPECT_GT(second.wine, 100);
        EXPECT_LT(second.teal, second.wine / 10);

        // The divider: its white middle line on the split row, and its
        // dark rows above and below, left and right of the emblem.
        int white = 0;
        for (int y = 299; y <= 300; ++y)
            for (int x = 0; x < 800; ++x)
                if (whiteness(colourAt(frame, x, y)) > 230) ++white;
        EXPECT_GT(white, 500);
        EXPECT_LT(meanBrightness(frame, 0, 288, 340, 296), 150.0);
        EXPECT_LT(meanBrightness(frame, 460, 304, 800, 312), 150.0);
        return true;
    });
    EXPECT_TRUE(reached) << "no frame with both fighters hurt and shooting";
}

// Player 1 plays Kesta's spell card: before it, the view from behind; in
// the cut-in the camera stands in front of her and the card on the panel
// is spent; as the cut-in ends the white flash lightens the whole view
// under the HUD, and the close-up still shows through it.
TEST(BattleOnTheRealBackEnd, ASpellCardCutInShowsTheCasterAndThenTheFlash)
{
    Pixels before, cutIn, flash;
    runRealProgram(intoABoutAgainstTheComputer(), BATTLE, [&](std::uint64_t frames) {
        const BattleScene& battle = *currentBattle();
        const PlayerActor& caster = fighter(battle, 0);
        const NpcBattleManager& manager = *battleManager(battle);
        const bool inCutIn = caster.status.flags.test(ACTION_SPELL_CUTIN);
        if (frames == 5) {
            before = readPresentedFrame();
            pushRealKey(SDL_SCANCODE_D, true);
        }
        if (inCutIn) pushRealKey(SDL_SCANCODE_D, false);
        // Halfway through the cut-in, before its flash starts.
        if (inCutIn && caster.spellCounter >= 35 && manager.flashTimer < 0 && cutIn.empty())
            cutIn = readPresentedFrame();
        if (inCutIn && !cutIn.empty() && manager.flashAlpha >= 180) {
            flash = readPresentedFrame();
            return true;
        }
        return frames >= 400;
    });
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(cutIn.empty()) << "no cut-in before its flash";
    ASSERT_FALSE(flash.empty()) << "no flash in the cut-in";
    savePngArtifact("battle_spell_before.png", 800, 600, before);
    savePngArtifact("battle_spell_cut_in.png", 800, 600, cutIn);
    savePngArtifact("battle_spell_flash.png", 800, 600, flash);

    // The close-up of the caster where the behind view showed the floor.
    EXPECT_GT(meanChange(before, cutIn, 250, 150, 550, 450), 50.0);
    // The spent card turns dark on the panel.
    EXPECT_LT(meanBrightness(cutIn, 530, 526, 740, 548), 0.5 * meanBrightness(before, 530, 526, 740, 548));
    // The world under the flash turns white, yet is not flat.
    EXPECT_GT(meanWhiteness(flash, 0, 80, 800, 380), meanWhiteness(cutIn, 0, 80, 800, 380) + 100.0);
    EXPECT_GT(brightnessSpread(flash, 0, 80, 800, 380), 15.0);
    // The HUD is drawn over the flash: the portrait keeps its colours.
    EXPECT_LT(meanChange(cutIn, flash, 50, 460, 140, 545), 10.0);
}

namespace {

// Frames of the result screen before the later capture: the trail of the
// finishing blow waits 60 of them, then drains.
constexpr std::uint64_t RESULT_FRAMES = 130;

struct ResultCase {
    const char* name;
    bool twoPlayers;
    bool knockedOut[2];  // whose life the finishing blow takes
};

std::ostream& operator<<(std::ostream& out, const ResultCase& c) { return out << c.name; }

// What the result screen draws over one view: the tops of the win or lose
// picture, of the draw text, and of the prompt and hint lines (-1: none).
struct ResultLayout {
    int picture;
    int drawText;
    int prompt;
    int hint;
};

ResultLayout resultLayout(bool twoPlayers, int half, BoutOutcome outcome)
{
    if (twoPlayers) return half == 0 ? ResultLayout{0, 100, 260, -1} : ResultLayout{300, 400, -1, 300};
    if (outcome == BoutOutcome::DRAW) return {50, 200, 400, 440};
    return {50, 200, 300, 340};
}

// The win picture's word is gold, the lose picture's blue; the texts white.
bool isGold(Rgb c) { return c.r > 200 && c.g > 110 && c.b < 110 && c.r - c.b > 120; }
bool isBlue(Rgb c) { return c.b > 150 && c.b > c.r + 40; }
bool isWhite(Rgb c) { return whiteness(c) > 230; }

// What the result screen adds to one view over the last battle frame.
void expectOutcomeShown(const Pixels& battle, const Pixels& result, const ResultLayout& at, BoutOutcome outcome,
                        const char* view)
{
    const int top = at.picture;
    const int gold = pixelsGained(battle, result, 144, top, 656, top + 256, isGold);
    const int blue = pixelsGained(battle, result, 144, top, 656, top + 256, isBlue);
    switch (outcome) {
    case BoutOutcome::WON:
        EXPECT_GT(gold, 2000) << view;
        EXPECT_LT(blue, 500) << view;
        break;
    case BoutOutcome::LOST:
        EXPECT_GT(blue, 2000) << view;
        EXPECT_LT(gold, 500) << view;
        break;
    case BoutOutcome::DRAW:
        EXPECT_LT(gold, 500) << view;
        EXPECT_LT(blue, 500) << view;
        EXPECT_GT(pixelsGained(battle, result, 280, at.drawText, 400, at.drawText + 32, isWhite), 200) << view;
        break;
    }
    if (at.prompt >= 0) {
        EXPECT_GT(pixelsGained(battle, result, 55, at.prompt, 475, at.prompt + 32, isWhite), 500) << view;
    }
    if (at.hint >= 0) {
        EXPECT_GT(pixelsGained(battle, result, 0, at.hint, 540, at.hint + 32, isWhite), 500) << view;
    }
}

// The frames of one result screen and the lives its bars showed.
struct ResultRun {
    Pixels battle;  // the last battle frame, before the finishing blow
    Pixels first;   // the result screen of the knock-out step
    Pixels later;   // RESULT_FRAMES after it
    BarLives firstLives[2] = {};
    BarLives laterLives[2] = {};
    int lives[2] = {};
    bool over = false;
};

// The finishing blow waits until no shot of the other player is this near
// (in world units) to the fighter it fells: a hit in the knock-out step
// would cut the trail of its bar short.
constexpr float QUIET_DISTANCE = 10.0f;
constexpr std::uint64_t QUIET_FRAMES_AT_MOST = 600;

bool outOfReach(const BattleScene& battle, int player)
{
    const StatusBlock& target = fighter(battle, player).status;
    const std::vector<const Bullet*> shots = liveBullets(battle, 1 - player);
    return std::none_of(shots.begin(), shots.end(), [&](const Bullet* shot) {
        return std::hypot(shot->status.x - target.x, shot->status.z - target.z) < QUIET_DISTANCE;
    });
}

// A bout fought until both fighters are hurt; then the players stop, and
// once the shots are out of reach the finishing blow is taken through the
// scene, and the result screen is watched.
ResultRun runToTheResult(const ResultCase& c)
{
    ResultRun run;
    const int players = c.twoPlayers ? 2 : 1;
    std::uint64_t stoppedAt = 0;
    std::uint64_t blowAt = 0;
    runRealProgram(c.twoPlayers ? intoATwoPlayerBout() : intoABoutAgainstTheComputer(), BATTLE,
                   [&](std::uint64_t frames) {
                       const BattleScene& battle = *currentBattle();
                       if (frames == 0)
                           for (int p = 0; p < players; ++p) fightKeys(p, true);
                       if (stoppedAt == 0) {
                           if (!midFight(battle)) return frames >= FIGHT_FRAMES_AT_MOST;
                           for (int p = 0; p < players; ++p) fightKeys(p, false);
                           stoppedAt = frames;
                           return false;
                       }
                       if (run.battle.empty()) {
                           for (int p = 0; p < 2; ++p)
                               if (c.knockedOut[p] && !outOfReach(battle, p))
                                   return frames >= stoppedAt + QUIET_FRAMES_AT_MOST;
                           run.battle = readPresentedFrame();
                           for (int p = 0; p < 2; ++p)
                               if (c.knockedOut[p]) knockOut(fighter(battle, p));
                           blowAt = frames;
                           return false;
                       }
                       if (frames == blowAt + 1) {
                           run.over = battleManager(battle)->over != 0;
                           run.first = readPresentedFrame();
                           for (int p = 0; p < 2; ++p) run.firstLives[p] = barLives(fighter(battle, p));
                       }
                       if (frames < blowAt + RESULT_FRAMES) return false;
                       run.later = readPresentedFrame();
                       for (int p = 0; p < 2; ++p) {
                           run.laterLives[p] = barLives(fighter(battle, p));
                           run.lives[p] = fighter(battle, p).status.life;
                       }
                       return true;
                   });
    return run;
}

class ResultOnTheRealBackEnd : public testing::TestWithParam<ResultCase> {};

}  // namespace

// A real bout fought until both fighters are hurt, then the finishing blow
// (both lives at once for a draw): from the knock-out step on, the result
// of each view over the frozen last step, its bars still draining.
TEST_P(ResultOnTheRealBackEnd, ShowsTheOutcomeOverTheFrozenBout)
{
    const ResultCase& c = GetParam();
    const ResultRun run = runToTheResult(c);
    ASSERT_FALSE(run.battle.empty()) << "no frame with both fighters hurt and shooting, then no quiet one";
    ASSERT_FALSE(run.first.empty());
    ASSERT_FALSE(run.later.empty());
    savePngArtifact(std::string("bout_result_") + c.name + ".png", 800, 600, run.later);
    EXPECT_TRUE(run.over);

    const int views = c.twoPlayers ? 2 : 1;
    for (int half = 0; half < views; ++half) {
        const BoutOutcome outcome = boutOutcome(run.lives[half], run.lives[1 - half]);
        expectOutcomeShown(run.battle, run.first, resultLayout(c.twoPlayers, half, outcome), outcome,
                           half == 0 ? "player 1's view" : "player 2's view");
    }

    // Nothing moves but the bars: the world boxes clear of them stay as
    // the knock-out step left them.
    const BarPlace bars[2] = {c.twoPlayers ? SPLIT_BARS[0] : PLAYER_BAR, c.twoPlayers ? SPLIT_BARS[1] : COMPUTER_BAR};
    if (c.twoPlayers) {
        EXPECT_LT(pixelsDiffering(run.first, run.later, 0, 0, 800, 220), 200);
        EXPECT_LT(pixelsDiffering(run.first, run.later, 0, 300, 800, 520), 200);
    } else {
        EXPECT_LT(pixelsDiffering(run.first, run.later, 0, 70, 800, 490), 200);
    }
    for (int p = 0; p < 2; ++p) {
        const BarRuns first = expectBar(run.first, run.firstLives[p], bars[p], "first result frame");
        const BarRuns later = expectBar(run.later, run.laterLives[p], bars[p], "later result frame");
        // The trail of the finishing blow has begun to drain.
        if (c.knockedOut[p]) {
            EXPECT_LT(later.trailing, first.trailing - 3) << "player " << p + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bouts, ResultOnTheRealBackEnd,
                         testing::Values(ResultCase{"one_view_win", false, {false, true}},
                                         ResultCase{"one_view_lose", false, {true, false}},
                                         ResultCase{"one_view_draw", false, {true, true}},
                                         ResultCase{"split_win_lose", true, {false, true}},
                                         ResultCase{"split_draw", true, {true, true}}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });
