/*
 * Keeps a bone hierarchy as a flat list and moves mesh vertices with it. Local matrices are
 * chained from the root down into model space, and skinning applies each bone's movement away from
 * its bind pose. In every product the left matrix acts first.
 */
#include "model/model.h"

namespace material {

int Skeleton::add(std::string name, int parent, Vec3 offset)
{
    bones.push_back({std::move(name), parent, Mat4::translation(offset)});
    return static_cast<int>(bones.size()) - 1;
}

int Skeleton::find(const std::string& name) const
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return NO_BONE;
}

std::vector<Mat4> Skeleton::world(const std::vector<Mat4>& locals) const
{
    std::vector<Mat4> out(bones.size());
    // One pass is enough because parents come before children, so out[parent] is already filled; a
    // child stored ahead of its parent would read a default matrix.
    for (std::size_t i = 0; i < bones.size(); ++i)
        out[i] = bones[i].parent == NO_BONE ? locals[i] : locals[i] * out[static_cast<std::size_t>(bones[i].parent)];
    return out;
}

std::vector<Mat4> Skeleton::bindWorld() const
{
    std::vector<Mat4> locals;
    for (const Bone& b : bones) locals.push_back(b.local);
    return world(locals);
}

std::vector<Vec3> posedPositions(const Model& model, const std::vector<Mat4>& boneWorld)
{
    std::vector<Vec3> out;
    out.reserve(model.mesh.vertices.size());
    if (!model.skinned) {
        for (const Vertex& v : model.mesh.vertices) out.push_back(v.position);
        return out;
    }
    const std::vector<Mat4> bind = model.skeleton.bindWorld();
    for (const Vertex& v : model.mesh.vertices) {
        Vec3 p{0, 0, 0};
        for (int k = 0; k < 2; ++k) {
            if (v.bones[k] == NO_BONE) continue;
            const auto b = static_cast<std::size_t>(v.bones[k]);
            // Undoes the bind pose, then applies the new one, so passing bindWorld() as boneWorld
            // leaves the vertex where it was.
            const Mat4 skin = bind[b].rigidInverse() * boneWorld[b];
            p = p + skin.transformPoint(v.position) * v.weights[k];
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace material
