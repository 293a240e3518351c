// The motion a fighter shows, and its reactions to being hit.
#include <initializer_list>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/fighter_flags.h"
#include "battle/fighter/player_actor.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/sound/sound_effect_bank.h"

namespace {

constexpr std::uint32_t SPELL_CUTIN_FRAMES = 90;
constexpr std::uint32_t WALK_STEP_LAST_FRAME = 9;
// ACTION_FROZEN falls once the count is below 60, so from 120 it takes 61 countdowns to reach 59,
// while ACTION_INVINCIBLE lasts until 0.
constexpr std::uint32_t KNOCKDOWN_INVINCIBLE_FRAMES = 120;

// One hit reaction: its flag and motion, its last frame, what its first
// frame cuts short and what each later frame keeps clearing.
struct Reaction {
    std::uint32_t flag;
    Motion motion;
    std::uint32_t lastFrame;
    // The knock-down's list omits ACTION_FROZEN, so the freeze that reactToHit sets survives its
    // first frame; the two lighter reactions end a freeze.
    std::initializer_list<std::uint32_t> clearedAtStart;
    std::initializer_list<std::uint32_t> clearedWhileRunning;
};

// In order of precedence: a stronger reaction overrides a weaker one.
const Reaction REACTIONS[] = {
    {ACTION_KNOCKDOWN, MOTION_KNOCKDOWN, 59,
     {ACTION_HIT_HEAVY, ACTION_HIT_LIGHT, ACTION_MELEE_PRESSED, ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1,
      ACTION_MELEE_HIT2},
     {ACTION_HIT_HEAVY, ACTION_HIT_LIGHT}},
    {ACTION_HIT_HEAVY, MOTION_HIT_HEAVY, 29,
     {ACTION_HIT_LIGHT, ACTION_FROZEN, ACTION_MELEE_PRESSED, ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1,
      ACTION_MELEE_HIT2},
     {ACTION_HIT_LIGHT}},
    {ACTION_HIT_LIGHT, MOTION_HIT_LIGHT, 9,
     {ACTION_FROZEN, ACTION_MELEE_PRESSED, ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1, ACTION_MELEE_HIT2},
     {}},
};

// Actions that show a fixed motion, first match.
struct ActionMotion {
    std::uint32_t flag;
    Motion motion;
};
// Shot and slow come last, so melee and special motions win over them. Matching them also skips
// chooseWalkMotion, so a fighter who walks while shooting shows the idle motion.
const ActionMotion ACTION_MOTIONS[] = {
    {ACTION_MELEE_LUNGE, MOTION_WALK},   {ACTION_MELEE_HIT1, MOTION_MELEE1},
    {ACTION_MELEE_HIT2, MOTION_MELEE2},  {ACTION_MELEE_HIT3, MOTION_MELEE3},
    {ACTION_MELEE_RECOVER, MOTION_IDLE}, {ACTION_SPECIAL_MOTION, MOTION_SPECIAL},
    {ACTION_SHOT, MOTION_IDLE},          {ACTION_SLOW, MOTION_IDLE},
};

// The stagger bands that cause a reaction; beyond the last, a hit causes none.
struct StaggerBand {
    std::uint32_t below;
    std::uint32_t flag;
    int sound;
};
// Limits are exclusive and ascending: the strikes' 250, 750 and 1500 give light, heavy and
// knock-down, and exactly 500 is already heavy.
const StaggerBand STAGGER_BANDS[] = {
    {500, ACTION_HIT_LIGHT, SE_REACT_LIGHT},
    {1000, ACTION_HIT_HEAVY, SE_REACT_HEAVY},
    {2000, ACTION_KNOCKDOWN, SE_REACT_DOWN},
};

}  // namespace

// Runs after processActions has settled the flags and before move. The first case that applies
// returns, in the order cut-in, new card, hit reaction, action, walking.
int PlayerActor::updateMotionState()
{
    FlagSet& flags = status.flags;
    if (flags.test(ACTION_SPELL_CUTIN)) {
        // Tested for equality and not advanced here, so spellCounter has to land exactly on 90 for
        // the cut-in to end.
        if (spellCounter == SPELL_CUTIN_FRAMES) {
            flags.reset(ACTION_SPELL_CUTIN);
            flags.set(ACTION_SPELL_PAUSE);
            wantedMotion = MOTION_IDLE;
            spellCounter = 0;
        }
        return 0;
    }
    if (flags.test(ACTION_SPELL_CARD)) {
        flags.reset(ACTION_SPELL_CARD);
        flags.set(ACTION_SPELL_CUTIN);
        wantedMotion = MOTION_SPELL;
        // The circle layers take their height from this counter, so they start low with each
        // cut-in.
        status.counter = 0;
        return 0;
    }
    for (const Reaction& reaction : REACTIONS) {
        if (!flags.test(reaction.flag)) continue;
        // The wanted motion doubles as the record that this reaction has begun. For a light hit
        // one call switches, nine count to 9, and the eleventh ends it.
        if (wantedMotion != reaction.motion) {
            wantedMotion = reaction.motion;
            status.counter = 0;
            // Clearing a melee step leaves ACTION_MELEE_CHAIN set with no step; advanceMeleeStep
            // then drops the chain.
            clearFlags(flags, reaction.clearedAtStart);
        } else if (status.counter >= reaction.lastFrame) {
            wantedMotion = MOTION_IDLE;
            flags.reset(reaction.flag);
        } else {
            ++status.counter;
            clearFlags(flags, reaction.clearedWhileRunning);
        }
        return 0;
    }
    for (const ActionMotion& action : ACTION_MOTIONS) {
        if (flags.test(action.flag)) {
            wantedMotion = action.motion;
            return 0;
        }
    }
    chooseWalkMotion();
    return 0;
}

// Walking starts and stops over ten frames each.
void PlayerActor::chooseWalkMotion()
{
    const bool walking = anyDirection(status.flags);
    const bool stepDone = status.counter >= WALK_STEP_LAST_FRAME;
    // A break leads to the start or stop motion below with a fresh counter, while a return keeps
    // the current phase. Letting go during the start therefore goes straight to the stop.
    switch (wantedMotion) {
    case MOTION_WALK_START:
        if (!walking) break;
        if (stepDone) wantedMotion = MOTION_WALK;
        else ++status.counter;
        return;
    case MOTION_WALK:
        if (!walking) break;
        return;
    case MOTION_WALK_STOP:
        if (walking) break;
        if (stepDone) wantedMotion = MOTION_IDLE;
        else ++status.counter;
        return;
    default:
        if (!walking) return;
        break;
    }
    wantedMotion = walking ? MOTION_WALK_START : MOTION_WALK_STOP;
    status.counter = 0;
}

void PlayerActor::reactToHit()
{
    // The striker writes the stagger before calling this; an invincible fighter keeps that value
    // but does not react.
    if (status.invincibleFrames != 0 || status.stagger == 0) return;
    for (const StaggerBand& band : STAGGER_BANDS) {
        if (status.stagger >= band.below) continue;
        status.flags.set(band.flag);
        // switchMotion ignores a motion that is already playing, so a second light hit during the
        // first needs this restart.
        if (ModelInstance* model = status.model(); model != nullptr && model->motionTable != nullptr)
            model->motionTable->restart();
        status.counter = 0;
        theSoundEffectBank().sounds[band.sound].play(1);
        if (band.flag == ACTION_KNOCKDOWN) {
            status.stagger = 0;
            // Count and flag have to be set together, because countDownInvincibility clears the
            // flag only when a non-zero count runs out.
            status.invincibleFrames = KNOCKDOWN_INVINCIBLE_FRAMES;
            status.flags.set(ACTION_INVINCIBLE);
            status.flags.set(ACTION_FROZEN);
            status.flags.set(ACTION_DROP_ITEM);
        }
        return;
    }
}
