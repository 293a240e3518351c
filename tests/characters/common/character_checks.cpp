/*
 * Compares a character that has been set up with tables of expected values: its files, motions,
 * fighter numbers, pools, attacks and HUD cards. The checks read the character's state and do not
 * change it, so they can be called in any order. Pointers and counts that later lines depend on
 * are mostly asserted first, which ends that one helper, while plain values are expected, so that
 * one run reports as many differences as possible.
 */
#include "character_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture_region.h"
#include "platform/fs/path_lookup.h"

// The entries are the descriptor's own pointers, not copies of the text, so they are valid as long
// as the strings they point to. The companion's mesh path decides for both of its files: when it
// is null, neither is listed. Effect paths are read up to planeKindCount.
std::vector<const char*> namedFiles(const CharacterDescriptor& d)
{
    std::vector<const char*> files;
    for (const auto& row : d.texturePaths) files.insert(files.end(), std::begin(row), std::end(row));
    files.insert(files.end(), std::begin(d.meshPaths), std::end(d.meshPaths));
    if (d.companion.meshPath != nullptr) {
        files.push_back(d.companion.texturePath);
        files.push_back(d.companion.meshPath);
    }
    files.push_back(d.circlePath);
    for (std::int32_t k = 0; k < d.planeKindCount; ++k) files.push_back(d.effectPaths[k]);
    files.insert(files.end(), std::begin(d.hudImagePaths), std::end(d.hudImagePaths));
    return files;
}

void expectFilesInTree(const std::vector<const char*>& files)
{
    for (const char* file : files) {
        // A null entry ends the check, because the next line needs a real path. A file that is
        // absent is reported by name and the loop goes on to the rest.
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(std::filesystem::is_regular_file(plat::fs::normalizeSeparators(file))) << file;
    }
}

void expectMotionClips(const Character& character, const std::vector<MotionClip>& motions)
{
    const MotionTable* table = character.motionTable.get();
    ASSERT_NE(table, nullptr);
    // The table must have an entry for every motion before the loop indexes it by motion.
    ASSERT_EQ(table->count, static_cast<std::uint32_t>(MOTION_COUNT));
    EXPECT_EQ(table->current, 0);
    for (const auto& m : motions) {
        SCOPED_TRACE(testing::Message() << "motion " << m.motion);
        // The model is compared by address, so the motion has to play on the character's own model
        // for that mesh, not on an equal one.
        EXPECT_EQ(table->models[m.motion], character.models[m.mesh].get());
        EXPECT_EQ(table->clips[m.motion], m.clip);
        const ClipRangeTable* clips = character.clipTables[m.mesh].get();
        ASSERT_NE(clips, nullptr);
        ASSERT_TRUE(clips->hasClip(m.clip));
        EXPECT_DOUBLE_EQ(clips->timeUnit, 0.008);
        // Expected times are given as frame numbers and turned into seconds: a clip that starts at
        // frame 25 must start at 25 * 0.008 = 0.2.
        EXPECT_DOUBLE_EQ(clips->startTimes[m.clip], m.start * 0.008);
        EXPECT_DOUBLE_EQ(clips->endTimes[m.clip], m.end * 0.008);
        EXPECT_EQ(clips->playCounts[m.clip], m.playCount);
    }
    // These counts hold for every character, whichever motions the caller passes in.
    for (CharacterMesh mesh : {MESH_IDLE, MESH_ATTACK_A, MESH_SPELL}) EXPECT_EQ(character.clipTables[mesh]->count, 1);
    for (CharacterMesh mesh : {MESH_MOVE, MESH_DAMAGE, MESH_ATTACK_S})
        EXPECT_EQ(character.clipTables[mesh]->count, 3);
}

void expectFighterNumbers(const Character& character, const FighterNumbers& numbers)
{
    const PlayerActor* actor = character.actor.get();
    ASSERT_NE(actor, nullptr);
    // The cast makes this a comparison of base pointers, so the actor must refer to the
    // character's own model instance.
    EXPECT_EQ(actor->status.graphic, static_cast<Object3D*>(character.modelInstance.get()));
    EXPECT_EQ(actor->status.graphicKind, GRAPHIC_MODEL);
    EXPECT_FLOAT_EQ(actor->status.speed, numbers.walkSpeed);
    EXPECT_FLOAT_EQ(actor->status.turnSpeed, numbers.turnSpeed);
    // Both other speeds derive from the walking speed: at 0.1 the slow speed is 0.05 and the dash
    // speed 0.2.
    EXPECT_FLOAT_EQ(actor->slowSpeed, numbers.walkSpeed * 0.5f);
    EXPECT_FLOAT_EQ(actor->dashSpeed, numbers.walkSpeed * 2.0f);
    EXPECT_FLOAT_EQ(actor->status.halfSize, 0.5f);
    EXPECT_FLOAT_EQ(actor->status.height, 1.5f);
    EXPECT_EQ(actor->status.life, 10000);
    EXPECT_EQ(actor->status.power, numbers.power);
    // The region must exist before its sides are read. One number serves for both, as the circle's
    // cut is square.
    ASSERT_NE(actor->circleRegion, nullptr);
    EXPECT_FLOAT_EQ(actor->circleRegion->getWidth(), numbers.circleSide);
    EXPECT_FLOAT_EQ(actor->circleRegion->getHeight(), numbers.circleSide);
    for (const auto& quad : actor->circleQuads) EXPECT_NE(quad, nullptr);
}

// The pool and the stock are checked separately, because a filled pool is of use to the stock only
// if it was registered with the same size. There are four planes for each bullet, 4096 to 1024.
void expectPoolsOfKind(const Character& character, std::uint32_t k)
{
    EXPECT_EQ(character.planePools.at(k)->count, 4096u);
    EXPECT_EQ(character.graphicStock->capacity[k], 4096u);
    EXPECT_FLOAT_EQ(character.effectRegions.at(k)->getWidth(), 128);
    EXPECT_FLOAT_EQ(character.effectRegions.at(k)->getHeight(), 128);
    EXPECT_EQ(character.bulletPools.at(k)->count, 1024u);
    EXPECT_EQ(character.bulletStock->capacity[k], 1024u);
}

void expectAttacks(const Character& character, const std::vector<Attack>& attacks)
{
    for (const Attack& a : attacks) {
        SCOPED_TRACE(testing::Message() << "group " << a.group << " level " << a.level);
        const Barrage* barrage = character.barrageGroups.at(a.group)->at(a.level);
        // typeid of the dereferenced pointer gives the object's real class, so a barrage of a
        // class derived from the expected one does not pass.
        EXPECT_EQ(typeid(*barrage), a.type);
        EXPECT_EQ(barrage->count, a.bullets);
        const Launcher* launcher = character.launcherGroups.at(a.group)->at(a.level);
        // cooldownReset holds the attack's own figure, while the running cooldown below must still
        // be 0, so this check belongs before the launcher is used.
        EXPECT_EQ(launcher->cooldownReset, a.cooldown);
        EXPECT_EQ(launcher->cooldown, 0u);
    }
}

// Duration and availability are separate: each card must have its 900 even though its availability
// is 0.
void expectUnusableSpellCards(const HudPanel* hud)
{
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->selectedSpell, 0);
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        EXPECT_EQ(hud->spellDuration[k], 900);
        EXPECT_EQ(hud->spellAvailable[k], 0);
    }
}

// Goes by the in-use flags in the pool, so a bullet counts from the moment it is marked, whether
// or not a list holds it.
std::uint32_t bulletsInUse(const Character& character, std::uint32_t kind)
{
    std::uint32_t n = 0;
    const OwnedTable<Bullet>& pool = *character.bulletPools.at(kind);
    for (std::uint32_t i = 0; i < pool.count; ++i) n += pool.at(i)->inUse != 0 ? 1 : 0;
    return n;
}
