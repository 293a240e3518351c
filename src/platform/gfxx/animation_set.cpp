/*
 * Builds looping keyframe sets and samples them. Registration checks and sorts the keys of each
 * channel and extends the set's last tick, which fixes the period. Sampling turns seconds into
 * ticks, finds the two neighbouring keys by binary search and interpolates between them. A running
 * time has to go through getPeriodicPosition first, since getSRT does not loop and holds the end
 * keys outside their range.
 */
#include "platform/gfxx/animation_set.h"

#include <algorithm>
#include <cmath>

#include "platform/gfxx/model_math.h"

namespace plat::gfxx {

namespace {

// A NaN time would break the ordering that the sort and the binary search depend on, and an
// infinite one would spoil the period. An empty range passes, so null keys with a count of 0 are
// accepted.
template <typename Key>
bool finiteTimes(const Key* keys, std::uint32_t count)
{
    return std::all_of(keys, keys + count, [](const Key& k) { return std::isfinite(k.Time); });
}

template <typename Key>
std::vector<Key> sortedKeys(const Key* keys, std::uint32_t count)
{
    std::vector<Key> sorted(keys, keys + count);
    // Stable, so keys with equal times keep the order given, and from that tick on the last of
    // them is the one interpolated from.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
    return sorted;
}

// The keys around `tick` and the fraction of the way from the first to the
// second; both the same key outside the keyed range.
template <typename Key>
void bracket(const std::vector<Key>& keys, double tick, const Key** from, const Key** to, float* fraction)
{
    // Finds the first key later than tick, so the key before it is at or before tick and the
    // divisor below is above 0 even with duplicate times. Keys at 0, 10 and 20 with tick 14 give
    // the keys at 10 and 20 and a fraction of 0.4.
    auto after = std::upper_bound(keys.begin(), keys.end(), tick, [](double t, const Key& k) { return t < k.Time; });
    *fraction = 0.0f;
    // front() and back() need at least one key, so both samplers return early on an empty channel.
    if (after == keys.begin() || after == keys.end()) {
        *from = *to = after == keys.begin() ? &keys.front() : &keys.back();
        return;
    }
    *from = &*(after - 1);
    *to = &*after;
    *fraction = static_cast<float>((tick - (*from)->Time) / ((*to)->Time - (*from)->Time));
}

Vector3 sampleVector(const std::vector<KeyVector3>& keys, double tick, const Vector3& none)
{
    if (keys.empty()) return none;
    const KeyVector3 *from, *to;
    float t;
    bracket(keys, tick, &from, &to, &t);
    return lerp(from->Value, to->Value, t);
}

Quaternion sampleRotation(const std::vector<KeyQuaternion>& keys, double tick)
{
    if (keys.empty()) return Quaternion{};
    const KeyQuaternion *from, *to;
    float t;
    bracket(keys, tick, &from, &to, &t);
    return slerp(from->Value, to->Value, t);
}

}  // namespace

Result createKeyframedAnimationSet(const char* name, double ticksPerSecond, AnimationSet** set)
{
    if (set == nullptr) return INVALID_CALL;
    *set = nullptr;
    // The rate divides in getPeriod, so zero, negative, NaN and infinite rates are refused; the
    // caller's pointer is already null by then.
    if (!(ticksPerSecond > 0.0) || !std::isfinite(ticksPerSecond)) return INVALID_CALL;
    *set = new AnimationSet(name == nullptr ? "" : name, ticksPerSecond);
    return OK;
}

double AnimationSet::getPeriodicPosition(double position) const
{
    const double period = getPeriod();
    // The period is 0 without keys or with none after tick 0, and fmod by 0 would give NaN.
    if (!(period > 0.0)) return 0.0;
    double wrapped = std::fmod(position, period);
    // fmod keeps the sign of the position: with a period of 4, position 9 gives 1, while -1 gives
    // -1 and is lifted to 3.
    if (wrapped < 0.0) wrapped += period;
    return wrapped;
}

Result AnimationSet::getAnimationNameByIndex(std::uint32_t index, const char** name) const
{
    // The name handed out points into the stored animation, and registering another one may move
    // it.
    if (name == nullptr || index >= animations_.size()) return INVALID_CALL;
    *name = animations_[index].name.c_str();
    return OK;
}

Result AnimationSet::registerAnimationSRTKeys(const char* name, std::uint32_t numScaleKeys,
                                              std::uint32_t numRotationKeys, std::uint32_t numTranslationKeys,
                                              const KeyVector3* scaleKeys, const KeyQuaternion* rotationKeys,
                                              const KeyVector3* translationKeys, std::uint32_t* animationIndex)
{
    if (name == nullptr || (numScaleKeys > 0 && scaleKeys == nullptr) ||
        (numRotationKeys > 0 && rotationKeys == nullptr) || (numTranslationKeys > 0 && translationKeys == nullptr)) {
        return INVALID_CALL;
    }
    // All checks come before the first change, so a refused call leaves the set as it was.
    if (!finiteTimes(scaleKeys, numScaleKeys) || !finiteTimes(rotationKeys, numRotationKeys) ||
        !finiteTimes(translationKeys, numTranslationKeys)) {
        return INVALID_CALL;
    }
    Animation animation{name, sortedKeys(scaleKeys, numScaleKeys), sortedKeys(rotationKeys, numRotationKeys),
                        sortedKeys(translationKeys, numTranslationKeys)};
    // Sorted keys have their latest time at the back. All animations share the longest length:
    // last keys at ticks 30 and 48 with 24 ticks per second make a period of 2 seconds.
    if (!animation.scale.empty()) lastTick_ = std::max(lastTick_, animation.scale.back().Time);
    if (!animation.rotation.empty()) lastTick_ = std::max(lastTick_, animation.rotation.back().Time);
    if (!animation.translation.empty()) lastTick_ = std::max(lastTick_, animation.translation.back().Time);
    if (animationIndex != nullptr) *animationIndex = static_cast<std::uint32_t>(animations_.size());
    animations_.push_back(std::move(animation));
    return OK;
}

Result AnimationSet::getSRT(double periodicPosition, std::uint32_t animation, Vector3* scale, Quaternion* rotation,
                            Vector3* translation) const
{
    if (animation >= animations_.size() || scale == nullptr || rotation == nullptr || translation == nullptr) {
        return INVALID_CALL;
    }
    const Animation& a = animations_[animation];
    // Half a second at 24 ticks per second is tick 12.
    const double tick = periodicPosition * ticksPerSecond_;
    *scale = sampleVector(a.scale, tick, {1.0f, 1.0f, 1.0f});
    *rotation = sampleRotation(a.rotation, tick);
    *translation = sampleVector(a.translation, tick, {});
    return OK;
}

}  // namespace plat::gfxx
