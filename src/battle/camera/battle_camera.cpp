// The battle camera: behind a fighter, or in front of a spell card's caster
// during its cut-in, slowly pulling back.
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "media/graphics/camera.h"
#include "media/util/angle_functions.h"

namespace {

constexpr float BEHIND_DISTANCE = 12.0f;
constexpr float BEHIND_EYE_HEIGHT = 4.6f;
constexpr float BEHIND_LOOK_HEIGHT = 2.0f;
constexpr double CUTIN_RADIUS = 3.5;
constexpr double CUTIN_RADIUS_PER_FRAME = 0.05;
constexpr float CUTIN_EYE_HEIGHT = 1.3f;
constexpr float CUTIN_LOOK_HEIGHT = 1.3f;

// The cut-in's flash comes as the caster's portrait ends; the spell-end
// flash in the first frame of the closing phase.
constexpr float CUTIN_FLASH_AT = 59.0f;
constexpr std::uint32_t SPELL_END_FLASH_AT = 1;
constexpr int CUTIN_FLASH_DURATION = 60;
constexpr int CUTIN_FLASH_EXTRA = 30;
constexpr int SPELL_END_FLASH_DURATION = 40;
constexpr int SPELL_END_FLASH_EXTRA = 10;

void cutInView(Camera& camera, const PlayerActor& caster)
{
    const StatusBlock& c = caster.status;
    const auto radius = static_cast<float>(CUTIN_RADIUS + CUTIN_RADIUS_PER_FRAME * caster.spellCounter);
    float eyeX = 0;
    float eyeZ = 0;
    // Ahead of the caster's model, looking back at it.
    polarOffsetF(c.x, c.z, -(caster.heading - 90.0f) - 180.0f, radius, &eyeX, &eyeZ);
    camera.setLookAt(eyeX, CUTIN_EYE_HEIGHT, eyeZ, c.x, c.y + CUTIN_LOOK_HEIGHT, c.z, 0, 1, 0);
}

bool endsSpellNow(const PlayerActor& fighter)
{
    return fighter.status.flags.test(ACTION_SPELL_END) && fighter.spellCounter == SPELL_END_FLASH_AT;
}

}  // namespace

void NpcBattleManager::behindView(const PlayerActor& fighter)
{
    const StatusBlock& f = fighter.status;
    float eyeX = 0;
    float eyeZ = 0;
    polarOffsetF(f.x, f.z, 90.0f - f.facing, BEHIND_DISTANCE, &eyeX, &eyeZ);
    camera->setLookAt(eyeX, BEHIND_EYE_HEIGHT, eyeZ, f.x, f.y + BEHIND_LOOK_HEIGHT, f.z, 0, 1, 0);
}

bool NpcBattleManager::showCutIn()
{
    PlayerActor* caster = nullptr;
    if (fighters[0]->status.flags.test(ACTION_SPELL_CUTIN))
        caster = fighters[0];
    else if (fighters[1]->status.flags.test(ACTION_SPELL_CUTIN))
        caster = fighters[1];
    if (caster == nullptr) return false;
    cutInView(*camera, *caster);
    if (static_cast<float>(caster->spellCounter) == CUTIN_FLASH_AT)
        startFlash(CUTIN_FLASH_DURATION, CUTIN_FLASH_EXTRA, 255, 255, 255);
    return true;
}

void NpcBattleManager::startSpellEndFlash(int half)
{
    // Player 1's view also flashes for player 2's spell, unless player 1 is
    // closing its own; player 2's view only for player 2's.
    const bool starts = half == 0 && fighters[0]->status.flags.test(ACTION_SPELL_END)
                            ? fighters[0]->spellCounter == SPELL_END_FLASH_AT
                            : endsSpellNow(*fighters[1]);
    if (starts) startFlash(SPELL_END_FLASH_DURATION, SPELL_END_FLASH_EXTRA, 255, 255, 255);
}

int NpcBattleManager::updateCamera()
{
    if (!ready()) return 0;
    if (showCutIn()) return 0;
    behindView(*fighters[0]);
    startSpellEndFlash(0);
    return 0;
}

int VersusBattleManager::updateCamera(int half)
{
    if (!ready() || (half != 0 && half != 1)) return 0;
    // Both halves show the same cut-in.
    if (showCutIn()) return 0;
    behindView(*fighters[half]);
    startSpellEndFlash(half);
    return 0;
}
