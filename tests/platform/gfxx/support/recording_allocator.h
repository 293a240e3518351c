#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfxx/frame.h"

// A game-like allocator for the loader: copies what the callbacks give,
// keeps references to meshes and skins, records every call and can be told
// to fail one of them.
namespace xtest {

struct TestFrame : plat::gfxx::Frame {
    std::string name;
};

struct TestContainer : plat::gfxx::MeshContainer {
    std::string name;
    std::vector<plat::gfxx::ExtendedMaterial> materials;
    std::vector<std::string> textures;
    std::vector<bool> textured;
    std::vector<std::uint32_t> adjacency;
};

class RecordingAllocator : public plat::gfxx::AllocateHierarchy {
public:
    plat::Result createFrame(const char* name, plat::gfxx::Frame** newFrame) override;
    plat::Result createMeshContainer(const char* name, const plat::gfxx::MeshDataRecord* meshData,
                                     const plat::gfxx::ExtendedMaterial* materials,
                                     const plat::gfxx::EffectInstance* effectInstances, std::uint32_t numMaterials,
                                     const std::uint32_t* adjacency, plat::gfxx::SkinInfo* skinInfo,
                                     plat::gfxx::MeshContainer** newMeshContainer) override;
    plat::Result destroyFrame(plat::gfxx::Frame* frameToFree) override;
    plat::Result destroyMeshContainer(plat::gfxx::MeshContainer* meshContainerToFree) override;

    // The n-th call (1 = first) of createFrame / createMeshContainer fails
    // with `code`; with `giveNothing` it succeeds without a record.
    void failFrame(int n, plat::Result code, bool giveNothing = false);
    void failMesh(int n, plat::Result code, bool giveNothing = false);

    // What the game's own release does: frees the tree without the loader.
    void destroyTree(plat::gfxx::Frame* root);

    std::vector<std::string> events;  // "frame:<name>", "mesh:<name>", "~frame:<name>", "~mesh:<name>"
    int liveFrames = 0;
    int liveContainers = 0;

private:
    struct Fault {
        int n = 0;
        plat::Result code = plat::OK;
        bool giveNothing = false;
    };
    Fault frameFault_, meshFault_;
    int frameCalls_ = 0, meshCalls_ = 0;
};

// The frame's name, "<null>" for an unnamed one.
std::string nameOf(const plat::gfxx::Frame* frame);

}  // namespace xtest
