/*
 * Builds an animation controller from parsed animation data and a frame tree. The tree's matrices
 * are registered as outputs first; then each parsed set becomes a keyframed set, receives its keys
 * and is registered with the controller. Frame names link the two sides, as both outputs and
 * animations are keyed by them. A failure in any set abandons the whole controller.
 */
#include "platform/gfxx/xfile/animation_builder.h"

#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/animation_set.h"
#include "platform/gfxx/frame.h"
#include "platform/gfxx/model_math.h"

namespace plat::gfxx::xfile {

namespace {

// Walks siblings in the loop and children by recursion. The controller receives the address of the
// frame's own matrix. An unnamed frame is not registered, but its children are still visited.
void registerOutputs(Frame* frame, AnimationController& controller)
{
    for (; frame != nullptr; frame = frame->pFrameSibling) {
        if (frame->Name != nullptr) controller.registerAnimationOutput(frame->Name, &frame->TransformationMatrix);
        registerOutputs(frame->pFrameFirstChild, controller);
    }
}

Result addAnimation(const ParsedAnimation& parsed, Frame* root, AnimationSet& set)
{
    // Working copies, because matrix keys may replace them and empty channels are filled in below.
    std::vector<KeyVector3> scale = parsed.scale;
    std::vector<KeyQuaternion> rotation = parsed.rotation;
    std::vector<KeyVector3> translation = parsed.translation;
    if (!parsed.matrices.empty()) {
        scale.clear();
        rotation.clear();
        translation.clear();
        for (const auto& [time, matrix] : parsed.matrices) {
            Vector3 s, t;
            Quaternion r;
            decompose(matrix, &s, &r, &t);
            // Each matrix key yields one key in all three channels at the same time, so their
            // counts stay equal.
            scale.push_back({time, s});
            rotation.push_back({time, r});
            translation.push_back({time, t});
        }
    }
    Vector3 restScale{1.0f, 1.0f, 1.0f}, restTranslation;
    Quaternion restRotation;
    // When no frame has the target's name, the rest values stay at unit scale and the defaults.
    if (const Frame* frame = frameFind(root, parsed.target.c_str())) {
        decompose(frame->TransformationMatrix, &restScale, &restRotation, &restTranslation);
    }
    // A single key at time 0 keeps the channel constant and ensures that every key array passed on
    // has an entry.
    if (scale.empty()) scale.push_back({0.0, restScale});
    if (rotation.empty()) rotation.push_back({0.0, restRotation});
    if (translation.empty()) translation.push_back({0.0, restTranslation});
    return set.registerAnimationSRTKeys(parsed.target.c_str(), static_cast<std::uint32_t>(scale.size()),
                                        static_cast<std::uint32_t>(rotation.size()),
                                        static_cast<std::uint32_t>(translation.size()), scale.data(), rotation.data(),
                                        translation.data(), nullptr);
}

Result addSet(const ParsedAnimationSet& parsed, double ticksPerSecond, Frame* root, AnimationController& controller)
{
    AnimationSet* set = nullptr;
    Result result = createKeyframedAnimationSet(parsed.name.c_str(), ticksPerSecond, &set);
    if (failed(result)) return result;
    for (const ParsedAnimation& animation : parsed.animations) {
        if (animation.target.empty()) continue;
        result = addAnimation(animation, root, *set);
        if (failed(result)) break;
    }
    if (succeeded(result)) result = controller.registerAnimationSet(set);
    // The count is 1 only just after the first set has been registered, so later sets leave track
    // 0 alone.
    if (succeeded(result) && controller.getNumAnimationSets() == 1) result = controller.setTrackAnimationSet(0, set);
    // Gives up the reference obtained at creation, on success and failure alike.
    set->release();
    return result;
}

}  // namespace

Result buildAnimationController(const ParsedDocument& document, Frame* root, AnimationController** controller)
{
    *controller = nullptr;
    AnimationController* made = nullptr;
    Result result = createAnimationController(&made);
    if (failed(result)) return result;
    registerOutputs(root, *made);
    for (const ParsedAnimationSet& set : document.animationSets) {
        result = addSet(set, document.ticksPerSecond, root, *made);
        if (failed(result)) {
            // Releases the partly built controller; the caller's pointer is still null at this
            // point.
            made->release();
            return result;
        }
    }
    *controller = made;
    return OK;
}

}  // namespace plat::gfxx::xfile
