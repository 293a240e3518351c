/*
 * Finds the face on the other side of each face edge. Vertices are first mapped to
 * representatives, so that faces with separate vertices at one place can still share an edge. Each
 * edge then becomes a key made of its two representatives, sorting puts equal keys side by side,
 * and one pass over the sorted list links the faces in pairs.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/gfxx/mesh.h"

namespace plat::gfxx {

namespace {

constexpr std::uint32_t NO_NEIGHBOUR = 0xffffffffu;

// Comparing bit patterns gives the sort a strict order even for NaN, which comparing floats would
// not. The caller needs only equal keys to end up together, so it does not matter that negative
// values are not sorted by size.
std::uint32_t orderedBits(float value)
{
    if (value == 0.0f) value = 0.0f;  // one key for +0 and -0
    return std::bit_cast<std::uint32_t>(value);
}

// Each vertex's representative: the lowest-numbered vertex at the same place.
std::vector<std::uint32_t> exactRepresentatives(const Mesh& mesh)
{
    const std::uint32_t count = mesh.getNumVertices();
    std::vector<std::array<std::uint32_t, 3>> keys(count);
    for (std::uint32_t v = 0; v < count; ++v) {
        const Vector3 p = mesh.position(v);
        keys[v] = {orderedBits(p.x), orderedBits(p.y), orderedBits(p.z)};
    }
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint32_t> reps(count);
    // The stable sort leaves equal keys in vertex order, so the first of a group is its lowest
    // number and the others copy it along. If vertices 1 and 4 coincide, reps[1] is 1 and reps[4]
    // becomes 1.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool same = i > 0 && keys[order[i]] == keys[order[i - 1]];
        reps[order[i]] = same ? reps[order[i - 1]] : order[i];
    }
    return reps;
}

std::vector<std::uint32_t> nearRepresentatives(const Mesh& mesh, float epsilon)
{
    const std::uint32_t count = mesh.getNumVertices();
    std::vector<Vector3> points(count);
    std::vector<std::uint32_t> reps(count);
    std::vector<std::uint32_t> order;
    for (std::uint32_t v = 0; v < count; ++v) {
        points[v] = mesh.position(v);
        reps[v] = v;
        // A NaN x would break the ordering the sort relies on, so such a vertex is left out and
        // stays its own representative.
        if (!std::isnan(points[v].x)) order.push_back(v);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return points[a].x < points[b].x; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vector3& p = points[order[i]];
        // Walks back through the points sorted by x and stops at the first gap wider than epsilon,
        // since the points before it are at least as far away.
        for (std::size_t j = i; j-- > 0 && p.x - points[order[j]].x <= epsilon;) {
            const Vector3& q = points[order[j]];
            if (std::fabs(p.y - q.y) <= epsilon && std::fabs(p.z - q.z) <= epsilon) {
                reps[order[i]] = std::min(reps[order[i]], reps[order[j]]);
            }
        }
    }
    return reps;
}

struct EdgeEntry {
    std::uint64_t key;
    std::uint32_t face;
    std::uint32_t edge;
};

}  // namespace

Result Mesh::generateAdjacency(float epsilon, std::uint32_t* adjacency) const
{
    if (adjacency == nullptr) return INVALID_CALL;
    // A zero, negative or NaN epsilon takes the exact path.
    const std::vector<std::uint32_t> reps =
        epsilon > 0.0f ? nearRepresentatives(*this, epsilon) : exactRepresentatives(*this);
    const IndexData indices = indexData();

    std::vector<EdgeEntry> edges;
    edges.reserve(std::size_t{faceCount_} * 3);
    for (std::uint32_t face = 0; face < faceCount_; ++face) {
        for (std::uint32_t edge = 0; edge < 3; ++edge) {
            adjacency[face * 3 + edge] = NO_NEIGHBOUR;
            const std::uint32_t a = reps[indices[face * 3 + edge]];
            const std::uint32_t b = reps[indices[face * 3 + (edge + 1) % 3]];
            // An edge whose ends coincide has no length and keeps NO_NEIGHBOUR.
            if (a == b) continue;
            // Smaller end first, so both winding directions give one key: 7-3 and 3-7 both become
            // 3 in the high half and 7 in the low half.
            const std::uint64_t key = (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
            edges.push_back({key, face, edge});
        }
    }
    std::stable_sort(edges.begin(), edges.end(), [](const EdgeEntry& l, const EdgeEntry& r) { return l.key < r.key; });

    // Faces meet pairwise along a shared edge, in face order.
    for (std::size_t i = 0; i + 1 < edges.size();) {
        const EdgeEntry& first = edges[i];
        const EdgeEntry& second = edges[i + 1];
        // A matched pair is used up: if faces 2, 5 and 9 share an edge, 2 and 5 become neighbours
        // and 9 keeps none.
        if (first.key == second.key && first.face != second.face) {
            adjacency[first.face * 3 + first.edge] = second.face;
            adjacency[second.face * 3 + second.edge] = first.face;
            i += 2;
        } else {
            // Moving on by one entry lets the second edge still pair with the one after it.
            ++i;
        }
    }
    return OK;
}

}  // namespace plat::gfxx
