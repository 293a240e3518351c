#pragma once

#include <cstdint>
#include <span>

#include "platform/gfx/types.h"

namespace plat::gfx {

class Texture;
struct DeviceState;
struct FvfLayout;

// One vertex as drawing sees it, whatever its format was.
struct DrawVertex {
    Vector3 position;
    Vector3 normal;
    Color diffuse = 0xFFFFFFFF;
    float u = 0;
    float v = 0;
};

struct StageSetup {
    std::uint32_t colorOp = 0, colorArg1 = 0, colorArg2 = 0;
    std::uint32_t alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    bool operator==(const StageSetup&) const = default;
};

struct SamplerSetup {
    std::uint32_t magFilter = 0, minFilter = 0;
    std::uint32_t addressU = 0, addressV = 0;
    Color borderColor = 0;
    bool operator==(const SamplerSetup&) const = default;
};

// The state that decides how one draw looks, gathered at the draw from
// everything the device was told.
struct DrawState {
    // The utility library's 2D quads: positions are back-buffer pixels and
    // the viewport only clips.
    bool screenSpace = false;

    Matrix world;
    Matrix view;
    Matrix projection;
    // The vertex blend was done before drawing: positions and normals are
    // already in world space.
    bool blendedOnCpu = false;
    std::uint32_t vertexBlend = 0;
    bool indexedVertexBlend = false;
    std::uint32_t fvf = 0;
    bool hasNormals = false;
    bool hasDiffuse = false;

    bool lighting = false;
    Color ambient = 0;
    bool light0Enabled = false;
    Light light0;
    Material material;
    bool colorVertex = false;
    std::uint32_t diffuseSource = 0, ambientSource = 0, highlightSource = 0, emissiveSource = 0;
    bool normalizeNormals = false;

    const Texture* texture = nullptr;  // stage 0; null reads as white
    StageSetup stage0;
    Color textureFactor = 0;
    SamplerSetup sampler0;

    bool alphaBlend = false;
    std::uint32_t srcBlend = 0, destBlend = 0, blendOp = 0;

    bool fog = false;
    std::uint32_t fogVertexMode = 0, fogTableMode = 0;
    Color fogColor = 0;
    float fogStart = 0, fogEnd = 0;

    std::uint32_t cullMode = 0;
    bool zEnable = false;
    bool zWrite = false;
    std::uint32_t zFunc = 0;
    std::uint32_t colorWriteMask = 0;

    Viewport viewport;
};

struct DrawGeometry {
    std::uint32_t primitiveType = 0;
    std::uint32_t primitiveCount = 0;
    std::span<const DrawVertex> vertices;
    // Into vertices; empty for a draw without indices.
    std::span<const std::uint32_t> indices;
};

DrawState assembleDrawState(const DeviceState& state, const FvfLayout& layout, bool blendedOnCpu);

// A quad of the 2D path: corners in back-buffer pixels, clockwise from the
// top-left, with their texture coordinates.
struct ScreenQuad {
    const Texture* texture = nullptr;
    float x[4] = {};
    float y[4] = {};
    float u[4] = {};
    float v[4] = {};
    Color color = 0xFFFFFFFF;
    bool alphaBlend = true;
};

DrawState screenDrawState(const DeviceState& state, const ScreenQuad& quad, std::uint32_t backBufferWidth,
                          std::uint32_t backBufferHeight);

// Vertices a primitive count needs; 0 for an unknown primitive type.
std::uint64_t verticesForPrimitives(std::uint32_t primitiveType, std::uint32_t primitiveCount);

}  // namespace plat::gfx
