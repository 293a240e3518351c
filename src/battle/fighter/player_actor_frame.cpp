// One frame of a fighter, in its fixed order, and its power level.
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/items/item_drop.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"

namespace {

// Below this many frames of invincibility a knocked-down fighter acts again.
constexpr std::uint32_t FROZEN_INVINCIBLE_FRAMES = 60;

}  // namespace

int PlayerActor::update()
{
    mapInputToActions();
    processActions();
    updateMotionState();
    move();
    switchMotion();
    if (status.stagger != 0) --status.stagger;
    // A push without stun (a bullet's) happens once, here.
    if (status.hitStunFrames == 0 && status.knockbackSpeed != 0) {
        step(status.knockbackAngle, status.knockbackSpeed);
        status.knockbackSpeed = 0;
    }
    countDownInvincibility();
    dropItem(*this);
    return 0;
}

// A motion table without that entry or clip leaves the model as it is.
void PlayerActor::switchMotion()
{
    if (wantedMotion == playingMotion) return;
    playingMotion = wantedMotion;
    if (ModelInstance* model = status.model(); model != nullptr && model->motionTable != nullptr)
        model->motionTable->select(playingMotion);
}

void PlayerActor::countDownInvincibility()
{
    if (status.invincibleFrames == 0) return;
    --status.invincibleFrames;
    if (status.invincibleFrames == 0) {
        status.flags.reset(ACTION_INVINCIBLE);
        status.flags.reset(ACTION_FROZEN);
    } else if (status.invincibleFrames < FROZEN_INVINCIBLE_FRAMES) {
        status.flags.reset(ACTION_FROZEN);
    }
}

// One step per call. The bound is signed so that an empty shot group keeps
// level 0.
int PlayerActor::raiseLevel()
{
    const std::int64_t top = static_cast<std::int64_t>(shotLaunchers.count) - 1;
    if (level < top) ++level;
    return level;
}
