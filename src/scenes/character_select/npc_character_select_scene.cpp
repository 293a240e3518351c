/*
 * Lets one player make all the choices with the first binding. step[0] holds the progress through
 * both characters, the stage and the theme, while step[1] is written only on the way out. Each
 * frame polls, then handles directions, confirmations and cancel in that order; unless that leaves
 * the scene, it turns the carousels and draws what step[0] calls for.
 */
#include "scenes/character_select/npc_character_select_scene.h"

#include <utility>

#include "app/game_context.h"
#include "media/input/buttons.h"
#include "media/input/key_binding.h"
#include "media/sound/sound_effect_bank.h"

int NpcCharacterSelectScene::frame()
{
    if (bindings[0] != nullptr) bindings[0]->poll();
    // At the first two steps the step is also the carousel being turned:
    // player 1's own, then the computer's.
    std::int32_t& s = step[0];

    for (const auto& [button, direction] : {std::pair{BUTTON_LEFT, 0}, std::pair{BUTTON_RIGHT, 1}}) {
        if (!pressed(0, button)) continue;
        const std::int32_t delta = direction == 0 ? -1 : 1;
        if (s == SELECT_CHARACTER || s == SELECT_SECOND)
            turnCarousel(s, direction);
        else if (s == SELECT_STAGE)
            changeStage(delta);
        else if (s == SELECT_MUSIC)
            changeMusic(delta);
    }
    if (pressed(0, BUTTON_MELEE)) {
        switch (s) {
        case SELECT_CHARACTER:
            // Player 1 chooses first and takes his colour as asked; the computer's goes through
            // colourFor, which gives way to his.
            colourVariant[0] = COLOUR_NORMAL;
            playEffect(SE_CONFIRM);
            s = SELECT_SECOND;
            break;
        case SELECT_SECOND:
            colourVariant[1] = colourFor(1, COLOUR_NORMAL);
            playEffect(SE_CONFIRM);
            s = SELECT_STAGE;
            break;
        case SELECT_STAGE:
            playEffect(SE_CONFIRM);
            s = SELECT_MUSIC;
            break;
        case SELECT_MUSIC:
            playEffect(SE_CONFIRM);
            // Leaving skips the draw at the end of frame, so the final step is drawn here to put
            // the loading text on screen before the battle is built.
            step[0] = step[1] = SELECT_DONE;
            draw();
            context->nextScene = SCENE_BATTLE;
            return SCENE_STATE_LEAVE;
        default:
            break;
        }
    }
    // Reads the step as the melee block left it. Shot confirms only the two characters, with the
    // other colour.
    if (pressed(0, BUTTON_SHOT)) {
        if (s == SELECT_CHARACTER) {
            colourVariant[0] = COLOUR_ANOTHER;
            playEffect(SE_CONFIRM);
            s = SELECT_SECOND;
        } else if (s == SELECT_SECOND) {
            colourVariant[1] = colourFor(1, COLOUR_ANOTHER);
            playEffect(SE_CONFIRM);
            s = SELECT_STAGE;
        }
    }
    if (pressed(0, BUTTON_SPECIAL)) {
        switch (s) {
        case SELECT_CHARACTER:
            step[0] = step[1] = SELECT_CHARACTER;
            playEffect(SE_CANCEL);
            context->nextScene = SCENE_TITLE;
            return SCENE_STATE_LEAVE;
        case SELECT_SECOND:
            // A colour can remain from an earlier confirmation, since cancelling the stage step
            // keeps it. Player 1's is simply overwritten when he confirms again.
            colourVariant[1] = COLOUR_NONE;
            playEffect(SE_CANCEL);
            s = SELECT_CHARACTER;
            break;
        case SELECT_STAGE:
        case SELECT_MUSIC:
            playEffect(SE_CANCEL);
            --s;
            break;
        default:
            break;
        }
    }
    updateCarousels();
    draw();
    return SCENE_STATE_RUN;
}

void NpcCharacterSelectScene::draw()
{
    // beginDraw and endDraw use the device unchecked, so this test must come first.
    if (device == nullptr) return;
    beginDraw();
    switch (step[0]) {
    case SELECT_CHARACTER:
        // The panel darkens the side that is not being chosen.
        drawRightPanel();
        break;
    case SELECT_SECOND:
        drawLeftPanel();
        break;
    case SELECT_STAGE:
        // Drawn before the thumbnails, so they stay bright while the stage is being chosen.
        drawScreenPanel(128);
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
