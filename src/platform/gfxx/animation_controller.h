#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfxx/math_types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

class AnimationSet;
class AnimationCallbackHandler;  // no events are keyed; handlers are never called

inline constexpr std::uint32_t D3DXPRIORITY_LOW = 0;

struct TrackDesc {
    std::uint32_t Priority = D3DXPRIORITY_LOW;
    float Weight = 1.0f;
    float Speed = 1.0f;
    double Position = 0.0;  // seconds
    bool Enable = true;
};

// Plays an animation set on its one track at speed 1 and writes each
// animated frame's matrix. The global time and the track position both
// start at 0 and both move by advanceTime; resetTime clears the global time
// only; setTrackPosition moves the track only. Matrices change only in
// advanceTime, which poses every registered output at the new position.
class AnimationController final : public RefCounted {
public:
    // Keeps a reference to the set.
    Result registerAnimationSet(AnimationSet* set);
    // The matrix that animations named `name` drive; the first registration
    // of a name holds. The matrix must outlive the controller.
    Result registerAnimationOutput(const char* name, Matrix* matrix);

    std::uint32_t getNumAnimationSets() const { return static_cast<std::uint32_t>(sets_.size()); }
    // Adds a reference for the caller.
    Result getAnimationSet(std::uint32_t index, AnimationSet** set) const;

    std::uint32_t getMaxNumTracks() const { return 1; }
    // The set must be registered.
    Result setTrackAnimationSet(std::uint32_t track, AnimationSet* set);
    Result getTrackAnimationSet(std::uint32_t track, AnimationSet** set) const;
    Result getTrackDesc(std::uint32_t track, TrackDesc* desc) const;
    Result setTrackPosition(std::uint32_t track, double position);

    Result advanceTime(double timeDelta, AnimationCallbackHandler* callbackHandler);
    Result resetTime();
    double getTime() const { return time_; }

private:
    AnimationController() = default;
    ~AnimationController() override;
    void bindOutputs();

    struct Output {
        std::string name;
        Matrix* matrix;
    };
    std::vector<AnimationSet*> sets_;
    std::vector<Output> outputs_;
    AnimationSet* trackSet_ = nullptr;
    std::vector<Matrix*> bound_;  // per animation of the track's set
    TrackDesc track_;
    double time_ = 0.0;

    friend Result createAnimationController(AnimationController** controller);
};

// A controller with one track and nothing registered.
Result createAnimationController(AnimationController** controller);

}  // namespace plat::gfxx
