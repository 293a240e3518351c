// The three-hit melee chain: a lunge toward the opponent, up to three
// strikes each waiting for the next press, and a recovery.
#include <cmath>

#include "battle/effects/effect_list.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/fighter_flags.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "media/sound/sound_effect_bank.h"
#include "media/util/angle_functions.h"

namespace {

constexpr std::uint32_t LUNGE_LAST_FRAME = 30;
// Fighters closer than this on both axes are in reach of a strike.
constexpr float CONTACT_DISTANCE = 2.0f;
constexpr std::uint32_t STRIKE_FRAME = 7;
constexpr std::uint32_t RECOVER_LAST_FRAME = 15;
constexpr int STRIKE_COUNT = 3;
// The strike's square lies this far ahead of the striker, with this half
// size.
constexpr float STRIKE_REACH = 1.0f;
constexpr float STRIKE_HALF_SIZE = 1.0f;
constexpr float EFFECT_HEIGHT = 1.5f;

// Strike n, from 1: its length and what it does to the opponent.
struct StrikeEffect {
    std::uint32_t lastFrame;
    std::uint32_t stagger;
    std::uint32_t hitStunFrames;
    float knockbackSpeed;  // along the strike, 0 for none
    bool burst;
    bool thunder;
    int sound;
};
constexpr StrikeEffect STRIKES[] = {
    {15, 250, 15, 0.0f, false, false, SE_MELEE_HIT},
    {15, 750, 25, 0.0f, true, false, SE_MELEE_HIT},
    {30, 1500, 40, 0.15f, true, true, SE_MELEE_FINISH},
};

}  // namespace

// While a chain runs, the fighter neither walks, turns, shoots, uses its
// special nor casts, and a dash ends.
void PlayerActor::runMeleeChain()
{
    FlagSet& flags = status.flags;
    if (flags.test(ACTION_MELEE_CHAIN)) {
        advanceMeleeStep();
    } else if (flags.test(ACTION_MELEE_PRESSED)) {
        flags.set(ACTION_MELEE_CHAIN);
        flags.set(ACTION_MELEE_LUNGE);
        flags.reset(ACTION_MELEE_PRESSED);
        status.counter = 0;
    } else {
        return;
    }
    clearFrameFlags(flags);
    clearFlags(flags, {ACTION_DASH, ACTION_SPELL_CARD});
}

void PlayerActor::advanceMeleeStep()
{
    FlagSet& flags = status.flags;
    std::uint32_t& counter = status.counter;
    if (flags.test(ACTION_MELEE_LUNGE)) {
        flags.reset(ACTION_MELEE_PRESSED);
        if (counter >= LUNGE_LAST_FRAME || touchesOpponent()) {
            flags.set(ACTION_MELEE_HIT1);
            flags.reset(ACTION_MELEE_LUNGE);
            counter = 0;
        }
        ++counter;
    } else if (flags.test(ACTION_MELEE_HIT1)) {
        advanceStrike(ACTION_MELEE_HIT1, 1);
    } else if (flags.test(ACTION_MELEE_HIT2)) {
        advanceStrike(ACTION_MELEE_HIT2, 2);
    } else if (flags.test(ACTION_MELEE_HIT3)) {
        advanceStrike(ACTION_MELEE_HIT3, 3);
    } else if (flags.test(ACTION_MELEE_RECOVER)) {
        if (counter >= RECOVER_LAST_FRAME) {
            clearFlags(flags, {ACTION_MELEE_RECOVER, ACTION_MELEE_CHAIN, ACTION_MELEE_PRESSED});
            counter = 0;
        } else {
            ++counter;
        }
    } else {
        // A freeze or a hit reaction cut the chain short.
        flags.reset(ACTION_MELEE_CHAIN);
    }
}

// A press waiting at the end of strike 1 or 2 leads to the next strike;
// one at the end of strike 3 is dropped.
void PlayerActor::advanceStrike(std::uint32_t flag, int n)
{
    FlagSet& flags = status.flags;
    std::uint32_t& counter = status.counter;
    if (counter == STRIKE_FRAME) {
        strike(n);
        ++counter;
        return;
    }
    if (counter < STRIKES[n - 1].lastFrame) {
        ++counter;
        return;
    }
    flags.reset(flag);
    if (n < STRIKE_COUNT && flags.test(ACTION_MELEE_PRESSED)) flags.set(flag + 1);
    else flags.set(ACTION_MELEE_RECOVER);
    flags.reset(ACTION_MELEE_PRESSED);
    counter = 1;
}

// Positions before this frame's move.
bool PlayerActor::touchesOpponent() const
{
    if (opponent == nullptr) return false;
    return std::fabs(status.x - opponent->status.x) < CONTACT_DISTANCE &&
           std::fabs(status.z - opponent->status.z) < CONTACT_DISTANCE;
}

void PlayerActor::strike(int n)
{
    if (opponent == nullptr) return;
    StatusBlock& target = opponent->status;
    const float angle = angleDeg(target.x, target.z, status.x, status.z);
    if (target.flags.test(ACTION_INVINCIBLE)) return;
    float centreX = 0;
    float centreZ = 0;
    polarOffsetF(status.z, status.x, angle, STRIKE_REACH, &centreZ, &centreX);
    if (!target.squareOverlaps(centreX, centreZ, STRIKE_HALF_SIZE)) return;

    const StrikeEffect& effect = STRIKES[n - 1];
    const int damage = status.power * n;
    target.knockbackAngle = effect.knockbackSpeed != 0 ? angle : 0;
    target.knockbackSpeed = effect.knockbackSpeed;
    target.stagger = effect.stagger;
    target.life -= damage;
    if (opponent->hud != nullptr) opponent->hud->applyDamage(damage);
    target.hitStunFrames = effect.hitStunFrames;
    opponent->heading = angle;
    opponent->reactToHit();

    if (effects != nullptr) {
        const float y = target.y + EFFECT_HEIGHT;
        effects->startRing(target.x, y, target.z);
        if (effect.burst) effects->startBurst(target.x, y, target.z);
        if (effect.thunder) effects->startThunder(target.x, y, target.z);
    }
    theSoundEffectBank().sounds[effect.sound].play(1);
}
