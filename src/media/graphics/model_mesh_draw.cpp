/*
 * Draws a mesh container subset by subset, choosing the path by whether it has a skin. The plain
 * path sends material and texture for each material number. The skinned path switches the device
 * to indexed blending, loads a matrix palette for each bone combination, draws that group, and
 * then switches blending off again. It relies on the conversion done at build time and on the bone
 * matrices that resolveBones linked.
 */
#include <limits>

#include "media/graphics/model_mesh_container.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "platform/gfxx/buffer.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"

namespace {

constexpr std::uint32_t NO_BONE = std::numeric_limits<std::uint32_t>::max();

}  // namespace

void ModelMeshContainer::draw()
{
    if (mesh == nullptr || device == nullptr) return;
    if (skinInfo != nullptr)
        drawSkinned();
    else
        drawPlain();
}

// With the current world matrix, the model's own: frames do not move a mesh
// without skin. An empty texture slot keeps what stage 0 had.
void ModelMeshContainer::drawPlain()
{
    for (std::uint32_t i = 0; i < materialCount; ++i) {
        device->setMaterial(&materials[i]);
        if (const Texture* texture = textures->slot(i)) device->setTexture(0, texture->getTexture());
        mesh->drawSubset(i);
    }
}

// Palette entry 0 is the world matrix and is left as the last bone set it.
void ModelMeshContainer::drawSkinned()
{
    // Null when no conversion succeeded; returning here comes before any device state is changed.
    if (boneCombinations == nullptr) return;
    if (softwareSkinning != 0) device->setSoftwareVertexProcessing(1);
    // The last weight is implied, so 4 influences send 3. One influence needs its own constant,
    // since 1 - 1 = 0 would mean blending disabled.
    device->setRenderState(plat::gfx::D3DRS_VERTEXBLEND,
                           maxInfluences == 1 ? plat::gfx::D3DVBF_0WEIGHTS : maxInfluences - 1);
    if (maxInfluences != 0) device->setRenderState(plat::gfx::D3DRS_INDEXEDVERTEXBLENDENABLE, 1);

    const auto* combinations =
        static_cast<const plat::gfxx::BoneCombination*>(boneCombinations->getBufferPointer());
    for (std::uint32_t c = 0; c < boneCombinationCount; ++c) {
        const plat::gfxx::BoneCombination& combination = combinations[c];
        for (std::uint32_t j = 0; j < paletteSize; ++j) {
            const std::uint32_t bone = combination.BoneId[j];
            // A skipped entry keeps the matrix set there before.
            if (bone == NO_BONE || bone >= boneCount || boneMatrices[bone] == nullptr) continue;
            plat::gfx::Matrix palette;
            // Offset first, then frame: a vertex goes from mesh space into the bone's space and
            // from there to where the frame stands.
            plat::gfxx::matrixMultiply(&palette, &boneOffsets[bone], boneMatrices[bone]);
            device->setTransform(plat::gfx::D3DTS_WORLDMATRIX(j), &palette);
        }
        const std::uint32_t material = combination.AttribId;
        if (material < materialCount) device->setMaterial(&materials[material]);
        if (const Texture* texture = textures->slot(material)) device->setTexture(0, texture->getTexture());
        // The converted mesh numbers its subsets by combination, so this takes c; AttribId still
        // names the original material.
        mesh->drawSubset(c);
    }

    // drawPlain does not set these states itself, so a mesh without skin drawn next depends on
    // this restore.
    device->setRenderState(plat::gfx::D3DRS_INDEXEDVERTEXBLENDENABLE, 0);
    device->setRenderState(plat::gfx::D3DRS_VERTEXBLEND, plat::gfx::D3DVBF_DISABLE);
    if (softwareSkinning != 0) device->setSoftwareVertexProcessing(0);
}
