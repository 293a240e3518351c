#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/result.h"

namespace plat::gfx { class Device; }

namespace plat::gfxx {

class AllocateHierarchy;
class AnimationController;
class LoadUserData;  // no user data is read; pass null
struct Frame;

// Loads a model file (text, binary or compressed) into a frame tree made
// through the game's callbacks, in file order; see xfile/hierarchy_builder.h
// for the root rule and xfile/mesh_builder.h for what each mesh becomes.
// Every mesh gets `meshOptions` and remembers `device`, which is only
// stored. The controller (when asked for) is null for a file without
// animation sets. Failures: INVALID_CALL for a missing allocator or root
// pointer, NOT_AVAILABLE when the file cannot be opened, INVALID_DATA for a
// malformed file, or a failing callback's result; nothing made is left: the
// destroy callbacks have taken it back.
Result loadMeshHierarchyFromX(const char* filename, std::uint32_t meshOptions, gfx::Device* device,
                              AllocateHierarchy* allocator, LoadUserData* userDataLoader, Frame** frameHierarchy,
                              AnimationController** animController);

// The same from a file's bytes in memory.
Result loadMeshHierarchyFromXInMemory(const void* memory, std::size_t size, std::uint32_t meshOptions,
                                      gfx::Device* device, AllocateHierarchy* allocator,
                                      LoadUserData* userDataLoader, Frame** frameHierarchy,
                                      AnimationController** animController);

}  // namespace plat::gfxx
