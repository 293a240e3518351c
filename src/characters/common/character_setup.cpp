/*
 * Drives the building of a character and its teardown. setupCharacter first empties the character,
 * then packs the arguments into one SetupContext that the build steps share. Each step reads what
 * earlier ones left in the Character, so their order matters: buildFighter takes the model
 * instance from buildModelPieces, and buildHud hangs its panel on the actor from buildFighter.
 * releaseCharacter resets each owned piece and can run on an empty character.
 */
#include "characters/common/character_setup.h"

#include <memory>

#include "battle/billboard_quad.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/companion_block.h"
#include "characters/common/setup_context.h"
#include "media/graphics/board.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

void setupCharacter(Character& character, const CharacterDescriptor& data, const CharacterSetupArgs& args,
                    CompanionBlock* companion)
{
    releaseCharacter(character, companion);
    // Dropping the block here lets the model and fighter steps test only c.companion. It comes
    // after the release, so a block filled by an earlier set-up is still emptied.
    if (data.companion.meshPath == nullptr) companion = nullptr;
    SetupContext c{character, data, args, companion, args.device != nullptr ? args.device->getDevice() : nullptr};
    buildModelPieces(c);
    buildFighter(c);
    buildBulletGraphics(c);
    buildBullets(c);
    buildAttacks(c);
    buildHud(c);
}

void releaseCharacter(Character& ch, CompanionBlock* companion)
{
    // Without a block the companion resets below act on this empty local one and need no null
    // tests.
    CompanionBlock none;
    CompanionBlock& co = companion != nullptr ? *companion : none;
    for (auto& texture : ch.textures) texture.reset();
    co.companionTexture.reset();
    for (auto& list : ch.materialLists) list.reset();
    co.companionMaterialList.reset();
    for (auto& set : ch.textureSets) set.reset();
    co.companionTextureSet.reset();
    for (auto& table : ch.clipTables) table.reset();
    co.companionClipTable.reset();
    for (auto& model : ch.models) model.reset();
    co.companionMesh.reset();
    ch.motionTable.reset();
    co.companionMotionTable.reset();
    ch.modelInstance.reset();
    co.companionInstance.reset();
    ch.effectTextures.release();
    ch.effectRegions.release();
    ch.effectBoards.release();
    ch.planePools.release();
    ch.graphicStock.reset();
    ch.bulletPools.release();
    ch.bulletStock.reset();
    ch.barrageGroups.release();
    ch.launcherGroups.release();
    // The actor holds its panel by raw pointer. The panel is taken over and the field cleared
    // first, so it is deleted at the end of this scope, before the actor.
    if (ch.actor != nullptr) {
        std::unique_ptr<HudPanel> hud(ch.actor->hud);
        ch.actor->hud = nullptr;
    }
    ch.actor.reset();
}
