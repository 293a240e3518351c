/*
 * Builds and walks the frame tree of a model. After a load, linkTree must run on the root before
 * matrices, drawing or destruction, because those follow the frame's own links. updateMatrices
 * then carries transforms from parent to child, and drawAll draws the meshes.
 */
#include "media/graphics/model_frame.h"

#include <new>

#include "media/graphics/model_mesh_container.h"
#include "platform/gfxx/matrix_math.h"

ModelFrame* ModelFrame::create(const char* name)
{
    auto* frame = new (std::nothrow) ModelFrame();
    if (frame == nullptr) return nullptr;
    frame->name_ = name != nullptr ? name : "";
    // Name points into name_, so whoever changes name_ must set Name again.
    frame->Name = frame->name_.c_str();
    return frame;
}

// Siblings go in a loop and children by recursion, so a long sibling chain
// costs no stack; the order does not matter here.
void ModelFrame::linkTree(ModelFrame* root)
{
    for (ModelFrame* frame = this; frame != nullptr; frame = frame->sibling) {
        frame->meshContainer = static_cast<ModelMeshContainer*>(frame->pMeshContainer);
        frame->sibling = static_cast<ModelFrame*>(frame->pFrameSibling);
        frame->firstChild = static_cast<ModelFrame*>(frame->pFrameFirstChild);
        // The root is handed down unchanged so that each container can look for its bones in the
        // whole tree.
        for (plat::gfxx::MeshContainer* c = frame->pMeshContainer; c != nullptr; c = c->pNextMeshContainer)
            static_cast<ModelMeshContainer*>(c)->resolveBones(root);
        if (frame->firstChild != nullptr) frame->firstChild->linkTree(root);
    }
}

void ModelFrame::updateMatrices(const plat::gfx::Matrix* parent)
{
    // Siblings share the same parent matrix. combined is set before the children are visited, as
    // it is their parent: a shift of 2 with a child's shift of 3 puts the child at 5.
    for (ModelFrame* frame = this; frame != nullptr; frame = frame->sibling) {
        if (parent != nullptr)
            plat::gfxx::matrixMultiply(&frame->combined, &frame->TransformationMatrix, parent);
        else
            frame->combined = frame->TransformationMatrix;
        if (frame->firstChild != nullptr) frame->firstChild->updateMatrices(&frame->combined);
    }
}

void ModelFrame::drawAll()
{
    for (plat::gfxx::MeshContainer* c = meshContainer; c != nullptr; c = c->pNextMeshContainer)
        static_cast<ModelMeshContainer*>(c)->draw();
    if (sibling != nullptr) sibling->drawAll();
    if (firstChild != nullptr) firstChild->drawAll();
}

// The cast relies on the tree holding only frames made by create.
ModelFrame* ModelFrame::find(const char* name) { return static_cast<ModelFrame*>(plat::gfxx::frameFind(this, name)); }

void ModelFrame::destroyTree()
{
    name_.clear();
    Name = name_.c_str();
    for (plat::gfxx::MeshContainer* c = meshContainer; c != nullptr;) {
        // Read before the container is deleted, since the link lies inside it.
        plat::gfxx::MeshContainer* const next = c->pNextMeshContainer;
        auto* container = static_cast<ModelMeshContainer*>(c);
        container->destroy();
        delete container;
        c = next;
    }
    meshContainer = nullptr;
    for (ModelFrame* frame = sibling; frame != nullptr;) {
        ModelFrame* const next = frame->sibling;
        // Detached first, so that destroyTree on this frame does not also free the rest of the
        // chain, which this loop still has to visit.
        frame->sibling = nullptr;
        frame->destroyTree();
        delete frame;
        frame = next;
    }
    sibling = nullptr;
    if (firstChild != nullptr) {
        // Frees the child's own siblings and descendants too, leaving just the child to delete.
        firstChild->destroyTree();
        delete firstChild;
        firstChild = nullptr;
    }
}
