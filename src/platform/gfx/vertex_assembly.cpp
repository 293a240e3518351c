/*
 * Decodes raw vertex bytes into DrawVertex records, using the field offsets in an FvfLayout. When
 * the device's blend state is on, each decoded position and normal is then replaced by a weighted
 * sum over world palette matrices. The normal matrices this needs are worked out on first use and
 * cached in the assembler for the length of one assemble call, so an instance carries scratch
 * state and cannot serve two calls at once.
 */
#include "platform/gfx/vertex_assembly.h"

#include <cstring>

#include "platform/gfx/device_state.h"
#include "platform/gfx/fvf.h"
#include "platform/gfx/matrix_ops.h"

namespace plat::gfx {

namespace {

// Goes through memcpy because a field can sit at any byte address, where a cast and direct load
// would break alignment and aliasing rules.
template <typename T>
T read(const std::uint8_t* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

Vector3 readVector(const std::uint8_t* at)
{
    return Vector3{read<float>(at), read<float>(at + 4), read<float>(at + 8)};
}

// Weights the blend uses: 0 for one matrix with weight 1.
std::uint32_t blendWeights(std::uint32_t vertexBlend) { return vertexBlend == D3DVBF_0WEIGHTS ? 0 : vertexBlend; }

}  // namespace

bool VertexAssembler::blendActive(const DeviceState& s)
{
    const std::uint32_t vb = s.renderState(D3DRS_VERTEXBLEND);
    // Every other value of the state counts as no blend. This also keeps the weight count in
    // assemble at 3 or less, which its four palette indices rely on.
    return vb == D3DVBF_1WEIGHTS || vb == D3DVBF_2WEIGHTS || vb == D3DVBF_3WEIGHTS || vb == D3DVBF_0WEIGHTS;
}

const Matrix& VertexAssembler::paletteNormalMatrix(const DeviceState& s, std::uint32_t index)
{
    // The flags hold only for the palette of the current assemble call, so a matrix shared by many
    // vertices is derived once.
    if (!normalMatrixReady_[index]) {
        normalMatrices_[index] = normalMatrix(s.worldPalette[index]);
        normalMatrixReady_[index] = true;
    }
    return normalMatrices_[index];
}

void VertexAssembler::assemble(const DeviceState& s, const FvfLayout& layout, const std::uint8_t* stream,
                               std::uint32_t stride, std::uint32_t first, std::uint32_t count,
                               std::vector<DrawVertex>& out)
{
    out.resize(count);
    const bool blend = blendActive(s);
    const std::uint32_t weights = blendWeights(s.renderState(D3DRS_VERTEXBLEND));
    const bool indexed = s.renderState(D3DRS_INDEXEDVERTEXBLENDENABLE) != 0 && layout.hasIndices;
    // The palette may have changed since the last call, and matrices cached from it would bend
    // normals the wrong way.
    normalMatrixReady_.fill(false);

    for (std::uint32_t i = 0; i < count; ++i) {
        // Widened before the addition and the product, so that with a 64-bit size_t the offset
        // does not wrap at 32 bits.
        const std::uint8_t* v = stream + (std::size_t{first} + i) * stride;
        DrawVertex& d = out[i];
        d.position = readVector(v + layout.position);
        // A negative offset marks an absent field, which gets a default: zero normal, opaque
        // white, zero texture coordinates. The position has no such test and must be in the
        // layout.
        d.normal = layout.normal >= 0 ? readVector(v + layout.normal) : Vector3{};
        d.diffuse = layout.diffuse >= 0 ? read<Color>(v + layout.diffuse) : 0xFFFFFFFF;
        d.u = layout.texCoord0 >= 0 ? read<float>(v + layout.texCoord0) : 0.0f;
        d.v = layout.texCoord0 >= 0 && layout.texCoord0Size >= 2 ? read<float>(v + layout.texCoord0 + 4) : 0.0f;
        if (!blend) continue;

        std::uint8_t paletteIndex[4] = {0, 1, 2, 3};
        // The four one-byte indices take the place of the last beta: with a betaCount of 4 they
        // start 12 bytes after the betas. Without them, matrix j is palette entry j.
        if (indexed) std::memcpy(paletteIndex, v + layout.betas + 4 * (layout.betaCount - 1), 4);
        float remaining = 1.0f;
        Vector3 position;
        Vector3 normal;
        // Runs once more than there are weights, and the last matrix takes what is left of 1.
        // Weights 0.5 and 0.3 leave 0.2 for the third matrix; with no weights the single matrix
        // gets 1.
        for (std::uint32_t j = 0; j <= weights; ++j) {
            float w = remaining;
            if (j < weights) {
                // A weight the layout does not store counts as 0, so its share goes to the last
                // matrix.
                w = j < layout.weightCount ? read<float>(v + layout.betas + 4 * j) : 0.0f;
                remaining -= w;
            }
            const std::uint32_t m = paletteIndex[j];
            const Vector3 p = transformPoint(d.position, s.worldPalette[m]);
            const Vector3 n = transformDirection(d.normal, paletteNormalMatrix(s, m));
            position = Vector3{position.x + w * p.x, position.y + w * p.y, position.z + w * p.z};
            normal = Vector3{normal.x + w * n.x, normal.y + w * n.y, normal.z + w * n.z};
        }
        // Stored only after the loop, since each pass transforms the unblended position and
        // normal.
        d.position = position;
        d.normal = normal;
    }
}

}  // namespace plat::gfx
