/*
 * Plays keyframed animation by sampling the track's set and writing a matrix to each registered
 * output whose name matches. Names are resolved to matrix pointers once, whenever an output is
 * added or the track's set changes, so advancing time works by index without comparing strings.
 * The controller holds one reference to each registered set, and the track's pointer borrows from
 * that.
 */
#include "platform/gfxx/animation_controller.h"

#include <algorithm>

#include "platform/gfxx/animation_set.h"
#include "platform/gfxx/model_math.h"

namespace plat::gfxx {

Result createAnimationController(AnimationController** controller)
{
    if (controller == nullptr) return INVALID_CALL;
    *controller = new AnimationController();
    return OK;
}

AnimationController::~AnimationController()
{
    // trackSet_ is not released, because it has no reference of its own and can only point to a
    // set in this list.
    for (AnimationSet* set : sets_) set->release();
}

Result AnimationController::registerAnimationSet(AnimationSet* set)
{
    // Refusing duplicates keeps it to one reference and one release per set.
    if (set == nullptr || std::find(sets_.begin(), sets_.end(), set) != sets_.end()) return INVALID_CALL;
    set->addRef();
    sets_.push_back(set);
    return OK;
}

Result AnimationController::registerAnimationOutput(const char* name, Matrix* matrix)
{
    if (name == nullptr || matrix == nullptr) return INVALID_CALL;
    const bool known = std::any_of(outputs_.begin(), outputs_.end(), [name](const Output& o) { return o.name == name; });
    if (known) return FALSE_OK;
    outputs_.push_back({name, matrix});
    bindOutputs();
    return OK;
}

Result AnimationController::getAnimationSet(std::uint32_t index, AnimationSet** set) const
{
    if (set == nullptr || index >= sets_.size()) return INVALID_CALL;
    *set = sets_[index];
    (*set)->addRef();
    return OK;
}

Result AnimationController::setTrackAnimationSet(std::uint32_t track, AnimationSet* set)
{
    if (track >= getMaxNumTracks()) return INVALID_CALL;
    // Registration is what keeps the borrowed trackSet_ alive. A null set is allowed and clears
    // the track.
    if (set != nullptr && std::find(sets_.begin(), sets_.end(), set) == sets_.end()) return INVALID_CALL;
    trackSet_ = set;
    bindOutputs();
    return OK;
}

Result AnimationController::getTrackAnimationSet(std::uint32_t track, AnimationSet** set) const
{
    if (set == nullptr || track >= getMaxNumTracks()) return INVALID_CALL;
    *set = trackSet_;
    // An empty track is no error: the caller gets a null set, FALSE_OK and no reference to
    // release.
    if (trackSet_ == nullptr) return FALSE_OK;
    trackSet_->addRef();
    return OK;
}

Result AnimationController::getTrackDesc(std::uint32_t track, TrackDesc* desc) const
{
    if (desc == nullptr || track >= getMaxNumTracks()) return INVALID_CALL;
    *desc = track_;
    return OK;
}

Result AnimationController::setTrackPosition(std::uint32_t track, double position)
{
    if (track >= getMaxNumTracks()) return INVALID_CALL;
    track_.Position = position;
    return OK;
}

Result AnimationController::advanceTime(double timeDelta, AnimationCallbackHandler* /*callbackHandler*/)
{
    time_ += timeDelta;
    // Moves before the test below, so time also passes while the track has no set. At speed 1,
    // position 1.5 and a delta of 0.25 give 1.75. The stored position is never wrapped; only the
    // sampled one is.
    track_.Position += timeDelta * track_.Speed;
    if (trackSet_ == nullptr || !track_.Enable) return OK;
    const double at = trackSet_->getPeriodicPosition(track_.Position);
    for (std::uint32_t i = 0; i < bound_.size(); ++i) {
        // No output carries this animation's name, so there is nowhere to write a pose.
        if (bound_[i] == nullptr) continue;
        Vector3 scale, translation;
        Quaternion rotation;
        trackSet_->getSRT(at, i, &scale, &rotation, &translation);
        *bound_[i] = transformationMatrix(scale, rotation, translation);
    }
    return OK;
}

Result AnimationController::resetTime()
{
    time_ = 0.0;
    return OK;
}

void AnimationController::bindOutputs()
{
    // One slot per animation, null until a name matches. The size is taken now, so an animation
    // added to the set afterwards gets its slot only at the next bind.
    bound_.assign(trackSet_ == nullptr ? 0 : trackSet_->getNumAnimations(), nullptr);
    for (std::uint32_t i = 0; i < bound_.size(); ++i) {
        const char* name = nullptr;
        trackSet_->getAnimationNameByIndex(i, &name);
        for (const Output& output : outputs_) {
            if (output.name == name) {
                bound_[i] = output.matrix;
                break;
            }
        }
    }
}

}  // namespace plat::gfxx
