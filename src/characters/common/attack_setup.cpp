/*
 * Builds a fighter's attacks: a barrage and a launcher per group and level, joined by matching
 * indices. The bullet list is made before the barrages and the barrage list before the launchers,
 * because each setup call is given the pointer. The bullet stock is read here too, so buildBullets
 * has to run earlier. The finished launcher groups are handed to the actor last.
 */
#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/setup_context.h"

namespace {

// Any group other than shot or special gets the spell cooldowns.
const std::int32_t* cooldownsOf(const CharacterDescriptor& d, std::uint32_t group)
{
    if (group == ATTACK_SHOT) return d.shotCooldowns;
    if (group == ATTACK_SPECIAL) return d.specialCooldowns;
    return d.spellCooldowns;
}

// One slot per pooled bullet, so the list is never fuller than the pools.
std::uint32_t bulletCapacity(const CharacterDescriptor& d)
{
    // Pools of 40 and 25 bullets give 65. A kind without a factory is counted too, although
    // buildBullets gives it an empty pool, so the sum is an upper limit.
    std::uint32_t sum = 0;
    for (std::uint32_t k = 0; k < boundedCount(d.bulletKindCount, MAX_BULLET_KINDS); ++k)
        sum += poolSize(d.bulletStockSizes[k]);
    return sum;
}

// Handed out at once; with nowhere to go, none is made.
template <class List>
List* handOut(List** out, std::uint32_t capacity)
{
    if (out == nullptr) return nullptr;
    List* list = new (std::nothrow) List();
    *out = list;
    // The caller's pointer is already stored by now, and it is null if the allocation failed.
    if (list != nullptr) list->allocate(capacity);
    return list;
}

LauncherGroup fighterGroup(const Character& ch, std::uint32_t group)
{
    // The actor borrows the table's array, so the table has to outlive its use. The group always
    // reports ATTACK_LEVELS entries, even when fewer launchers were made, so a reader must expect
    // empty ones.
    OwnedTable<Launcher>* launchers = ch.launcherGroups.at(group);
    if (launchers == nullptr || launchers->items == nullptr) return LauncherGroup{};
    return LauncherGroup{ATTACK_LEVELS, launchers->items.get()};
}

}  // namespace

void buildAttacks(SetupContext& c)
{
    Character& ch = c.character;
    const CharacterDescriptor& d = c.data;
    const std::uint32_t groups = boundedCount(d.attackGroupCount, MAX_ATTACK_GROUPS);

    BulletManager* bullets = handOut(c.args.bulletManagerOut, bulletCapacity(d));

    ch.barrageGroups.allocate(groups);
    for (std::uint32_t g = 0; g < ch.barrageGroups.count; ++g) {
        OwnedTable<Barrage>* group = makeTableAt(ch.barrageGroups, g, ATTACK_LEVELS);
        if (group == nullptr) continue;
        for (std::uint32_t level = 0; level < group->count; ++level) {
            // A level without a factory keeps an empty slot.
            if (d.barrageClasses[g][level] == nullptr) continue;
            group->put(level, d.barrageClasses[g][level]());
            if (Barrage* barrage = group->at(level))
                barrage->setup(ch.bulletStock.get(), bullets, c.args.targetPose, c.args.ownerPose,
                               poolSize(d.barrageSizes[g][level]));
        }
    }

    // Room for one barrage per level of each group.
    Barragemanager* barrages = handOut(c.args.barragemanagerOut, groups * ATTACK_LEVELS);

    ch.launcherGroups.allocate(groups);
    for (std::uint32_t g = 0; g < ch.launcherGroups.count; ++g) {
        // A group never has more launchers than levels; the rest stay empty.
        OwnedTable<Launcher>* group = makeTableAt(ch.launcherGroups, g, ATTACK_LEVELS);
        if (group == nullptr) continue;
        const std::uint32_t launchers = std::min(group->count, boundedCount(d.launcherCounts[g], ATTACK_LEVELS));
        OwnedTable<Barrage>* patterns = ch.barrageGroups.at(g);
        for (std::uint32_t level = 0; level < launchers; ++level) {
            group->put(level, new (std::nothrow) Launcher());
            Launcher* launcher = group->at(level);
            // The launcher at a level takes the cooldown and the barrage of that same level;
            // without a barrage table for the group it is left without setup.
            if (launcher != nullptr && patterns != nullptr)
                launcher->setup(barrages, cooldownsOf(d, g)[level], patterns->at(level));
        }
    }

    PlayerActor* actor = ch.actor.get();
    if (actor == nullptr) return;
    actor->shotLaunchers = fighterGroup(ch, ATTACK_SHOT);
    actor->specialLaunchers = fighterGroup(ch, ATTACK_SPECIAL);
    actor->spellLaunchers = fighterGroup(ch, ATTACK_SPELL);
}
