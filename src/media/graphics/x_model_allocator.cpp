/*
 * Answers the hierarchy loader's requests with ModelFrames and ModelMeshContainers and enters each
 * mesh's texture list in the model's array. setup has to run before a load, since building a
 * container uses its device, folder and texture mode. containerCount is the index for the next
 * mesh and, after the load, the number of lists the model owns, so it goes back to 0 before each
 * load.
 */
#include "media/graphics/x_model_allocator.h"

#include "media/graphics/model_frame.h"
#include "media/graphics/model_mesh_container.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_set.h"

int XModelAllocator::setup(plat::gfx::Device* target, std::unique_ptr<PointerArray>* modelTextureLists,
                           const std::string& modelFolder)
{
    device = target;
    // Keeps the address of the model's pointer, not of the array, so that placeTextureList can
    // make or replace the array for the model.
    textureLists = modelTextureLists;
    externalTextures = modelTextureLists != nullptr && *modelTextureLists != nullptr ? 1 : 0;
    folder = modelFolder;
    return 0;
}

void XModelAllocator::release()
{
    folder.clear();
    folder.shrink_to_fit();
}

plat::Result XModelAllocator::createFrame(const char* name, plat::gfxx::Frame** newFrame)
{
    *newFrame = ModelFrame::create(name);
    return *newFrame != nullptr ? plat::OK : plat::OUT_OF_MEMORY;
}

plat::Result XModelAllocator::createMeshContainer(const char* name, const plat::gfxx::MeshDataRecord* meshData,
                                                  const plat::gfxx::ExtendedMaterial* materials,
                                                  const plat::gfxx::EffectInstance*, std::uint32_t numMaterials,
                                                  const std::uint32_t* adjacency, plat::gfxx::SkinInfo* skinInfo,
                                                  plat::gfxx::MeshContainer** newMeshContainer)
{
    *newMeshContainer = nullptr;
    ModelMeshContainer* container = ModelMeshContainer::build(name, meshData, materials, numMaterials, skinInfo,
                                                              adjacency, device, externalTextures, folder);
    if (container == nullptr) return plat::OUT_OF_MEMORY;

    // Meshes are numbered in the order of these calls. The count moves on only after the list is
    // placed, so a failed mesh uses up no index.
    const std::uint32_t k = containerCount;
    TextureList* own = container->textures;
    if (externalTextures != 0) {
        // The caller's list k gives its non-null slots; the caller's lists
        // themselves stay untouched.
        if (const TextureList* given = textureListAt(textureLists->get(), k)) {
            // Bounded by both counts: 5 given slots for a mesh with 3 materials fill slots 0 to 2.
            for (std::uint32_t j = 0; j < given->count && j < own->count; ++j)
                if (given->slots[j] != nullptr) own->slots[j] = given->slots[j];
        }
    }
    // A file with more meshes than the given set has lists grows the set,
    // so every container's list has its place.
    if (!placeTextureList(*textureLists, k, own)) {
        // The list did not reach the model's array, so releaseTextureLists would not find it. Its
        // textures are deleted only when they are not the caller's.
        deleteTextureList(own, externalTextures == 0);
        container->destroy();
        delete container;
        return plat::OUT_OF_MEMORY;
    }
    containerCount = k + 1;
    *newMeshContainer = container;
    return plat::OK;
}

plat::Result XModelAllocator::destroyFrame(plat::gfxx::Frame* frameToFree)
{
    auto* frame = static_cast<ModelFrame*>(frameToFree);
    frame->destroyTree();
    delete frame;
    return plat::OK;
}

plat::Result XModelAllocator::destroyMeshContainer(plat::gfxx::MeshContainer* meshContainerToFree)
{
    // The entry for this container's texture list stays in the model's array, and
    // releaseTextureLists frees the list from there.
    auto* container = static_cast<ModelMeshContainer*>(meshContainerToFree);
    container->destroy();
    delete container;
    return plat::OK;
}
