// libFuzzer target: any bytes as a model file, loaded through the hierarchy
// loader; what loads is then prepared the way the game's model does it
// (normals, indexed blending) and animated.
#include <cstddef>
#include <cstdint>

#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/buffer.h"
#include "platform/gfxx/compute_normals.h"
#include "platform/gfxx/hierarchy_loader.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"
#include "recording_allocator.h"

using namespace plat::gfxx;

namespace {

// Works on its own reference to the mesh and leaves the container's pointer alone, so the tree can
// still be destroyed as it was loaded.
void prepare(MeshContainer& container)
{
    Mesh* mesh = container.MeshData.pMesh;
    mesh->addRef();
    if (mesh->layout().normal == VertexLayout::NONE) {
        Mesh* lit = nullptr;
        if (plat::succeeded(mesh->cloneMeshFVF(mesh->getOptions(), mesh->getFVF() | D3DFVF_NORMAL, nullptr, &lit))) {
            computeNormals(lit, nullptr);
            // The clone takes the place of the original in this function, so the reference taken
            // above is given back here. If cloning fails, the original is used on without normals.
            mesh->release();
            mesh = lit;
        }
    }
    if (SkinInfo* skin = container.pSkinInfo) {
        std::uint32_t faceInfluences = 0;
        skin->getMaxFaceInfluences(mesh->indexData(), mesh->getNumFaces(), &faceInfluences);
        // The palette sizes run from a single bone to more than a small model needs, so the same
        // skin is split in different ways.
        for (std::uint32_t palette : {1u, 4u, 256u}) {
            std::uint32_t influences = 0, combinations = 0;
            Buffer* table = nullptr;
            Mesh* blended = nullptr;
            if (plat::succeeded(skin->convertToIndexedBlendedMesh(mesh, 0, palette, container.pAdjacency, &influences,
                                                                   &combinations, &table, &blended))) {
                // The results are released at once; only the conversion itself is exercised.
                table->release();
                blended->release();
            }
        }
    }
    mesh->release();
}

// Walks siblings in the loop and children by recursion, so the stack grows with the depth of the
// tree and not with its breadth.
void prepareAll(Frame* frame)
{
    for (; frame != nullptr; frame = frame->pFrameSibling) {
        for (MeshContainer* c = frame->pMeshContainer; c != nullptr; c = c->pNextMeshContainer) prepare(*c);
        prepareAll(frame->pFrameFirstChild);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    xtest::RecordingAllocator allocator;
    Frame* root = nullptr;
    AnimationController* controller = nullptr;
    if (plat::failed(loadMeshHierarchyFromXInMemory(data, size, D3DXMESH_MANAGED, nullptr, &allocator, nullptr, &root,
                                                     &controller))) {
        return 0;
    }
    prepareAll(root);
    // A model without animation may load without a controller.
    if (controller != nullptr) {
        // The steps add up on one controller: standing still, about one frame, a long jump, then
        // backwards.
        for (double step : {0.0, 0.008, 0.5, 100.0, -3.0}) controller->advanceTime(step, nullptr);
        controller->setTrackPosition(0, 1e9);
        controller->advanceTime(0.0, nullptr);
        controller->release();
    }
    // The frames go back to the allocator that made them, after the controller that animates them
    // is released.
    allocator.destroyTree(root);
    return 0;
}
