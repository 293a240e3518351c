/*
 * Builds a text .x file from a model. encodeXFile prints the header and then calls writeFrame on
 * bone 0, which recurses so that each child frame is nested inside its parent. The mesh goes into
 * the root frame after the child frames, followed there by its materials and skin weights.
 * Animation keys come last and refer to frames by the bone names printed earlier. All lines pass
 * through one Writer, and computed floats go through formatFloat so that they share one notation.
 */
#include "format/xfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace material {

namespace {

class Writer {
public:
    void line(int indent, const std::string& text)
    {
        // The indent becomes an unsigned count of spaces, so it must not be negative: -1 would ask
        // for an enormous string.
        out_.append(static_cast<std::size_t>(indent), ' ');
        out_ += text;
        out_ += '\n';
    }
    // Moves the text out instead of copying it, so this is the last call made on a writer.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

std::string matrixText(const Mat4& m)
{
    // Sixteen numbers, one row after another, with no closing mark; callers add ";;" to end the
    // matrix.
    std::string s;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // i + j is zero only for the first element, so no comma leads the list.
            if (i + j > 0) s += ',';
            s += formatFloat(m.m[i][j]);
        }
    return s;
}

// Element i of a list of n: "," after every element but the last, which ends
// the list with `last`.
std::string separator(std::size_t i, std::size_t n, const char* last) { return i + 1 < n ? "," : last; }

// Prints one bone and everything below it. Bones that cannot be reached from bone 0 through their
// parent links do not appear, and a loop in the links reachable from it would never end.
void writeFrame(Writer& w, const Model& model, int bone, int indent)
{
    const Bone& b = model.skeleton.bones[static_cast<std::size_t>(bone)];
    w.line(indent, "Frame " + b.name + " {");
    w.line(indent + 1, "FrameTransformMatrix {");
    w.line(indent + 2, matrixText(b.local) + ";;");
    w.line(indent + 1, "}");
    // Children are found by scanning the whole skeleton, so siblings come out in index order and a
    // parent need not precede its children in the list.
    for (std::size_t i = 0; i < model.skeleton.bones.size(); ++i)
        if (model.skeleton.bones[i].parent == bone) writeFrame(w, model, static_cast<int>(i), indent + 1);
    // The recursion passes bone 0 once, at the top, which keeps the mesh from being written again
    // in every frame.
    if (bone == 0) {
        const Mesh& mesh = model.mesh;
        const std::size_t nv = mesh.vertices.size(), nf = mesh.faces.size();
        const int in = indent + 1;
        w.line(in, "Mesh " + model.meshName + " {");
        w.line(in + 1, std::to_string(nv) + ";");
        for (std::size_t i = 0; i < nv; ++i) {
            const Vec3 p = mesh.vertices[i].position;
            // The ";" after z closes the last number and the separator closes the vector, so lines
            // end in ";;" for the last vertex and ";," for the others.
            w.line(in + 1, formatFloat(p.x) + ";" + formatFloat(p.y) + ";" + formatFloat(p.z) + ";" + separator(i, nv, ";"));
        }
        // Shared by the mesh and its normals. The leading 3 is the corner count: a face 0, 1, 2
        // that is not the last prints "3;0,1,2;,".
        const auto faceList = [&](int indentation) {
            w.line(indentation, std::to_string(nf) + ";");
            for (std::size_t i = 0; i < nf; ++i) {
                const Face& f = mesh.faces[i];
                w.line(indentation, "3;" + std::to_string(f.v[0]) + "," + std::to_string(f.v[1]) + "," +
                                        std::to_string(f.v[2]) + ";" + separator(i, nf, ";"));
            }
        };
        faceList(in + 1);

        w.line(in + 1, "MeshNormals {");
        w.line(in + 2, std::to_string(nv) + ";");
        for (std::size_t i = 0; i < nv; ++i) {
            const Vec3 n = mesh.vertices[i].normal;
            w.line(in + 2, formatFloat(n.x) + ";" + formatFloat(n.y) + ";" + formatFloat(n.z) + ";" + separator(i, nv, ";"));
        }
        // There is one normal per vertex in vertex order, so the vertex indices of the faces serve
        // as normal indices too.
        faceList(in + 2);
        w.line(in + 1, "}");

        w.line(in + 1, "MeshTextureCoords {");
        w.line(in + 2, std::to_string(nv) + ";");
        for (std::size_t i = 0; i < nv; ++i) {
            const Vec2 t = mesh.vertices[i].uv;
            w.line(in + 2, formatFloat(t.x) + ";" + formatFloat(t.y) + ";" + separator(i, nv, ";"));
        }
        w.line(in + 1, "}");

        w.line(in + 1, "MeshMaterialList {");
        w.line(in + 2, std::to_string(mesh.materials.size()) + ";");
        w.line(in + 2, std::to_string(nf) + ";");
        // One material index per face, referring to the Material blocks below by their order.
        // These are plain integers, so the separator alone ends each entry.
        for (std::size_t i = 0; i < nf; ++i) w.line(in + 2, std::to_string(mesh.faces[i].material) + separator(i, nf, ";"));
        for (const MeshMaterial& m : mesh.materials) {
            w.line(in + 2, "Material {");
            w.line(in + 3, formatFloat(m.diffuse.r) + ";" + formatFloat(m.diffuse.g) + ";" + formatFloat(m.diffuse.b) +
                               ";" + formatFloat(m.diffuse.a) + ";;");
            // Power, specular colour and emissive colour are all zero; only the diffuse colour
            // comes from the model.
            w.line(in + 3, "0.0;");
            w.line(in + 3, "0.0;0.0;0.0;;");
            w.line(in + 3, "0.0;0.0;0.0;;");
            if (!m.texture.empty()) {
                w.line(in + 3, "TextureFilename {");
                w.line(in + 4, "\"" + m.texture + "\";");
                w.line(in + 3, "}");
            }
            w.line(in + 2, "}");
        }
        w.line(in + 1, "}");

        if (model.skinned) {
            // Bones that carry weights, in skeleton order.
            std::vector<std::vector<std::pair<int, float>>> weights(model.skeleton.bones.size());
            // Highest influence slot in use plus one, not a count per vertex: a vertex that uses
            // only slot 1 still gives 2. It starts at 1, so a mesh without weights also reports 1.
            int perVertex = 1;
            for (std::size_t i = 0; i < nv; ++i)
                for (int k = 0; k < 2; ++k) {
                    const Vertex& v = mesh.vertices[i];
                    // NO_BONE has to be ruled out before the value is used as an index. The face
                    // loop below applies the same test, so the header counts just the influences
                    // that are written.
                    if (v.bones[k] == NO_BONE || v.weights[k] <= 0.0f) continue;
                    weights[static_cast<std::size_t>(v.bones[k])].push_back({static_cast<int>(i), v.weights[k]});
                    perVertex = std::max(perVertex, k + 1);
                }
            // The most distinct bones that touch one face. Corners weighted to bones (0,1), (1,2)
            // and (2) give 3; with three corners of two slots the limit is 6.
            int perFace = 1;
            for (const Face& f : mesh.faces) {
                std::set<int> bones;
                for (int c = 0; c < 3; ++c)
                    for (int k = 0; k < 2; ++k) {
                        const Vertex& v = mesh.vertices[static_cast<std::size_t>(f.v[c])];
                        if (v.bones[k] != NO_BONE && v.weights[k] > 0.0f) bones.insert(v.bones[k]);
                    }
                perFace = std::max(perFace, static_cast<int>(bones.size()));
            }
            // Must equal the number of SkinWeights blocks, which is why the loop below skips the
            // same empty lists.
            const auto used = static_cast<std::size_t>(
                std::count_if(weights.begin(), weights.end(), [](const auto& list) { return !list.empty(); }));
            w.line(in + 1, "XSkinMeshHeader {");
            w.line(in + 2, std::to_string(perVertex) + ";");
            w.line(in + 2, std::to_string(perFace) + ";");
            w.line(in + 2, std::to_string(used) + ";");
            w.line(in + 1, "}");
            const std::vector<Mat4> bind = model.skeleton.bindWorld();
            for (std::size_t b = 0; b < weights.size(); ++b) {
                const auto& list = weights[b];
                if (list.empty()) continue;
                w.line(in + 1, "SkinWeights {");
                w.line(in + 2, "\"" + model.skeleton.bones[b].name + "\";");
                w.line(in + 2, std::to_string(list.size()) + ";");
                // All vertex indices come first, then all weights; entry i of one list belongs to
                // entry i of the other.
                for (std::size_t i = 0; i < list.size(); ++i)
                    w.line(in + 2, std::to_string(list[i].first) + separator(i, list.size(), ";"));
                for (std::size_t i = 0; i < list.size(); ++i)
                    w.line(in + 2, formatFloat(list[i].second) + separator(i, list.size(), ";"));
                // The bone's offset matrix: the inverse of its bind placement, which brings a mesh
                // vertex into the bone's own space.
                w.line(in + 2, matrixText(bind[b].rigidInverse()) + ";;");
                w.line(in + 1, "}");
            }
        }
        w.line(in, "}");
    }
    w.line(indent, "}");
}

}  // namespace

// Prints six decimals and trims zeros, but keeps one digit after the point: 1.5 goes from
// "1.500000" to "1.5", and 2 becomes "2.0".
std::string formatFloat(float v)
{
    // Just large enough for the longest finite float: a sign, 39 digits, the point, six decimals
    // and the terminator make 48.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6f", static_cast<double>(v));
    std::string s = buffer;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    // Small negatives such as -0.0000001 round to "-0.000000"; folding them into "0.0" gives zero
    // a single spelling.
    if (s == "-0.0") s = "0.0";
    return s;
}

// Needs at least one bone, because writeFrame starts at bone 0. A model with no ticks gets neither
// the tick rate nor the animation set.
std::string encodeXFile(const Model& model)
{
    Writer w;
    w.line(0, "xof 0303txt 0032");
    w.line(0, "");
    if (model.animation.ticks > 0) {
        w.line(0, "AnimTicksPerSecond {");
        w.line(1, "125;");
        w.line(0, "}");
        w.line(0, "");
    }
    writeFrame(w, model, 0, 0);
    if (model.animation.ticks > 0) {
        w.line(0, "");
        w.line(0, "AnimationSet motion {");
        for (std::size_t b = 0; b < model.skeleton.bones.size(); ++b) {
            // Indexed by bone, so an animated model needs a key list for every bone, even if it is
            // empty. An empty list writes no Animation block.
            const auto& keys = model.animation.keys[b];
            if (keys.empty()) continue;
            w.line(1, "Animation {");
            w.line(2, "{" + model.skeleton.bones[b].name + "}");
            w.line(2, "AnimationKey {");
            // Key type 4 means whole matrices.
            w.line(3, "4;");
            w.line(3, std::to_string(keys.size()) + ";");
            // A key's position in the list is its time, and 16 is the number of values that
            // follow: keys[3] prints as "3;16;" and then its matrix.
            for (std::size_t t = 0; t < keys.size(); ++t)
                w.line(3, std::to_string(t) + ";16;" + matrixText(keys[t]) + ";;" + separator(t, keys.size(), ";"));
            w.line(2, "}");
            w.line(1, "}");
        }
        w.line(0, "}");
    }
    return w.take();
}

}  // namespace material
