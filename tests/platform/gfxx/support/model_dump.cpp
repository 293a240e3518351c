/*
 * Turns a loaded model into text, so that two loads can be compared as plain strings. dumpModel
 * walks the frame tree through dumpFrames, which calls dumpMesh for each container, and then
 * samples the animation set on track 0. Floats go through one formatter, so values that round to
 * the same six significant digits print alike. The tree and the controller stay the caller's.
 */
#include "model_dump.h"

#include <cstdio>
#include <vector>

#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/animation_set.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"
#include "platform/gfxx/vertex_copy.h"
#include "recording_allocator.h"

namespace xtest {

using namespace plat::gfxx;

namespace {

std::string number(float value)
{
    // The longest output of this format, such as "-1.17549e-38 ", fits easily. The trailing space
    // keeps neighbouring numbers apart.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g ", value);
    return text;
}

std::string matrix(const Matrix& m)
{
    std::string out;
    for (const auto& row : m.m) {
        for (float cell : row) out += number(cell);
    }
    return out;
}

// Siblings are handled by the loop and children by recursion, so the indent grows only with depth.
// A frame's meshes are printed before its children, and a null frame prints nothing.
void dumpFrames(Frame* frame, int depth, std::string& out)
{
    for (; frame != nullptr; frame = frame->pFrameSibling) {
        out += std::string(depth, ' ') + "frame " + nameOf(frame) + " " + matrix(frame->TransformationMatrix) + "\n";
        for (MeshContainer* c = frame->pMeshContainer; c != nullptr; c = c->pNextMeshContainer) {
            // This cast holds only for containers made by RecordingAllocator, so the tree must
            // come from that allocator.
            auto* container = static_cast<TestContainer*>(c);
            out += std::string(depth + 1, ' ') + "mesh " + container->name + "\n" + dumpMesh(*c->MeshData.pMesh);
            for (std::size_t i = 0; i < container->materials.size(); ++i) {
                const Material& m = container->materials[i].MatD3D;
                // The texture name comes from the parallel textures list, because the allocator
                // clears the filename pointer in its material copies.
                out += "  material " + number(m.diffuse.r) + number(m.diffuse.g) + number(m.diffuse.b) +
                       number(m.diffuse.a) + number(m.power) + number(m.highlight.r) + number(m.emissive.b) +
                       container->textures[i] + "\n";
            }
            if (SkinInfo* skin = c->pSkinInfo) {
                for (std::uint32_t b = 0; b < skin->getNumBones(); ++b) {
                    // Both arrays must have their full size before getBoneInfluence fills them,
                    // with one vertex index and one weight per influence.
                    std::vector<std::uint32_t> vertices(skin->getNumBoneInfluences(b));
                    std::vector<float> weights(vertices.size());
                    skin->getBoneInfluence(b, vertices.data(), weights.data());
                    out += std::string("  bone ") + skin->getBoneName(b) + " " + matrix(*skin->getBoneOffsetMatrix(b));
                    for (std::size_t i = 0; i < vertices.size(); ++i) {
                        out += std::to_string(vertices[i]) + ":" + number(weights[i]);
                    }
                    out += "\n";
                }
            }
        }
        dumpFrames(frame->pFrameFirstChild, depth + 1, out);
    }
}

}  // namespace

std::string dumpMesh(const Mesh& mesh)
{
    std::string out = "  fvf " + std::to_string(mesh.getFVF()) + " options " + std::to_string(mesh.getOptions()) + "\n  v ";
    const std::span<const std::uint8_t> bytes = mesh.vertexData();
    // Every four bytes are read as a float, whatever the vertex format stores there, so a packed
    // colour prints as an odd number but still compares. A tail shorter than four bytes is left
    // out.
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) out += number(readFloat(bytes.data() + at));
    out += "\n  i ";
    const IndexData indices = mesh.indexData();
    for (std::uint32_t i = 0; i < indices.count(); ++i) out += std::to_string(indices[i]) + " ";
    out += "\n  a ";
    for (std::uint32_t a : mesh.attributeData()) out += std::to_string(a) + " ";
    return out + "\n";
}

std::string dumpModel(Frame* root, AnimationController* controller)
{
    std::string out;
    dumpFrames(root, 0, out);
    if (controller == nullptr) return out + "no animation\n";
    AnimationSet* set = nullptr;
    // The set starts as null so that a track without one can be told apart. The reference received
    // here is given back by the release at the end.
    controller->getTrackAnimationSet(0, &set);
    if (set == nullptr) return out + "no track set\n";
    out += std::string("set ") + set->getName() + " period " + number(static_cast<float>(set->getPeriod())) + "\n";
    for (std::uint32_t a = 0; a < set->getNumAnimations(); ++a) {
        const char* name = nullptr;
        set->getAnimationNameByIndex(a, &name);
        out += std::string(" animation ") + name;
        // At 125 ticks per second these times are ticks 0, 3.75, 10 and 18.75, so they cover
        // points both on and between the keys of standardModel.
        for (double t : {0.0, 0.03, 0.08, 0.15}) {
            Vector3 s, p;
            Quaternion q;
            set->getSRT(t, a, &s, &q, &p);
            out += " | " + number(s.x) + number(s.y) + number(s.z) + number(q.x) + number(q.y) + number(q.z) +
                   number(q.w) + number(p.x) + number(p.y) + number(p.z);
        }
        out += "\n";
    }
    set->release();
    return out;
}

}  // namespace xtest
