// From the knock-out on, every frame shows the result over the frozen last
// step, with the life bars still draining, until a player presses START.
#include <cstdio>

#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/views/battle_view.h"
#include "battle/views/bout_outcome.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/input/key_binding.h"

namespace {

constexpr const char* DRAW_TEXT = "引き分け！";
constexpr const char* START_PROMPT = "STARTボタンを押してください";
constexpr const char* LOSE_START_PROMPT = "STARTボタンを押してください）";
constexpr const char* START_HINT = "(デフォルトの場合はEnterキーです)";

constexpr float OUTLINE = 1.0f;
constexpr float PICTURE_X = 144.0f;
constexpr float DRAW_TEXT_X = 280.0f;
constexpr float PROMPT_X = 55.0f;
constexpr float HINT_X = 0.0f;

BoutOutcome outcomeOf(PlayerActor* const (&fighters)[2], int player)
{
    return boutOutcome(fighters[player]->status.life, fighters[1 - player]->status.life);
}

void pollDevices(KeyBinding* binding)
{
    if (binding != nullptr) binding->poll();
}

bool startPressedOn(KeyBinding* binding) { return binding != nullptr && binding->pressed(BUTTON_START); }

}  // namespace

void NpcBattleManager::drawResultLine(const char* text, float x, float y)
{
    std::snprintf(textBuffer, sizeof textBuffer, "%s", text);
    placeOutlinedText(textSprites, x, y, OUTLINE);
    drawOutlinedText(textSprites);
}

void NpcBattleManager::drawResultPicture(int picture, float x, float y)
{
    // A sprite keeps its last region when given none: a missing picture
    // must not show the other one.
    if (resultSprite == nullptr || resultRegions[picture] == nullptr) return;
    resultSprite->setRegion(resultRegions[picture].get());
    resultSprite->setPosition(x, y);
    resultSprite->draw();
}

int NpcBattleManager::readStart()
{
    KeyBinding* one = fighters[0]->binding;
    KeyBinding* two = fighters[1]->binding;
    pollDevices(one);
    pollDevices(two);
    // Player 2's START is not looked at in a frame where player 1's fires.
    if (startPressedOn(one)) return 1;
    return startPressedOn(two) ? 1 : 0;
}

void NpcBattleManager::drawOneViewResult()
{
    device->beginScene();
    // The camera stays where the knock-out step left it and the flash rests.
    drawWholeWorld(true);
    drawOneViewPanels();
    switch (outcomeOf(fighters, 0)) {
    case BoutOutcome::WON:
        drawResultPicture(RESULT_WIN, PICTURE_X, 50);
        drawResultLine(START_PROMPT, PROMPT_X, 300);
        drawResultLine(START_HINT, HINT_X, 340);
        break;
    case BoutOutcome::LOST:
        drawResultPicture(RESULT_LOSE, PICTURE_X, 50);
        drawResultLine(LOSE_START_PROMPT, PROMPT_X, 300);
        drawResultLine(START_HINT, HINT_X, 340);
        break;
    case BoutOutcome::DRAW:
        drawResultLine(DRAW_TEXT, DRAW_TEXT_X, 200);
        drawResultLine(START_PROMPT, PROMPT_X, 400);
        drawResultLine(START_HINT, HINT_X, 440);
        break;
    }
    presentFrame(*device);
}

int NpcBattleManager::frame()
{
    if (!ready() || runBout()) return 0;
    drawOneViewResult();
    return readStart();
}

void VersusBattleManager::drawHalfResult(int half)
{
    // The prompt is in the upper half only, the hint in the lower half only.
    const float top = half == 0 ? 0.0f : 300.0f;
    const BoutOutcome outcome = outcomeOf(fighters, half);
    if (outcome == BoutOutcome::DRAW)
        drawResultLine(DRAW_TEXT, DRAW_TEXT_X, half == 0 ? 100.0f : 400.0f);
    else
        drawResultPicture(outcome == BoutOutcome::WON ? RESULT_WIN : RESULT_LOSE, PICTURE_X, top);
    if (half == 1)
        drawResultLine(START_HINT, HINT_X, 300);
    else
        drawResultLine(outcome == BoutOutcome::LOST ? LOSE_START_PROMPT : START_PROMPT, PROMPT_X, 260);
}

void VersusBattleManager::drawSplitResult()
{
    device->beginScene();
    for (int half = 0; half < 2; ++half) {
        drawHalf(half, HalfList::RESORTED);
        drawHalfResult(half);
    }
    presentFrame(*device);
}

int VersusBattleManager::frame()
{
    if (!ready() || runBout()) return 0;
    drawSplitResult();
    return readStart();
}
