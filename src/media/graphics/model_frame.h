#pragma once

#include <string>

#include "platform/gfxx/frame.h"

class ModelMeshContainer;

// One frame of an XModel. The loader fills the platform record; linkTree
// copies its links into the frame's own, which the model then walks.
class ModelFrame : public plat::gfxx::Frame {
public:
    // A frame with its own copy of the name (empty for none), identity
    // matrices and no links; null when it cannot be allocated.
    static ModelFrame* create(const char* name);

    // Called once on the root after a load: copies every frame's links and
    // points the skinned meshes' bones at their frames.
    void linkTree(ModelFrame* root);
    // combined = TransformationMatrix x parent (alone without a parent), for
    // this frame, its siblings and all their children.
    void updateMatrices(const plat::gfx::Matrix* parent);
    // This frame's meshes, then the sibling's subtree, then the first
    // child's subtree.
    void drawAll();
    ModelFrame* find(const char* name);
    // Frees the name, the meshes of this frame and every sibling and child
    // frame; the frame itself stays for its owner to delete.
    void destroyTree();

    ModelMeshContainer* meshContainer = nullptr;
    ModelFrame* sibling = nullptr;
    ModelFrame* firstChild = nullptr;
    plat::gfx::Matrix combined = plat::gfx::Matrix::identity();

private:
    ModelFrame() = default;

    std::string name_;
};
