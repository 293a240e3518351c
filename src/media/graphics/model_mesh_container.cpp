/*
 * Builds one drawable mesh from loaded file data and takes it apart again. build copies the
 * materials, takes the mesh or a clone with normals, makes the texture slots, and for a skin
 * converts the mesh into groups of faces that share a bone palette. resolveBones needs the frame
 * tree and links each bone to a frame matrix, which drawing then reads. The container holds its
 * own references to mesh, skin and combination table until destroy.
 */
#include "media/graphics/model_mesh_container.h"

#include <algorithm>
#include <new>

#include "media/graphics/model_frame.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "platform/gfx/fvf.h"
#include "platform/gfxx/buffer.h"
#include "platform/gfxx/compute_normals.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"

namespace {

constexpr std::uint32_t MAX_PALETTE = 256;

}  // namespace

ModelMeshContainer* ModelMeshContainer::build(const char* name, const plat::gfxx::MeshDataRecord* meshData,
                                              const plat::gfxx::ExtendedMaterial* fileMaterials, std::uint32_t count,
                                              plat::gfxx::SkinInfo* skin, const std::uint32_t* adjacency,
                                              plat::gfx::Device* target, std::uint8_t externalTextures,
                                              const std::string& folder)
{
    auto* container = new (std::nothrow) ModelMeshContainer();
    if (container == nullptr) return nullptr;
    container->textures = new (std::nothrow) TextureList();
    if (container->textures == nullptr) {
        delete container;
        return nullptr;
    }
    container->name_ = name != nullptr ? name : "";
    // Name points into name_, so whoever changes name_ must set Name again, as destroy does.
    container->Name = container->name_.c_str();
    // Must precede takeMesh, loadOwnTextures and prepareSkin, which read the device.
    container->device = target;
    if (meshData != nullptr && meshData->Type == plat::gfxx::D3DXMESHTYPE_MESH) container->takeMesh(meshData->pMesh);

    // Without a material list the count is taken as 0, whatever the caller passed, so the list is
    // never read.
    container->materialCount = fileMaterials != nullptr ? count : 0;
    for (std::uint32_t i = 0; i < container->materialCount; ++i) {
        plat::gfx::Material material = fileMaterials[i].MatD3D;
        // Ambient light is then reflected in the diffuse colour, whatever ambient value the record
        // holds.
        material.ambient = material.diffuse;
        container->materials.push_back(material);
    }
    container->textures->create(container->materialCount);
    if (externalTextures == 0) container->loadOwnTextures(fileMaterials, folder);
    if (skin != nullptr) container->prepareSkin(skin, adjacency);
    return container;
}

// Leaves the container with a reference of its own either way: one added to the file's mesh, or
// the one the clone is born with. If cloning fails, mesh stays null and draw does nothing.
void ModelMeshContainer::takeMesh(plat::gfxx::Mesh* fileMesh)
{
    if (fileMesh == nullptr) return;
    if ((fileMesh->getFVF() & plat::gfx::D3DFVF_NORMAL) != 0) {
        fileMesh->addRef();
        mesh = fileMesh;
        return;
    }
    plat::gfxx::Mesh* clone = nullptr;
    fileMesh->cloneMeshFVF(fileMesh->getOptions(), fileMesh->getFVF() | plat::gfx::D3DFVF_NORMAL, device, &clone);
    if (clone != nullptr) plat::gfxx::computeNormals(clone, nullptr);
    mesh = clone;
}

void ModelMeshContainer::loadOwnTextures(const plat::gfxx::ExtendedMaterial* fileMaterials, const std::string& folder)
{
    for (std::uint32_t j = 0; j < textures->count; ++j) {
        const char* file = fileMaterials[j].pTextureFilename;
        // A material that names no file keeps its null slot, so slot numbers still match material
        // numbers.
        if (file == nullptr) continue;
        auto* texture = new (std::nothrow) Texture(device);
        if (texture == nullptr) continue;
        // A file that does not load leaves the texture without image, which
        // draws with texture stage 0 emptied.
        texture->load((folder + file).c_str(), 0, 0, 0, 0, 0);
        textures->slots[j] = texture;
    }
}

void ModelMeshContainer::prepareSkin(plat::gfxx::SkinInfo* skin, const std::uint32_t* adjacency)
{
    skin->addRef();
    skinInfo = skin;
    boneCount = skin->getNumBones();
    // Copied rather than pointed at, because resolveBones overwrites the offset of a bone that has
    // no frame.
    for (std::uint32_t i = 0; i < boneCount; ++i) boneOffsets.push_back(*skin->getBoneOffsetMatrix(i));
    // Null until resolveBones runs; drawSkinned skips such bones.
    boneMatrices.assign(boneCount, nullptr);
    if (mesh == nullptr) return;

    std::uint32_t maxFaceInfluences = 0;
    skin->getMaxFaceInfluences(mesh->indexData(), mesh->getNumFaces(), &maxFaceInfluences);
    plat::gfx::Caps caps;
    if (device != nullptr) device->getDeviceCaps(&caps);
    // Widened to 64 bits so that adding 1 to the largest 32-bit index cannot wrap to 0.
    const std::uint64_t blendMatrices = std::uint64_t{caps.maxVertexBlendMatrixIndex} + 1;
    if (blendMatrices < maxFaceInfluences) {
        softwareSkinning = 1;
        paletteSize = std::min(boneCount, MAX_PALETTE);
    } else {
        softwareSkinning = 0;
        // With a highest index of 255 there are 256 matrices, half of them 128, so a skin of 40
        // bones gets a palette of 40 and one of 200 gets 128. With index 0 the half is 0, which
        // the next line raises to 1.
        paletteSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(blendMatrices / 2, boneCount));
        paletteSize = std::max(paletteSize, 1u);
    }
    // The hardware test above compares a face's influences with all matrices, but the palette is
    // only half of them: 8 matrices pass for a face with 6 influences, yet the palette holds 4.
    // Such a mesh fails here and gets a second try.
    if (convertForBlending(adjacency) || softwareSkinning != 0) return;
    // Half the device's matrices cannot hold the bones of some face: the
    // mesh is blended in software vertex processing with the whole palette.
    softwareSkinning = 1;
    paletteSize = std::min(boneCount, MAX_PALETTE);
    convertForBlending(adjacency);
}

bool ModelMeshContainer::convertForBlending(const std::uint32_t* adjacency)
{
    plat::gfxx::Mesh* converted = nullptr;
    plat::gfxx::Buffer* table = nullptr;
    std::uint32_t influences = 0;
    std::uint32_t combinations = 0;
    const plat::Result result = skinInfo->convertToIndexedBlendedMesh(mesh, 0, paletteSize, adjacency, &influences,
                                                                     &combinations, &table, &converted);
    if (plat::failed(result)) return false;
    // The source mesh is given up only after a successful conversion; a failure returns earlier
    // with mesh and fields untouched, so prepareSkin can try again with another palette size.
    mesh->release();
    mesh = converted;
    maxInfluences = influences;
    boneCombinationCount = combinations;
    boneCombinations = table;
    return true;
}

void ModelMeshContainer::resolveBones(ModelFrame* root)
{
    if (skinInfo == nullptr || root == nullptr) return;
    for (std::uint32_t i = 0; i < boneCount; ++i) {
        if (ModelFrame* frame = root->find(skinInfo->getBoneName(i))) {
            // Stores the address, not the value, so later changes to the frame's matrix reach the
            // next draw without resolving again. The frames must therefore stay alive as long as
            // the mesh is drawn.
            boneMatrices[i] = &frame->combined;
        } else {
            boneOffsets[i] = plat::gfx::Matrix::identity();
            boneMatrices[i] = &root->combined;
        }
    }
}

void ModelMeshContainer::destroy()
{
    if (mesh != nullptr) mesh->release();
    if (skinInfo != nullptr) skinInfo->release();
    if (boneCombinations != nullptr) boneCombinations->release();
    // Nulling the pointers makes a second destroy harmless and makes draw return at once.
    mesh = nullptr;
    skinInfo = nullptr;
    boneCombinations = nullptr;
    boneCombinationCount = 0;
    materials.clear();
    materialCount = 0;
    boneOffsets.clear();
    boneMatrices.clear();
    boneCount = 0;
    name_.clear();
    Name = name_.c_str();
}
