// The two-player battle frame: the upper half behind player 1, the lower
// half behind player 2, the divider between them, each half with its own
// panel. Every model's animation advances once per frame, in the lower half.
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/views/battle_view.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"

namespace {

// Each half of the divider fills 16 rows on its side of the split line.
constexpr float DIVIDER_TOPS[2] = {284.0f, 300.0f};

}  // namespace

void VersusBattleManager::drawDivider(int half)
{
    if (dividerSprite == nullptr || dividerRegions[half] == nullptr) return;
    dividerSprite->setRegion(dividerRegions[half].get());
    dividerSprite->setPosition(0, DIVIDER_TOPS[half]);
    dividerSprite->draw();
}

void VersusBattleManager::drawHalf(int half, HalfList list)
{
    updateCamera(half);
    if (list != HalfList::QUEUED) {
        // The step queued the list by player 1's distances.
        drawList->updateDistances();
        drawList->resort();
    }
    beginHalfView(*device, *camera, half);
    drawWorld(*device, *stage, *drawList, list != HalfList::RESORTED_AND_EMPTIED);
    if (half == 0)
        advanceFlash();
    else
        drawFlashAgain();
    drawDivider(half);
    if (HudPanel* panel = fighters[half]->hud; panel != nullptr) {
        panel->drainLifeBar();
        panel->drawSplitPanel(half);
    }
}

int VersusBattleManager::draw()
{
    if (!ready()) return 0;
    device->beginScene();
    drawHalf(0, HalfList::QUEUED);
    drawHalf(1, HalfList::RESORTED_AND_EMPTIED);
    // The next step queues its drawables by player 1's distances.
    updateCamera(0);
    presentFrame(*device);
    return 0;
}
