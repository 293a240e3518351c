#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfxx/frame.h"

namespace plat::gfxx {
class Buffer;
class Mesh;
}

class ModelFrame;
class TextureList;

// One mesh of an XModel, made ready for drawing when it is built: given
// normals when the file has none, and for a skinned mesh converted for
// indexed vertex blending with a palette the device can hold.
class ModelMeshContainer : public plat::gfxx::MeshContainer {
public:
    // The container with its new TextureList of one null slot per material
    // (own textures: each material's texture file loaded from `folder`);
    // null when it cannot be allocated.
    static ModelMeshContainer* build(const char* name, const plat::gfxx::MeshDataRecord* meshData,
                                     const plat::gfxx::ExtendedMaterial* fileMaterials, std::uint32_t count,
                                     plat::gfxx::SkinInfo* skin, const std::uint32_t* adjacency,
                                     plat::gfx::Device* target, std::uint8_t externalTextures,
                                     const std::string& folder);

    // Points each bone at the combined matrix of the frame of its name. A
    // bone whose name no frame bears keeps the mesh's bind pose: it follows
    // the root frame without its offset.
    void resolveBones(ModelFrame* root);
    void draw();
    // Releases the mesh, skin and bone combinations and frees the rest; the
    // texture list belongs to the model's texture set and stays.
    void destroy();

    plat::gfxx::Mesh* mesh = nullptr;
    std::uint32_t materialCount = 0;
    std::vector<plat::gfx::Material> materials;
    TextureList* textures = nullptr;
    plat::gfxx::SkinInfo* skinInfo = nullptr;
    std::uint32_t boneCount = 0;
    std::vector<plat::gfx::Matrix> boneOffsets;
    std::vector<const plat::gfx::Matrix*> boneMatrices;
    std::uint32_t paletteSize = 0;
    std::uint32_t maxInfluences = 0;
    std::uint32_t boneCombinationCount = 0;
    plat::gfxx::Buffer* boneCombinations = nullptr;
    plat::gfx::Device* device = nullptr;
    std::uint8_t softwareSkinning = 0;

private:
    ModelMeshContainer() = default;

    void takeMesh(plat::gfxx::Mesh* fileMesh);
    void loadOwnTextures(const plat::gfxx::ExtendedMaterial* fileMaterials, const std::string& folder);
    void prepareSkin(plat::gfxx::SkinInfo* skin, const std::uint32_t* adjacency);
    bool convertForBlending(const std::uint32_t* adjacency);
    void drawPlain();
    void drawSkinned();

    std::string name_;
};
