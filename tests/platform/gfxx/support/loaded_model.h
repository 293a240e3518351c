#pragma once

#include <string>
#include <string_view>

#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/hierarchy_loader.h"
#include "platform/gfxx/mesh.h"
#include "recording_allocator.h"

namespace xtest {

// One load through the recording allocator, released the way the game does
// (controller first, then the frames without the loader).
struct LoadedModel {
    LoadedModel() = default;
    LoadedModel(const LoadedModel&) = delete;
    LoadedModel& operator=(const LoadedModel&) = delete;
    ~LoadedModel()
    {
        if (controller != nullptr) controller->release();
        allocator.destroyTree(root);
    }

    plat::Result load(std::string_view file, std::uint32_t options = plat::gfxx::D3DXMESH_MANAGED)
    {
        result = plat::gfxx::loadMeshHierarchyFromXInMemory(file.data(), file.size(), options, nullptr, &allocator,
                                                           nullptr, &root, &controller);
        return result;
    }

    RecordingAllocator allocator;
    plat::gfxx::Frame* root = nullptr;
    plat::gfxx::AnimationController* controller = nullptr;
    plat::Result result = plat::OK;
};

}  // namespace xtest
