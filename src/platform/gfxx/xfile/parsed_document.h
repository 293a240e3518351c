#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfxx/animation_set.h"
#include "platform/gfxx/material.h"
#include "platform/gfxx/math_types.h"

// What the reader takes from a model file, checked and in file order,
// before any mesh or frame is made.
namespace plat::gfxx::xfile {

struct ParsedMaterial {
    Material material;
    bool textured = false;
    std::string textureFilename;
};

struct ParsedSkinWeights {
    std::string boneName;
    std::vector<std::uint32_t> vertices;  // indices of the file's vertices
    std::vector<float> weights;
    Matrix offset;
};

struct ParsedMesh {
    std::string name;
    bool named = false;
    std::vector<Vector3> positions;
    // Polygons: faceSizes[f] corners each, their vertex indices in order.
    std::vector<std::uint32_t> faceSizes;
    std::vector<std::uint32_t> faceVertices;
    bool hasNormals = false;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> faceNormals;  // per corner, like faceVertices
    bool hasTexCoords = false;
    std::vector<float> texCoords;  // u, v per vertex
    std::vector<ParsedMaterial> materials;
    std::vector<std::uint32_t> faceMaterials;  // per polygon; empty without a material list
    std::vector<ParsedSkinWeights> skinWeights;
};

// A child of a frame or of the file's top level.
struct NodeRef {
    enum class Kind { Frame, Mesh } kind;
    std::uint32_t index;  // into frames or meshes
};

struct ParsedFrame {
    std::string name;
    bool named = false;
    Matrix transform = Matrix::identity();
    std::vector<NodeRef> children;
};

struct ParsedAnimation {
    std::string target;  // the frame it moves; empty when it names none
    std::vector<KeyVector3> scale;
    std::vector<KeyQuaternion> rotation;
    std::vector<KeyVector3> translation;
    std::vector<std::pair<double, Matrix>> matrices;
};

struct ParsedAnimationSet {
    std::string name;
    std::vector<ParsedAnimation> animations;
};

inline constexpr std::uint32_t DEFAULT_TICKS_PER_SECOND = 4800;

struct ParsedDocument {
    std::vector<ParsedFrame> frames;
    std::vector<ParsedMesh> meshes;
    std::vector<NodeRef> topLevel;
    std::vector<ParsedAnimationSet> animationSets;
    std::uint32_t ticksPerSecond = DEFAULT_TICKS_PER_SECOND;
};

}  // namespace plat::gfxx::xfile
