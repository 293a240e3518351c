/*
 * Loads a model hierarchy from a .x file, draws it and frees it again. A load starts from an
 * emptied model, gives the allocator the device, the texture lists and the file's folder, and lets
 * the hierarchy loader build frames and meshes through it. Drawing sets the world matrix, steps
 * the clip rule if asked, updates the frame matrices and then draws the tree. The allocator's
 * container count separates the model's own texture lists from the caller's.
 */
#include "media/graphics/x_model.h"

#include <algorithm>
#include <new>

#include "media/graphics/blend_state.h"
#include "media/graphics/light.h"
#include "media/graphics/model_frame.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_set.h"
#include "media/graphics/x_model_allocator.h"
#include "platform/crt/split_path.h"
#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/hierarchy_loader.h"
#include "platform/gfxx/mesh.h"

XModel::XModel(plat::gfx::Device* target)
{
    reset();
    init(target);
}

void XModel::reset()
{
    // Drops the raw pointers without freeing what they point to, so release has to free first and
    // call this last.
    device = nullptr;
    allocator = nullptr;
    rootFrame = nullptr;
    controller = nullptr;
    timeStep = 0.0;
    externalTextures = 0;
    textureLists = nullptr;
    clipTable = nullptr;
    // Forgets what lights and blend states sent last.
    const Light light;
    const BlendState blend;
}

int XModel::init(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    release();
    device = target;
    allocator = new (std::nothrow) XModelAllocator();
    return 0;
}

void XModel::release()
{
    if (controller != nullptr) controller->release();
    // Has to come before the allocator is deleted, because its containerCount tells how many lists
    // are the model's.
    releaseTextureLists();
    if (allocator != nullptr) allocator->release();
    delete allocator;
    if (rootFrame != nullptr) {
        rootFrame->destroyTree();
        delete rootFrame;
    }
    reset();
}

// The lists the model made are freed, with the textures it loaded itself;
// an entry still holding a caller's list (the given set had more lists than
// the file has meshes) is the caller's.
void XModel::releaseTextureLists()
{
    if (textureLists == nullptr) return;
    std::uint32_t own = textureLists->count;
    // A given set of 5 lists and a file of 3 meshes make this 3, so entries 3 and 4 are left
    // alone.
    if (externalTextures != 0) own = std::min(own, allocator != nullptr ? allocator->containerCount : 0);
    for (std::uint32_t i = 0; i < own; ++i) deleteTextureList(textureListAt(textureLists.get(), i), externalTextures == 0);
    textureLists = nullptr;
}

int XModel::load(const char* path, const PointerArray* textureSet, ClipRangeTable* clips)
{
    if (device == nullptr) return -1;
    // Empties the model and makes a fresh allocator. The device survives because init holds it as
    // a parameter while release clears the field.
    init(device);
    if (allocator == nullptr || path == nullptr) return -2;
    const plat::crt::SplitPath parts = plat::crt::splitPath(path);

    externalTextures = textureSet != nullptr ? 1 : 0;
    if (textureSet != nullptr) {
        // The model fills an array of its own, so placing its lists there does not write to the
        // caller's set.
        textureLists.reset(new (std::nothrow) PointerArray());
        if (textureLists == nullptr) return -2;
        textureLists->allocate(textureSet->count);
        for (std::uint32_t i = 0; i < textureLists->count; ++i) textureLists->items[i] = textureSet->items[i];
    }
    // Must follow the copying above: setup treats the textures as external when the array already
    // exists.
    allocator->setup(device, &textureLists, parts.drive + parts.dir);
    allocator->resetContainerCount();

    plat::gfxx::Frame* root = nullptr;
    const plat::Result loaded = plat::gfxx::loadMeshHierarchyFromX(path, plat::gfxx::D3DXMESH_MANAGED, device,
                                                                   allocator, nullptr, &root, &controller);
    if (plat::failed(loaded)) return -2;
    clipTable = clips;
    // The loader makes its frames through the allocator, whose createFrame yields ModelFrames, so
    // the cast holds.
    rootFrame = static_cast<ModelFrame*>(root);
    rootFrame->linkTree(rootFrame);
    return 0;
}

int XModel::draw(const plat::gfx::Matrix& world, std::uint8_t updateFrames) { return render(world, updateFrames, false); }

int XModel::drawAnimated(const plat::gfx::Matrix& world, std::uint8_t updateFrames)
{
    return render(world, updateFrames, true);
}

int XModel::render(const plat::gfx::Matrix& world, std::uint8_t updateFrames, bool animate)
{
    if (device == nullptr) return -1;
    device->setTransform(plat::gfx::D3DTS_WORLD, &world);
    // Comes before the matrix update so that this draw shows the pose of the new time.
    if (animate) applyClipRule();
    // Without an animation the frames keep their combined matrices.
    if (updateFrames != 0 && controller != nullptr && rootFrame != nullptr) rootFrame->updateMatrices(&world);
    if (rootFrame != nullptr) rootFrame->drawAll();
    return 0;
}

int XModel::replaceTextures(const PointerArray* textureSet)
{
    // Overwriting a slot here would lose the pointer through which the model deletes its own
    // texture.
    if (externalTextures == 0) return -2;
    if (textureSet == nullptr) return -1;
    // Only the model's own lists: the entries past them are the caller's.
    const std::uint32_t own = allocator != nullptr ? allocator->containerCount : 0;
    for (std::uint32_t i = 0; i < own; ++i) {
        TextureList* mine = textureListAt(textureLists.get(), i);
        const TextureList* given = textureListAt(textureSet, i);
        if (mine == nullptr || given == nullptr) continue;
        // The shorter list sets the limit: with 4 slots here and 2 given, slots 2 and 3 keep their
        // textures.
        for (std::uint32_t j = 0; j < mine->count && j < given->count; ++j)
            if (given->slots[j] != nullptr) mine->slots[j] = given->slots[j];
    }
    return 0;
}
