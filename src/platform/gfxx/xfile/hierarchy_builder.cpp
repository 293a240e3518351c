/*
 * Turns a parsed document into a tree of frames and mesh containers that the caller's allocator
 * makes. The builder works depth first: a frame is created, its links are cleared and it is placed
 * in its parent's chain before its own children are visited, so the frames and containers that
 * exist at a failure can be reached from the root pointer. buildHierarchy then hands that pointer
 * to destroyHierarchy, which walks a partial tree just as it walks a finished one.
 */
#include "platform/gfxx/xfile/hierarchy_builder.h"

#include "platform/gfxx/frame.h"
#include "platform/gfxx/xfile/mesh_builder.h"

namespace plat::gfxx::xfile {

namespace {

class HierarchyBuilder {
public:
    HierarchyBuilder(const ParsedDocument& document, std::uint32_t options, gfx::Device* device,
                     AllocateHierarchy& allocator)
        : document_(document), options_(options), device_(device), allocator_(allocator)
    {
    }

    // Fills `root` as soon as it exists, so a failure can clean up from it.
    Result build(Frame*& root);

private:
    Result makeFrame(const char* name, const Matrix& transform, Frame*& made);
    Result buildFrame(std::uint32_t index, Frame*& made);
    Result addChildren(Frame& frame, const std::vector<NodeRef>& children);
    Result addMesh(const ParsedMesh& parsed, MeshContainer**& tail);

    const ParsedDocument& document_;
    std::uint32_t options_;
    gfx::Device* device_;
    AllocateHierarchy& allocator_;
};

Result HierarchyBuilder::makeFrame(const char* name, const Matrix& transform, Frame*& made)
{
    // Cleared first because `made` is often a link inside the tree, and a failed callback must
    // leave null there, not a stray pointer.
    made = nullptr;
    const Result result = allocator_.createFrame(name, &made);
    if (failed(result)) {
        made = nullptr;
        return result;
    }
    if (made == nullptr) return FAIL;
    made->TransformationMatrix = transform;
    // The links are set whatever the callback left in them: addChildren appends through these
    // fields and destroyHierarchy stops at their nulls.
    made->pMeshContainer = nullptr;
    made->pFrameSibling = nullptr;
    made->pFrameFirstChild = nullptr;
    return OK;
}

Result HierarchyBuilder::buildFrame(std::uint32_t index, Frame*& made)
{
    const ParsedFrame& parsed = document_.frames[index];
    const Result result = makeFrame(parsed.named ? parsed.name.c_str() : nullptr, parsed.transform, made);
    if (failed(result)) return result;
    return addChildren(*made, parsed.children);
}

Result HierarchyBuilder::addChildren(Frame& frame, const std::vector<NodeRef>& children)
{
    // Each tail is the address of the pointer that the next item goes into, so appending needs no
    // search. With children A, mesh M, B, the first-child field gets A, A's sibling field gets B,
    // and M goes into the separate mesh chain.
    MeshContainer** meshTail = &frame.pMeshContainer;
    Frame** frameTail = &frame.pFrameFirstChild;
    for (const NodeRef& child : children) {
        Result result = OK;
        if (child.kind == NodeRef::Kind::Mesh) {
            result = addMesh(document_.meshes[child.index], meshTail);
        } else {
            // Linked before its own children are built, so a failure inside
            // still finds it.
            result = buildFrame(child.index, *frameTail);
            // The slot is null only when makeFrame failed, and then the check below ends the loop.
            if (*frameTail != nullptr) frameTail = &(*frameTail)->pFrameSibling;
        }
        if (failed(result)) return result;
    }
    return OK;
}

Result HierarchyBuilder::addMesh(const ParsedMesh& parsed, MeshContainer**& tail)
{
    // Drops its mesh and skin references when this function returns, so they are certain to last
    // only as long as the callback runs.
    BuiltMesh built;
    Result result = buildMesh(parsed, options_, device_, built);
    if (failed(result)) return result;
    const MeshDataRecord data{D3DXMESHTYPE_MESH, built.mesh};
    MeshContainer* container = nullptr;
    result = allocator_.createMeshContainer(parsed.named ? parsed.name.c_str() : nullptr, &data, built.materials.data(),
                                            nullptr, static_cast<std::uint32_t>(built.materials.size()),
                                            built.adjacency.data(), built.skin, &container);
    if (failed(result)) return result;
    if (container == nullptr) return FAIL;
    container->pNextMeshContainer = nullptr;
    *tail = container;
    // The caller's tail moves on by reference, which keeps a frame's meshes in file order.
    tail = &container->pNextMeshContainer;
    return OK;
}

Result HierarchyBuilder::build(Frame*& root)
{
    const std::vector<NodeRef>& top = document_.topLevel;
    if (top.empty()) return INVALID_DATA;
    // A lone frame is the root itself; a lone mesh still needs a frame to hang from and takes the
    // path below.
    if (top.size() == 1 && top.front().kind == NodeRef::Kind::Frame) return buildFrame(top.front().index, root);
    const Result result = makeFrame(nullptr, Matrix::identity(), root);
    if (failed(result)) return result;
    return addChildren(*root, top);
}

}  // namespace

Result buildHierarchy(const ParsedDocument& document, std::uint32_t options, gfx::Device* device,
                      AllocateHierarchy& allocator, Frame** root)
{
    // Stays null when not even the root could be made, which destroyHierarchy treats as an empty
    // tree.
    Frame* made = nullptr;
    const Result result = HierarchyBuilder(document, options, device, allocator).build(made);
    if (failed(result)) {
        destroyHierarchy(made, allocator);
        *root = nullptr;
        return result;
    }
    *root = made;
    return OK;
}

void destroyHierarchy(Frame* frame, AllocateHierarchy& allocator)
{
    while (frame != nullptr) {
        // Read before the frame goes, since the callback may free it; the container loop saves its
        // next pointer for the same reason.
        Frame* const sibling = frame->pFrameSibling;
        for (MeshContainer* container = frame->pMeshContainer; container != nullptr;) {
            MeshContainer* const next = container->pNextMeshContainer;
            allocator.destroyMeshContainer(container);
            container = next;
        }
        // Only depth recurses. Siblings are handled by the loop, so a long row of frames uses no
        // extra stack.
        destroyHierarchy(frame->pFrameFirstChild, allocator);
        allocator.destroyFrame(frame);
        frame = sibling;
    }
}

}  // namespace plat::gfxx::xfile
