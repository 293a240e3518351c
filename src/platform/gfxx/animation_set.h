#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfxx/math_types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

// Key times are in ticks of the set.
struct KeyVector3 {
    double Time = 0.0;
    Vector3 Value;
};

struct KeyQuaternion {
    double Time = 0.0;
    Quaternion Value;
};

// A keyframed animation: per animated frame (by name) scale, rotation and
// translation keys. Between keys scale and translation are interpolated
// linearly and rotation spherically; before the first key and after the
// last one the nearest key holds. A channel without keys stays at identity.
class AnimationSet final : public RefCounted {
public:
    const char* getName() const { return name_.c_str(); }
    double getSourceTicksPerSecond() const { return ticksPerSecond_; }
    // Seconds up to the last key of any animation.
    double getPeriod() const { return lastTick_ / ticksPerSecond_; }
    // A track position (seconds) brought into [0, period): the set loops.
    double getPeriodicPosition(double position) const;

    std::uint32_t getNumAnimations() const { return static_cast<std::uint32_t>(animations_.size()); }
    Result getAnimationNameByIndex(std::uint32_t index, const char** name) const;

    // Keys may come in any order; they are kept sorted by time. Times must
    // be finite.
    Result registerAnimationSRTKeys(const char* name, std::uint32_t numScaleKeys, std::uint32_t numRotationKeys,
                                    std::uint32_t numTranslationKeys, const KeyVector3* scaleKeys,
                                    const KeyQuaternion* rotationKeys, const KeyVector3* translationKeys,
                                    std::uint32_t* animationIndex);

    // The animation's pose at a periodic position in seconds.
    Result getSRT(double periodicPosition, std::uint32_t animation, Vector3* scale, Quaternion* rotation,
                  Vector3* translation) const;

private:
    AnimationSet(const char* name, double ticksPerSecond) : name_(name), ticksPerSecond_(ticksPerSecond) {}
    ~AnimationSet() override = default;

    struct Animation {
        std::string name;
        std::vector<KeyVector3> scale;
        std::vector<KeyQuaternion> rotation;
        std::vector<KeyVector3> translation;
    };
    std::string name_;
    double ticksPerSecond_;
    double lastTick_ = 0.0;
    std::vector<Animation> animations_;

    friend Result createKeyframedAnimationSet(const char* name, double ticksPerSecond, AnimationSet** set);
};

// INVALID_CALL unless ticksPerSecond is positive and finite.
Result createKeyframedAnimationSet(const char* name, double ticksPerSecond, AnimationSet** set);

}  // namespace plat::gfxx
