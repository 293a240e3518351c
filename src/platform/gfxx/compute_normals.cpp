/*
 * Rebuilds a mesh's vertex normals in two passes. The first goes over the faces and adds each unit
 * normal, scaled by the corner's angle, to a sum per vertex; the second normalises the sums and
 * writes them into the vertex bytes.
 */
#include "platform/gfxx/compute_normals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfxx/mesh.h"
#include "platform/gfxx/vertex_copy.h"

namespace plat::gfxx {

namespace {

Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vector3 cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float length(const Vector3& v) { return std::sqrt(dot(v, v)); }

float angleBetween(const Vector3& a, const Vector3& b)
{
    const float lengths = length(a) * length(b);
    // An edge without length has no angle; written negated so that NaN is caught too.
    if (!(lengths > 0.0f)) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(a, b) / lengths, -1.0f, 1.0f));
}

}  // namespace

Result computeNormals(Mesh* mesh, const std::uint32_t* /*adjacency*/)
{
    if (mesh == nullptr || mesh->layout().normal == VertexLayout::NONE) return INVALID_CALL;
    std::vector<Vector3> sums(mesh->getNumVertices());
    const IndexData indices = mesh->indexData();
    for (std::uint32_t face = 0; face < mesh->getNumFaces(); ++face) {
        const std::uint32_t corner[3] = {indices[face * 3], indices[face * 3 + 1], indices[face * 3 + 2]};
        const Vector3 p[3] = {mesh->position(corner[0]), mesh->position(corner[1]), mesh->position(corner[2])};
        const Vector3 n = cross(p[1] - p[0], p[2] - p[0]);
        const float area = length(n);
        // A face without area has no direction, and the division below would be by 0.
        if (!(area > 0.0f)) continue;
        for (int k = 0; k < 3; ++k) {
            // area is the length of n, so dividing by it leaves a unit normal and large faces
            // count no more than small ones. A right-angled triangle with equal legs weighs pi/2,
            // pi/4 and pi/4 at its corners.
            const float weight = angleBetween(p[(k + 1) % 3] - p[k], p[(k + 2) % 3] - p[k]) / area;
            Vector3& sum = sums[corner[k]];
            sum = {sum.x + n.x * weight, sum.y + n.y * weight, sum.z + n.z * weight};
        }
    }
    const std::uint32_t normalAt = mesh->layout().normal;
    for (std::uint32_t v = 0; v < mesh->getNumVertices(); ++v) {
        const float l = length(sums[v]);
        // Normals of opposing faces can cancel out, which also ends in a zero normal.
        const Vector3 n = l > 0.0f ? Vector3{sums[v].x / l, sums[v].y / l, sums[v].z / l} : Vector3{};
        writeVector3(mesh->vertex(v) + normalAt, n);
    }
    return OK;
}

}  // namespace plat::gfxx
