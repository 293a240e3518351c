/*
 * Computes a fighter's pose for a mesh number and a frame, and bakes whole clips into bone
 * matrices. bakeMotion steps through the ticks and asks motionPose for each one; motionPose picks
 * the clip through clipPose and, where the style wants it, turns the item level again. The clips
 * start from stance and either add sine waves to it (idle, walk) or set key poses on a PoseTrack.
 * Angles are in degrees, and a side of -1 means right, +1 left. No state is kept between calls, so
 * any frame can be asked for in any order.
 */
#include "character/motions.h"

#include <algorithm>
#include <cmath>

namespace material {

namespace {

// These follow the order of MESH_NAMES, since the same mesh number picks the model file and its
// motion.
constexpr int IDLE = 0, MOVE = 1, ATTACK_A = 2, DAMAGE = 3, ATTACK_S = 4, SPELL = 5;

// Sets an arm from angles written for the right arm; the left mirrors them.
void arm(Pose& p, int side, Vec3 upper, Vec3 fore = {}, Vec3 hand = {})
{
    // A mirrored limb keeps its pitch (x) and flips y and z: {6, 0, -14} for the right arm becomes
    // {6, 0, 14} for the left. All three joints are overwritten, so a call without `hand` sets the
    // hand back to zero.
    const Vec3 mirror = side > 0 ? Vec3{1, -1, -1} : Vec3{1, 1, 1};
    p[side > 0 ? ARM_L : ARM_R] = upper * mirror;
    p[side > 0 ? FOREARM_L : FOREARM_R] = fore * mirror;
    p[side > 0 ? HAND_L : HAND_R] = hand * mirror;
}

// Sets both legs alike, with the spread mirrored, and replaces what the thighs and shins held; the
// feet are left alone.
void legs(Pose& p, float thigh, float shin, float spread = 3.0f)
{
    p[THIGH_L] = {thigh, 0, spread};
    p[THIGH_R] = {thigh, 0, -spread};
    p[SHIN_L] = {shin, 0, 0};
    p[SHIN_R] = {shin, 0, 0};
}

// The striking arm keeps its item up in front of her, swinging a little
// forward by `swing` degrees.
void holdItemUp(Pose& p, const MotionStyle& s, float swing)
{
    // With no raise the arm keeps whatever the caller gave it; otherwise the whole arm is
    // replaced, so this has to come after the caller's own arm angles.
    if (s.itemArmRaise <= 0.0f) return;
    arm(p, s.strikingSide, {8.0f + swing, -20.0f, -6.0f}, {14.0f + s.itemArmRaise, 0, 0});
}

Pose stance(const MotionStyle& s)
{
    Pose p;
    arm(p, -1, {6, 0, -14}, {14, 0, 0});
    arm(p, 1, {6, 0, -14}, {14, 0, 0});
    holdItemUp(p, s, 0.0f);
    legs(p, 0, 0);
    return p;
}

Pose idle(float f, const MotionStyle& s)
{
    // One turn takes 60 frames, and the waves run at one or two times that rate, so frame 60
    // matches frame 0 and the clip loops. The offsets inside the sines let head, forearms and hair
    // trail the body.
    const float a = 2.0f * PI * f / 60.0f;
    Pose p = stance(s);
    p[SPINE].y = 3.0f * std::sin(a);
    p[CHEST].x = 2.5f * std::sin(a);
    p[HEAD] = {-2.0f + 2.0f * std::sin(2.0f * a), -2.0f * std::sin(a), 2.5f * std::sin(a + 1.0f)};
    p[ARM_L].z -= 3.0f * std::sin(a);
    p[ARM_R].z -= 3.0f * std::sin(a);
    p[FOREARM_L].x += 4.0f * std::sin(a + 0.6f);
    p[FOREARM_R].x += 4.0f * std::sin(a + 0.6f);
    p[HAIR].x = 3.0f * std::sin(a + 0.5f);
    p.shift.y += 0.006f * std::sin(2.0f * a);
    return p;
}

// Phase 0..1 of a full stride: left foot forward at 0.25.
Pose walkCycle(float phase, const MotionStyle& s)
{
    const float a = 2.0f * PI * phase;
    const float sn = std::sin(a), cs = std::cos(a);
    Pose p = stance(s);
    p[THIGH_L].x = 26.0f * sn;
    p[THIGH_R].x = -26.0f * sn;
    // A knee bends while its thigh swings forward, which is when the cosine is positive for the
    // left leg. At phase 0 the left shin is at -38 and the right at -6; at phase 0.5 they swap.
    p[SHIN_L].x = -(6.0f + 32.0f * std::fmax(0.0f, cs));
    p[SHIN_R].x = -(6.0f + 32.0f * std::fmax(0.0f, -cs));
    p[FOOT_L].x = 10.0f * std::fmax(0.0f, cs);
    p[FOOT_R].x = 10.0f * std::fmax(0.0f, -cs);
    p[ARM_L].x = -24.0f * sn;
    p[ARM_R].x = 24.0f * sn;
    p[FOREARM_L].x = 20.0f + 8.0f * sn;
    p[FOREARM_R].x = 20.0f - 8.0f * sn;
    // This replaces the arm swing set above. The sign makes the held arm move with its own side:
    // +5 * sn for the right, -5 * sn for the left.
    holdItemUp(p, s, 5.0f * sn * static_cast<float>(-s.strikingSide));
    p[SPINE] = {-7.0f, 6.0f * sn, 0};
    p[CHEST].y = -4.0f * sn;
    p[HEAD].x = 4.0f;
    p[HAIR].x = 10.0f + 3.0f * cs;
    // The absolute value gives two rises per stride, one for each step: +0.011 at phase 0, -0.011
    // at phase 0.25.
    p.shift.y += 0.022f * (std::fabs(cs) - 0.5f);
    return p;
}

Pose walk(float f, const MotionStyle& s)
{
    const float start = static_cast<float>(s.walkLoopStart);
    // Three stretches: ease from idle into the stride's first pose, one full stride up to frame
    // 50, then ease back to idle by 60. Phases 0 and 1 are the same pose, so the middle stretch
    // loops without a jump. With a start of 10, frame 30 is phase 0.5.
    if (f <= start) return blend(idle(0, s), walkCycle(0, s), smoothstep(0.0f, start, f));
    if (f <= 50.0f) return walkCycle((f - start) / (50.0f - start), s);
    return blend(walkCycle(0, s), idle(0, s), smoothstep(51.0f, 60.0f, f));
}

Pose special(float f, const MotionStyle& s)
{
    Pose rest = stance(s);
    Pose wind = rest;
    for (int side : {-1, 1}) arm(wind, side, {-30, 0, -40}, {60, 0, 0});
    wind[SPINE].x = 8;
    wind[CHEST].y = 12;
    wind.shift.z += 0.03f;
    Pose thrust = rest;
    for (int side : {-1, 1}) arm(thrust, side, {82, 0, 12}, {4, 0, 0}, {-20, 0, 0});
    thrust[SPINE].x = -12;
    thrust[HEAD].x = -6;
    legs(thrust, 10, -14, 8);
    thrust.shift.z -= 0.06f;
    // Almost a copy of the thrust: only the chest pitches by 4 degrees, so frames 14 to 28 drift
    // slightly instead of freezing.
    Pose hold = thrust;
    hold[CHEST].x = 4;
    PoseTrack track;
    track.key(0, rest).key(8, wind).key(14, thrust).key(28, hold).key(40, rest);
    return track.at(f);
}

Pose strikes(float f, const MotionStyle& s)
{
    const int w = s.strikingSide, o = -w;
    // arm() mirrors only arm joints, so the chest turns need the same flip by hand: a twist of 25
    // becomes -25 for a left-handed striker.
    const Vec3 mirror = w > 0 ? Vec3{1, -1, -1} : Vec3{1, 1, 1};
    Pose rest = stance(s);
    PoseTrack track;
    // First strike: a straight thrust.
    Pose wind1 = rest;
    arm(wind1, w, {-40, 0, -20}, {70, 0, 0});
    wind1[CHEST] = Vec3{0, 25, 0} * mirror;
    Pose hit1 = rest;
    arm(hit1, w, {88, 0, 4}, {4, 0, 0});
    arm(hit1, o, {-20, 0, -20}, {40, 0, 0});
    hit1[CHEST] = Vec3{0, -22, 0} * mirror;
    hit1[SPINE].x = -8;
    legs(hit1, 12, -10, 10);
    hit1.shift.z -= 0.07f;
    // The same pose at 8 and 11 holds the hit for three frames. Each strike begins and ends in the
    // rest pose, so the ranges 0-15, 16-30 and 31-60 do not run into one another.
    track.key(0, rest).key(4, wind1).key(8, hit1).key(11, hit1).key(15, rest);
    // Second: a wide sweep across the body.
    Pose wind2 = rest;
    arm(wind2, w, {60, 70, -70}, {20, 0, 0});
    wind2[CHEST] = Vec3{0, 38, 0} * mirror;
    Pose hit2 = rest;
    arm(hit2, w, {80, -60, -10}, {10, 0, 0});
    arm(hit2, o, {10, 0, -40}, {30, 0, 0});
    hit2[CHEST] = Vec3{0, -38, 0} * mirror;
    hit2[SPINE].x = -6;
    hit2.shift.z -= 0.05f;
    track.key(16, rest).key(19, wind2).key(24, hit2).key(27, hit2).key(30, rest);
    // Third: both arms up and a smash down with a lunge.
    Pose raise = rest;
    for (int side : {-1, 1}) arm(raise, side, {165, 0, -8}, {10, 0, 0});
    raise[SPINE].x = 12;
    raise[HEAD].x = 10;
    raise.shift.y += 0.06f;
    Pose smash = rest;
    for (int side : {-1, 1}) arm(smash, side, {55, 0, 6}, {6, 0, 0});
    smash[SPINE].x = -26;
    smash[HEAD].x = -10;
    legs(smash, 34, -44, 10);
    // Forward is -z, so a negative shift lunges at the opponent; the hits in the damage clip shift
    // the other way.
    smash.shift.z -= 0.14f;
    smash.shift.y -= 0.05f;
    track.key(31, rest).key(38, raise).key(44, smash).key(51, smash).key(60, rest);
    return track.at(f);
}

Pose damage(float f, const MotionStyle& s)
{
    const float end = static_cast<float>(s.knockdownEnd);
    Pose rest = stance(s);
    PoseTrack track;
    // Light: a flinch.
    Pose flinch = rest;
    flinch[SPINE].x = 14;
    flinch[HEAD].x = 16;
    for (int side : {-1, 1}) arm(flinch, side, {24, 0, -24}, {40, 0, 0});
    flinch.shift.z += 0.04f;
    track.key(0, rest).key(3, flinch).key(10, rest);
    // Heavy: thrown back, arms wide, then a hunched recovery.
    Pose thrown = rest;
    thrown[SPINE].x = 26;
    thrown[CHEST].x = 10;
    thrown[HEAD].x = 22;
    for (int side : {-1, 1}) arm(thrown, side, {40, 0, -55}, {30, 0, 0});
    legs(thrown, 18, -30, 8);
    thrown.shift.z += 0.16f;
    thrown.shift.y -= 0.03f;
    Pose hunch = rest;
    hunch[SPINE].x = -16;
    hunch[HEAD].x = -8;
    legs(hunch, 14, -24, 6);
    hunch.shift.z += 0.1f;
    hunch.shift.y -= 0.02f;
    track.key(11, rest).key(16, thrown).key(27, hunch).key(40, rest);
    // Knock-down: blown off the feet, on the back, then up again.
    const float ground = -(0.78f - 0.12f);
    Pose blown = rest;
    blown[HIPS].x = 30;
    blown[SPINE].x = 18;
    blown[HEAD].x = 20;
    for (int side : {-1, 1}) arm(blown, side, {110, 0, -30}, {20, 0, 0});
    legs(blown, 20, -30, 8);
    // The knock-down poses assign the shift outright: each is a full offset from the standing
    // place, not an addition to the pose before.
    blown.shift = {0, 0.06f, 0.28f};
    Pose falling = blown;
    falling[HIPS].x = 72;
    for (int side : {-1, 1}) arm(falling, side, {130, 0, -60}, {10, 0, 0});
    falling.shift = {0, -0.42f, 0.55f};
    Pose lying = rest;
    lying[HIPS].x = 90;
    lying[SPINE].x = 2;
    lying[HEAD].x = -12;
    for (int side : {-1, 1}) arm(lying, side, {20, 0, -80}, {20, 0, 0});
    legs(lying, 6, -8, 10);
    lying.shift = {0, ground, 0.7f};
    Pose still = lying;
    still[HEAD] = {-16, 8, 0};
    Pose sitting = rest;
    sitting[HIPS].x = 0;
    sitting[SPINE].x = -28;
    sitting[HEAD].x = -6;
    legs(sitting, 80, -70, 10);
    for (int side : {-1, 1}) arm(sitting, side, {-20, 0, -30}, {20, 0, 0});
    sitting.shift = {0, -0.5f, 0.5f};
    Pose crouch = rest;
    crouch[SPINE].x = -24;
    legs(crouch, 70, -110, 8);
    for (int side : {-1, 1}) arm(crouch, side, {30, 0, -20}, {40, 0, 0});
    crouch.shift = {0, -0.3f, 0.3f};
    const float span = end - 41.0f;
    // Places the keys as fractions of the time from frame 41 to the end, so a different
    // knockdownEnd stretches the whole fall. With an end of 99 the span is 58, and `lying` comes
    // at about 56.7 and `still` at about 77. The end must lie after 41 for the keys to stay in
    // order.
    const auto at = [&](float k) { return 41.0f + span * k; };
    track.key(41, rest).key(at(0.08f), blown).key(at(0.18f), falling).key(at(0.27f), lying).key(at(0.62f), still);
    track.key(at(0.76f), sitting).key(at(0.88f), crouch).key(end, rest);
    return track.at(f);
}

Pose spell(float f, const MotionStyle& s)
{
    const int w = s.strikingSide, o = -w;
    Pose rest = stance(s);
    Pose gather = rest;
    for (int side : {-1, 1}) arm(gather, side, {70, -45, 10}, {60, 0, 0});
    gather[SPINE].x = -14;
    gather[HEAD].x = -10;
    legs(gather, 24, -40, 6);
    gather.shift.y -= 0.08f;
    Pose rise = rest;
    arm(rise, w, {172, 0, -10}, {6, 0, 0});
    arm(rise, o, {20, 0, -82}, {10, 0, 0});
    rise[SPINE].x = 10;
    rise[HEAD].x = 12;
    rise[HAIR].x = 20;
    rise.shift.y += 0.14f;
    Pose hover = rise;
    hover[CHEST].y = 6;
    hover.shift.y += 0.03f;
    // Copied from `rise`, so the striking arm stays overhead while only the other arm comes down
    // to point ahead.
    Pose point = rise;
    arm(point, o, {88, 0, 0}, {0, 0, 0});
    point[HEAD].x = -4;
    Pose finale = rest;
    for (int side : {-1, 1}) arm(finale, side, {30, 0, -85}, {0, 0, 0});
    finale[SPINE].x = 6;
    finale[HEAD].x = 6;
    finale.shift.y += 0.08f;
    PoseTrack track;
    // This clip does not go back to rest: it ends on `finale` at frame 90, the last frame
    // motionEnd gives it.
    track.key(0, rest).key(12, gather).key(30, rise).key(50, hover).key(62, rise).key(75, point).key(90, finale);
    return track.at(f);
}

// The item turns back against the pitch of the body and the arm that hold it.
Pose levelItem(Pose p, const MotionStyle& s)
{
    const bool left = s.strikingSide > 0;
    // Sums the pitch of the joints from hips to hand and takes back a share of it, leaving 1 -
    // itemLevel. With 0.6, the full thrust of `special` adds up to -12 + 82 + 4 - 20 = 54, so the
    // item turns by -32.4 and keeps 21.6. The arm is chosen by strikingSide, which therefore has
    // to agree with the hand that holds the item in Proportions.
    const float pitch = p[HIPS].x + p[SPINE].x + p[CHEST].x + p[left ? ARM_L : ARM_R].x +
                        p[left ? FOREARM_L : FOREARM_R].x + p[left ? HAND_L : HAND_R].x;
    p[ITEM].x -= s.itemLevel * pitch;
    return p;
}

Pose clipPose(int mesh, float frame, const MotionStyle& style)
{
    switch (mesh) {
    case IDLE: return idle(frame, style);
    case MOVE: return walk(frame, style);
    case ATTACK_A: return special(frame, style);
    case DAMAGE: return damage(frame, style);
    case ATTACK_S: return strikes(frame, style);
    case SPELL: return spell(frame, style);
    // An unknown mesh number gives a motionless stance; motionEnd gives it 90 frames, as for the
    // spell.
    default: return stance(style);
    }
}

}  // namespace

Pose motionPose(int mesh, float frame, const MotionStyle& style)
{
    const Pose pose = clipPose(mesh, frame, style);
    return style.itemLevel > 0.0f ? levelItem(pose, style) : pose;
}

// These ends have to match the last keys of the clips above; a smaller number would cut a clip
// short.
int motionEnd(int mesh, const MotionStyle& style)
{
    switch (mesh) {
    case IDLE: return 60;
    case MOVE: return 60;
    case ATTACK_A: return 40;
    case DAMAGE: return style.knockdownEnd;
    case ATTACK_S: return 60;
    default: return 90;
    }
}

Animation bakeMotion(const Skeleton& skeleton, int mesh, const MotionStyle& style)
{
    Animation animation;
    // Three more ticks than the end frame: a clip ending at 60 gets ticks 0 to 62, and the clamp
    // below makes the last three repeat frame 60.
    animation.ticks = motionEnd(mesh, style) + 3;
    animation.keys.assign(skeleton.bones.size(), {});
    std::vector<std::vector<Mat4>> keys(skeleton.bones.size());
    for (int tick = 0; tick < animation.ticks; ++tick) {
        const float frame = static_cast<float>(std::min(tick, motionEnd(mesh, style)));
        const std::vector<Mat4> locals = poseMatrices(skeleton, motionPose(mesh, frame, style));
        for (std::size_t b = 0; b < locals.size(); ++b) keys[b].push_back(locals[b]);
    }
    // Bones that never leave their frame matrix need no keys.
    for (std::size_t b = 0; b < keys.size(); ++b) {
        bool moves = false;
        for (const Mat4& m : keys[b])
            for (int i = 0; i < 4 && !moves; ++i)
                for (int j = 0; j < 4 && !moves; ++j)
                    if (std::fabs(m.m[i][j] - skeleton.bones[b].local.m[i][j]) > 1e-6f) moves = true;
        // A bone held still but away from its frame matrix also counts as moving and keeps its
        // keys. The others are left with an empty list.
        if (moves) animation.keys[b] = std::move(keys[b]);
    }
    return animation;
}

}  // namespace material
