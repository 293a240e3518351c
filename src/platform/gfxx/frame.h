#pragma once

#include <cstdint>

#include "platform/gfxx/material.h"
#include "platform/gfxx/math_types.h"
#include "platform/result.h"

namespace plat::gfxx {

class Mesh;
class SkinInfo;
struct EffectInstance;  // model files carry none; the loader passes null
struct MeshContainer;

// One node of a model's frame tree. The records are the game's: its
// allocator creates (and may extend) them, the loader links them.
struct Frame {
    virtual ~Frame() = default;

    const char* Name = nullptr;
    Matrix TransformationMatrix = Matrix::identity();  // relative to the parent
    MeshContainer* pMeshContainer = nullptr;
    Frame* pFrameSibling = nullptr;
    Frame* pFrameFirstChild = nullptr;
};

inline constexpr std::uint32_t D3DXMESHTYPE_MESH = 1;

struct MeshDataRecord {
    std::uint32_t Type = D3DXMESHTYPE_MESH;
    Mesh* pMesh = nullptr;
};

// One mesh of a frame; the frame's meshes form a chain through
// pNextMeshContainer in file order.
struct MeshContainer {
    virtual ~MeshContainer() = default;

    const char* Name = nullptr;
    MeshDataRecord MeshData;
    ExtendedMaterial* pMaterials = nullptr;
    EffectInstance* pEffects = nullptr;
    std::uint32_t NumMaterials = 0;
    std::uint32_t* pAdjacency = nullptr;
    SkinInfo* pSkinInfo = nullptr;
    MeshContainer* pNextMeshContainer = nullptr;
};

// The game's side of the hierarchy loader. Names, materials and adjacency
// passed in are the loader's and live only during the call; the mesh and
// skin info are reference-counted, so a callback that keeps them adds a
// reference.
class AllocateHierarchy {
public:
    virtual ~AllocateHierarchy() = default;

    virtual Result createFrame(const char* name, Frame** newFrame) = 0;
    virtual Result createMeshContainer(const char* name, const MeshDataRecord* meshData,
                                       const ExtendedMaterial* materials, const EffectInstance* effectInstances,
                                       std::uint32_t numMaterials, const std::uint32_t* adjacency,
                                       SkinInfo* skinInfo, MeshContainer** newMeshContainer) = 0;
    virtual Result destroyFrame(Frame* frameToFree) = 0;
    virtual Result destroyMeshContainer(MeshContainer* meshContainerToFree) = 0;
};

// The first frame, in file order, named `name` among `root`, its siblings
// and all their descendants; null when none is.
Frame* frameFind(Frame* root, const char* name);

}  // namespace plat::gfxx
