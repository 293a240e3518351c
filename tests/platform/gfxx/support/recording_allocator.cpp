/*
 * Acts as the receiving side of a load: it builds heap records, copies names and materials into
 * them, takes references on meshes and skins, and logs each create and destroy callback. Call
 * counters pick the one creation that is to fail, while the live counts rise and fall with the
 * records, so leaks show as a count above zero. destroyTree goes through the same destroy
 * callbacks, so its work is logged and counted too.
 */
#include "recording_allocator.h"

#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"

namespace xtest {

using namespace plat::gfxx;

namespace {

// Building a std::string from a null pointer is undefined, so null gets its own visible text.
std::string shown(const char* name) { return name == nullptr ? "<null>" : name; }

}  // namespace

std::string nameOf(const Frame* frame) { return shown(frame->Name); }

// The number is compared with a count kept over the allocator's whole life. The default of 0 never
// matches, as the first call already counts as 1.
void RecordingAllocator::failFrame(int n, plat::Result code, bool giveNothing) { frameFault_ = {n, code, giveNothing}; }

void RecordingAllocator::failMesh(int n, plat::Result code, bool giveNothing) { meshFault_ = {n, code, giveNothing}; }

plat::Result RecordingAllocator::createFrame(const char* name, Frame** newFrame)
{
    // Logged before the fault check, so a failing call appears in events as well.
    events.push_back("frame:" + shown(name));
    if (++frameCalls_ == frameFault_.n) {
        *newFrame = nullptr;
        // With giveNothing the caller sees success together with a null frame.
        if (!frameFault_.giveNothing) return frameFault_.code;
        return plat::OK;
    }
    auto* frame = new TestFrame;
    frame->name = name == nullptr ? "" : name;
    // Points into the frame's own copy, so it lives as long as the frame. An unnamed frame keeps
    // null, distinct from an empty name.
    frame->Name = name == nullptr ? nullptr : frame->name.c_str();
    ++liveFrames;
    *newFrame = frame;
    return plat::OK;
}

plat::Result RecordingAllocator::createMeshContainer(const char* name, const MeshDataRecord* meshData,
                                                     const ExtendedMaterial* materials,
                                                     const EffectInstance* /*effectInstances*/,
                                                     std::uint32_t numMaterials, const std::uint32_t* adjacency,
                                                     SkinInfo* skinInfo, MeshContainer** newMeshContainer)
{
    events.push_back("mesh:" + shown(name));
    if (++meshCalls_ == meshFault_.n) {
        *newMeshContainer = nullptr;
        if (!meshFault_.giveNothing) return meshFault_.code;
        return plat::OK;
    }
    auto* container = new TestContainer;
    container->name = name == nullptr ? "" : name;
    container->Name = name == nullptr ? nullptr : container->name.c_str();
    container->MeshData = *meshData;
    // The container's own reference, paired with the release in destroyMeshContainer.
    container->MeshData.pMesh->addRef();
    for (std::uint32_t i = 0; i < numMaterials; ++i) {
        container->materials.push_back(materials[i]);
        container->textured.push_back(materials[i].pTextureFilename != nullptr);
        container->textures.push_back(shown(materials[i].pTextureFilename));
    }
    // The struct copies still carried the caller's filename pointers. The text is already in
    // textures, so clearing them leaves no pointer into the caller's memory.
    for (auto& material : container->materials) material.pTextureFilename = nullptr;
    // Taken only after the list is complete, since push_back can move its storage.
    container->pMaterials = container->materials.data();
    container->NumMaterials = numMaterials;
    // Three neighbour entries per face, so 4 faces copy 12 values.
    container->adjacency.assign(adjacency, adjacency + meshData->pMesh->getNumFaces() * 3);
    container->pAdjacency = container->adjacency.data();
    if (skinInfo != nullptr) skinInfo->addRef();
    container->pSkinInfo = skinInfo;
    ++liveContainers;
    *newMeshContainer = container;
    return plat::OK;
}

plat::Result RecordingAllocator::destroyFrame(Frame* frameToFree)
{
    events.push_back("~frame:" + nameOf(frameToFree));
    --liveFrames;
    // Deleting as the derived type is what also frees the name string.
    delete static_cast<TestFrame*>(frameToFree);
    return plat::OK;
}

plat::Result RecordingAllocator::destroyMeshContainer(MeshContainer* meshContainerToFree)
{
    auto* container = static_cast<TestContainer*>(meshContainerToFree);
    events.push_back("~mesh:" + shown(container->Name));
    container->MeshData.pMesh->release();
    if (container->pSkinInfo != nullptr) container->pSkinInfo->release();
    --liveContainers;
    delete container;
    return plat::OK;
}

void RecordingAllocator::destroyTree(Frame* root)
{
    while (root != nullptr) {
        // The links are read before the node holding them is deleted. Each frame loses its
        // containers first, then its children, then itself; a null root does nothing.
        Frame* sibling = root->pFrameSibling;
        for (MeshContainer* c = root->pMeshContainer; c != nullptr;) {
            MeshContainer* next = c->pNextMeshContainer;
            destroyMeshContainer(c);
            c = next;
        }
        destroyTree(root->pFrameFirstChild);
        destroyFrame(root);
        root = sibling;
    }
}

}  // namespace xtest
