#pragma once

#include <memory>

class ClipRangeTable;
class ModelInstance;
class MotionTable;
class PointerArray;
class Texture;
class TextureList;
class XModel;

// The second animated model some characters carry beside the fighter (an
// orb, a doll): the same pieces as the fighter's model, one of each.
struct CompanionBlock {
    CompanionBlock();
    ~CompanionBlock();
    CompanionBlock(const CompanionBlock&) = delete;
    CompanionBlock& operator=(const CompanionBlock&) = delete;

    std::unique_ptr<Texture> companionTexture;
    std::unique_ptr<TextureList> companionMaterialList;  // 1 slot
    std::unique_ptr<PointerArray> companionTextureSet;
    std::unique_ptr<XModel> companionMesh;
    std::unique_ptr<ClipRangeTable> companionClipTable;    // 1 clip
    std::unique_ptr<MotionTable> companionMotionTable;     // 1 entry
    std::unique_ptr<ModelInstance> companionInstance;
};
