/*
 * Sets up and tears down a bout. init checks its arguments, clears what an earlier bout left,
 * links the two fighters to each other and to the shared effects and items, then loads the stage
 * and builds the manager's own pictures. release undoes this and also serves the destructor, so it
 * has to work on a manager that is empty or only partly built.
 */
#include "battle/manager/npc_battle_manager.h"

#include <new>

#include "battle/billboard_quad.h"
#include "battle/effects/effect_list.h"
#include "battle/fighter/player_actor.h"
#include "battle/stages/stage.h"
#include "media/graphics/board.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/font.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/text_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

NpcBattleManager::NpcBattleManager() = default;

NpcBattleManager::~NpcBattleManager() { release(); }

namespace {

// Status facing and heading start out equal: the pose record is written from the first, an item
// drop is aimed by the second.
void placeAtStart(PlayerActor& fighter, float z, float facing)
{
    fighter.status.x = 0;
    fighter.status.y = 0;
    fighter.status.z = z;
    fighter.status.facing = facing;
    fighter.heading = facing;
}

}  // namespace

int NpcBattleManager::init(GraphicsDevice* graphics, DrawList* list, Camera* view, PoseRecord* playerPoses,
                           PlayerActor* player1, PlayerActor* player2, Stage* background, const char* dividerPath,
                           BulletManager** bullets, Barragemanager** barrages)
{
    // Each fighter becomes the other's opponent: a bout needs both.
    if (graphics == nullptr || list == nullptr || view == nullptr || playerPoses == nullptr || player1 == nullptr ||
        player2 == nullptr || background == nullptr || dividerPath == nullptr || bullets == nullptr ||
        barrages == nullptr)
        return -1;
    // Comes after the null checks, so a refused call leaves the running bout alone, and before the
    // first allocation, so a second init starts from an empty manager.
    release();
    effects.reset(new (std::nothrow) EffectList());
    if (effects == nullptr) {
        release();
        return -2;
    }
    effects->init(graphics, list, view);

    device = graphics;
    drawList = list;
    camera = view;
    fighters[0] = player1;
    fighters[1] = player2;
    player1->opponent = player2;
    player2->opponent = player1;
    for (PlayerActor* fighter : fighters) {
        // Both fighters borrow the same effect list and the same six item bodies; the manager
        // stays their owner.
        fighter->effects = effects.get();
        fighter->items = items;
    }

    // Forty units apart on the z axis, face to face.
    placeAtStart(*player1, 20.0f, 0.0f);
    placeAtStart(*player2, -20.0f, 180.0f);

    poses = playerPoses;
    stage = background;
    stage->load(graphics, view);
    bulletManagers = bullets;
    barragemanagers = barrages;

    // The builders read the device and camera fields, which therefore have to be set by now.
    buildItemGraphics();
    buildFlash();
    // A character with two shot launchers or more starts at level 1.
    for (PlayerActor* fighter : fighters) fighter->raiseLevel();
    buildResultScreen();
    buildDivider(dividerPath);
    drawList->clear();
    return 0;
}

void NpcBattleManager::release()
{
    // Sprites go before their regions and regions before their textures, so nothing outlives what
    // it was built on. The text sprites go before the font for the same reason.
    resultSprite.reset();
    for (auto& region : resultRegions) region.reset();
    for (auto& texture : resultTextures) texture.reset();
    effects.reset();
    flashSprite.reset();
    flashRegion.reset();
    flashTexture.reset();
    for (auto& quad : itemQuads) quad.reset();
    itemBoard.reset();
    itemRegion.reset();
    itemTexture.reset();
    dividerSprite.reset();
    for (auto& region : dividerRegions) region.reset();
    dividerTexture.reset();
    deleteOutlinedText(textSprites);
    font.reset();

    // With the fighters null, ready() is false and the step does nothing until the next init.
    fighters[0] = nullptr;
    fighters[1] = nullptr;
    device = nullptr;
    drawList = nullptr;
    camera = nullptr;
    stage = nullptr;
    bulletManagers = nullptr;
    barragemanagers = nullptr;
    poses = nullptr;
    flashTimer = 0;
    flashHalf = 0;
    flashStep = 0;
    flashAlpha = 0;
    // A cleared mark lets runBout run the next bout instead of going straight to the result
    // screen.
    over = 0;
}
