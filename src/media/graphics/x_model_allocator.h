#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/util/pointer_array.h"
#include "platform/gfx/device.h"
#include "platform/gfxx/frame.h"

// The hierarchy loader's callbacks for an XModel: frames and meshes become
// ModelFrames and ModelMeshContainers, and each mesh's texture list goes
// into the model's texture set at the mesh's place in the file.
class XModelAllocator : public plat::gfxx::AllocateHierarchy {
public:
    // The textures are external when the model's set already exists.
    int setup(plat::gfx::Device* target, std::unique_ptr<PointerArray>* modelTextureLists,
              const std::string& modelFolder);
    void resetContainerCount() { containerCount = 0; }
    void release();

    plat::Result createFrame(const char* name, plat::gfxx::Frame** newFrame) override;
    plat::Result createMeshContainer(const char* name, const plat::gfxx::MeshDataRecord* meshData,
                                     const plat::gfxx::ExtendedMaterial* materials,
                                     const plat::gfxx::EffectInstance* effectInstances, std::uint32_t numMaterials,
                                     const std::uint32_t* adjacency, plat::gfxx::SkinInfo* skinInfo,
                                     plat::gfxx::MeshContainer** newMeshContainer) override;
    plat::Result destroyFrame(plat::gfxx::Frame* frameToFree) override;
    plat::Result destroyMeshContainer(plat::gfxx::MeshContainer* meshContainerToFree) override;

    plat::gfx::Device* device = nullptr;
    // Drive and directory of the model file, with the trailing separator.
    std::string folder;
    std::uint8_t externalTextures = 0;
    // Containers made in this load; entries below it of the model's set are
    // the model's own lists.
    std::uint32_t containerCount = 0;
    std::unique_ptr<PointerArray>* textureLists = nullptr;
};
