/*
 * Runs the two-player selection, where each player has his own step until both have confirmed a
 * character. SELECT_SECOND means waiting for the other player; once both wait, frame moves them to
 * the stage together. From there each change is made to both steps, so they stay equal and either
 * player can act. Player 1 is handled before player 2, who sees the steps and colours as already
 * changed in that frame.
 */
#include "scenes/character_select/versus_character_select_scene.h"

#include <utility>

#include "app/game_context.h"
#include "media/input/buttons.h"
#include "media/input/key_binding.h"
#include "media/sound/sound_effect_bank.h"

// Writes result only when returning true, with context->nextScene already set; otherwise the
// caller's value stands.
bool VersusCharacterSelectScene::handlePlayer(int p, int* result)
{
    if (bindings[p] != nullptr) bindings[p]->poll();

    for (const auto& [button, direction] : {std::pair{BUTTON_LEFT, 0}, std::pair{BUTTON_RIGHT, 1}}) {
        if (!pressed(p, button)) continue;
        const std::int32_t delta = direction == 0 ? -1 : 1;
        if (step[p] == SELECT_CHARACTER)
            turnCarousel(p, direction);
        else if (step[p] == SELECT_STAGE)
            changeStage(delta);
        else if (step[p] == SELECT_MUSIC)
            changeMusic(delta);
    }
    if (pressed(p, BUTTON_MELEE)) {
        switch (step[p]) {
        case SELECT_CHARACTER:
            // Either player may confirm first, so both go through colourFor, unlike in the form
            // against the computer.
            colourVariant[p] = colourFor(p, COLOUR_NORMAL);
            playEffect(SE_CONFIRM);
            step[p] = SELECT_SECOND;
            break;
        case SELECT_STAGE:
            playEffect(SE_CONFIRM);
            // Both steps are equal here and must move together: frame and draw rely on that from
            // the stage step on.
            ++step[0];
            ++step[1];
            break;
        case SELECT_MUSIC:
            playEffect(SE_CONFIRM);
            ++step[0];
            ++step[1];
            // The normal draw is skipped on leaving, so this one shows the loading text.
            draw();
            context->nextScene = SCENE_BATTLE;
            *result = SCENE_STATE_LEAVE;
            return true;
        default:
            break;
        }
    }
    if (pressed(p, BUTTON_SHOT) && step[p] == SELECT_CHARACTER) {
        colourVariant[p] = colourFor(p, COLOUR_ANOTHER);
        playEffect(SE_CONFIRM);
        step[p] = SELECT_SECOND;
    }
    if (pressed(p, BUTTON_SPECIAL)) {
        switch (step[p]) {
        case SELECT_CHARACTER:
            step[0] = step[1] = SELECT_CHARACTER;
            playEffect(SE_CANCEL);
            context->nextScene = SCENE_TITLE;
            *result = SCENE_STATE_LEAVE;
            return true;
        case SELECT_SECOND:
            playEffect(SE_CANCEL);
            // Gives the colour back, so the other player's same character can take it.
            colourVariant[p] = COLOUR_NONE;
            step[p] = SELECT_CHARACTER;
            break;
        case SELECT_STAGE:
            playEffect(SE_CANCEL);
            // Skips the waiting step on purpose: with both at SELECT_SECOND, frame would send them
            // straight back to the stage step.
            step[0] = step[1] = SELECT_CHARACTER;
            break;
        case SELECT_MUSIC:
            playEffect(SE_CANCEL);
            --step[0];
            --step[1];
            break;
        default:
            break;
        }
    }
    return false;
}

int VersusCharacterSelectScene::frame()
{
    for (int p = 0; p < 2; ++p) {
        int result = SCENE_STATE_RUN;
        if (handlePlayer(p, &result)) return result;
    }
    // Tested after both players are handled, so the confirmation that completes the pair opens the
    // stage step in the same frame.
    if (step[0] == SELECT_SECOND && step[1] == SELECT_SECOND) step[0] = step[1] = SELECT_STAGE;
    updateCarousels();
    draw();
    return SCENE_STATE_RUN;
}

void VersusCharacterSelectScene::draw()
{
    if (device == nullptr) return;
    beginDraw();
    // A panel marks a player who has confirmed. From the stage step on both are drawn, under the
    // thumbnails.
    if (step[0] != SELECT_CHARACTER) drawLeftPanel();
    if (step[1] != SELECT_CHARACTER) drawRightPanel();
    // step[0] is enough, since the shared steps are equal for both players.
    switch (step[0]) {
    case SELECT_STAGE:
        drawStageThumbnails();
        break;
    case SELECT_MUSIC:
        drawThemeStep();
        break;
    case SELECT_DONE:
        drawFinalStep();
        break;
    default:
        break;
    }
    endDraw();
}
