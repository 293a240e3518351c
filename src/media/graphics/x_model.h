#pragma once

#include <cstdint>
#include <memory>

#include "media/util/pointer_array.h"
#include "platform/gfx/device.h"

namespace plat::gfxx { class AnimationController; }

class ClipRangeTable;
class ModelFrame;
class XModelAllocator;

// A skinned, animated model from a .x file: its frames, its meshes made
// ready to draw, the textures of every mesh material and the file's
// animation, played clip by clip when the model has a ClipRangeTable.
//
// Textures: without a texture set the model loads the files its materials
// name, from the model file's folder, and owns them. With a set (a
// PointerArray of TextureList pointers, entry k for the k-th mesh of the
// file, slot j for material j) the model copies the pointers into lists of
// its own; the set and its textures stay the caller's, and only
// replaceTextures changes what the model draws with afterwards.
class XModel {
public:
    explicit XModel(plat::gfx::Device* target);
    ~XModel() { release(); }
    XModel(const XModel&) = delete;
    XModel& operator=(const XModel&) = delete;

    // -1 for a null device; otherwise releases what the model holds.
    int init(plat::gfx::Device* target);
    // 0; -1 without a device; -2 when the file does not load, which leaves
    // the model empty. A new load releases the old content first.
    int load(const char* path, const PointerArray* textureSet, ClipRangeTable* clips);
    // Draws at the world matrix (0, or -1 without a device); with
    // updateFrames the frames take the animation's pose first.
    int draw(const plat::gfx::Matrix& world, std::uint8_t updateFrames);
    // The same after one step of the clip rule.
    int drawAnimated(const plat::gfx::Matrix& world, std::uint8_t updateFrames);
    std::uint8_t usesExternalTextures() const { return externalTextures; }
    // Each non-null slot of the set replaces the model's texture of that
    // mesh and material; -2 for a model with its own textures, -1 for a null
    // set.
    int replaceTextures(const PointerArray* textureSet);
    void reset();
    void release();

    // Time control of the file's animation; without an animation every one
    // does nothing (-1; getTime 0.0).
    void advanceTime(double seconds);
    void setTimeStep(double seconds) { timeStep = seconds; }
    int resetTime();
    int setTrackPosition(std::uint32_t track, double position);
    double getTime() const;
    // Global time and track 0 both at `start`, the frames posed there.
    int restart(double start);

    plat::gfx::Device* device = nullptr;
    XModelAllocator* allocator = nullptr;
    ModelFrame* rootFrame = nullptr;
    plat::gfxx::AnimationController* controller = nullptr;
    double timeStep = 0.0;
    std::uint8_t externalTextures = 0;
    std::unique_ptr<PointerArray> textureLists;
    ClipRangeTable* clipTable = nullptr;

private:
    int render(const plat::gfx::Matrix& world, std::uint8_t updateFrames, bool animate);
    void applyClipRule();
    void releaseTextureLists();
};
