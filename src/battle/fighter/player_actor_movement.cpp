// How a fighter moves in its frame: the hit-stun slide, the melee lunge, or
// turning and walking, then its launchers' cooldowns and firing.
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/fighter_flags.h"
#include "battle/fighter/player_actor.h"
#include "media/util/angle_functions.h"

namespace {

// The lunge runs at one and a half times the dash.
constexpr float LUNGE_SPEED_FACTOR = 1.5f;

// The walking directions as offsets from the facing, in the order they are
// tested.
struct WalkDirection {
    std::uint32_t flag;
    float offset;
};
constexpr WalkDirection WALK_DIRECTIONS[] = {
    {ACTION_MOVE_FORWARD_RIGHT, 45},   {ACTION_MOVE_FORWARD_LEFT, -45}, {ACTION_MOVE_BACK_RIGHT, 135},
    {ACTION_MOVE_BACK_LEFT, -135},     {ACTION_MOVE_FORWARD, 0},        {ACTION_MOVE_RIGHT, 90},
    {ACTION_MOVE_BACK, 180},           {ACTION_MOVE_LEFT, -90},
};

void countDownGroup(const LauncherGroup& group)
{
    for (std::uint32_t i = 0; i < group.count; ++i)
        if (Launcher* launcher = group.at(i)) launcher->countDown();
}

}  // namespace

float PlayerActor::facingOpponent() const
{
    if (opponent == nullptr) return status.facing;
    return angleDeg(opponent->status.x, opponent->status.z, status.x, status.z) - DEGREES_180_F;
}

// The battle passes z first and x second to the offset functions.
void PlayerActor::step(float angle, float distance)
{
    polarOffsetF(status.z, status.x, angle, distance, &status.z, &status.x);
}

int PlayerActor::move()
{
    FlagSet& flags = status.flags;
    if (status.hitStunFrames != 0) {
        // The frame's flags stay set, so what was held acts right after.
        --status.hitStunFrames;
        step(status.knockbackAngle, status.knockbackSpeed);
        return 0;
    }
    if (flags.test(ACTION_MELEE_LUNGE)) {
        if (status.counter == 0) status.facing = facingOpponent();
        heading = status.facing;
        step(status.facing - DEGREES_180_F, LUNGE_SPEED_FACTOR * dashSpeed);
        return 0;
    }
    walk();
    countDownLaunchers();
    if (flags.test(ACTION_SHOT) && wantedMotion != MOTION_SPECIAL) fireShot();
    if (flags.test(ACTION_SPECIAL)) fireSpecial();
    clearFrameFlags(flags);
    return 0;
}

// Turning, speed and direction from the frame's flags. Facing is the aim;
// heading, the model's yaw, follows the walk unless the fighter shoots or
// is about to use its special.
void PlayerActor::walk()
{
    FlagSet& flags = status.flags;
    float angle = 0;
    float speed = 0;
    if (flags.test(ACTION_FACE_OPPONENT)) {
        status.facing = facingOpponent();
        angle = status.facing;
    } else if (wantedMotion == MOTION_SPECIAL) {
        angle = status.facing;
    } else {
        if (flags.test(ACTION_TURN_RIGHT)) {
            status.facing += status.turnSpeed;
            heading += status.turnSpeed;
        } else if (flags.test(ACTION_TURN_LEFT)) {
            status.facing -= status.turnSpeed;
            heading -= status.turnSpeed;
        }
        if (flags.test(ACTION_SLOW)) {
            speed = slowSpeed;
            flags.reset(ACTION_DASH);
        } else if (flags.test(ACTION_DASH) && !flags.test(ACTION_SHOT)) {
            speed = dashSpeed;
        } else {
            speed = status.speed;
        }
        angle = heading;
        bool walking = false;
        for (const WalkDirection& direction : WALK_DIRECTIONS) {
            if (flags.test(direction.flag)) {
                angle = status.facing + direction.offset;
                walking = true;
                break;
            }
        }
        if (!walking) speed = 0;
    }

    const Launcher* special = specialLaunchers.at(level);
    if (flags.test(ACTION_SHOT)) heading = status.facing;
    else if (flags.test(ACTION_SPECIAL) && special != nullptr && special->cooldown == 0) heading = status.facing;
    else heading = angle;
    step(angle - DEGREES_180_F, speed);
}

void PlayerActor::countDownLaunchers()
{
    countDownGroup(shotLaunchers);
    countDownGroup(specialLaunchers);
    countDownGroup(spellLaunchers);
}
