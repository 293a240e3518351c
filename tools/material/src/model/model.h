#pragma once

#include <string>
#include <vector>

#include "core/vec.h"
#include "image/color.h"

namespace material {

inline constexpr int NO_BONE = -1;

// A vertex with up to two bone influences (weights sum to 1).
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    int bones[2] = {NO_BONE, NO_BONE};
    float weights[2] = {1.0f, 0.0f};
};

struct Face {
    int v[3] = {0, 0, 0};
    int material = 0;
};

struct MeshMaterial {
    Color diffuse{1, 1, 1, 1};
    std::string texture;  // file name beside the model, may be empty
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    std::vector<MeshMaterial> materials;
};

// A frame of the hierarchy: its parent and its matrix relative to it.
struct Bone {
    std::string name;
    int parent = NO_BONE;
    Mat4 local;
};

struct Skeleton {
    std::vector<Bone> bones;  // parents come before their children

    int add(std::string name, int parent, Vec3 offset);
    int find(const std::string& name) const;
    // Every bone's matrix in model space for the given local matrices.
    std::vector<Mat4> world(const std::vector<Mat4>& locals) const;
    std::vector<Mat4> bindWorld() const;
};

// One matrix per bone per tick, from tick 0 to ticks - 1.
struct Animation {
    int ticks = 0;
    std::vector<std::vector<Mat4>> keys;  // [bone][tick]; empty for a bone that never moves
};

// Everything one .x file holds.
struct Model {
    Skeleton skeleton;
    Mesh mesh;
    std::string meshName;
    bool skinned = false;
    Animation animation;  // ticks 0 when the file has none
};

// Where each vertex is in the given pose (bone matrices in model space).
std::vector<Vec3> posedPositions(const Model& model, const std::vector<Mat4>& boneWorld);

}  // namespace material
