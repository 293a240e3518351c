#pragma once

#include <cstdint>

#include "platform/gfxx/xfile/parsed_document.h"
#include "platform/result.h"

namespace plat::gfx { class Device; }

namespace plat::gfxx {
class AllocateHierarchy;
struct Frame;
}

namespace plat::gfxx::xfile {

// Makes the game's frames and mesh containers through its callbacks, in file
// order: a frame, then its children in order (meshes chained at the end of
// the frame's list, frames as its children). A file whose top level is one
// frame and no mesh has that frame as root; any other file gets an unnamed
// root frame with an identity matrix, made first, holding the top-level
// meshes in its chain and the top-level frames as children. A failure
// destroys everything made so far through the callbacks and returns the
// failing callback's result (FAIL when it gave no record), or INVALID_DATA
// for a file with neither frames nor meshes or a mesh that cannot be made.
Result buildHierarchy(const ParsedDocument& document, std::uint32_t options, gfx::Device* device,
                      AllocateHierarchy& allocator, Frame** root);

// Destroys a tree through the callbacks: each frame's meshes in chain
// order, its children, then the frame; siblings after it.
void destroyHierarchy(Frame* frame, AllocateHierarchy& allocator);

}  // namespace plat::gfxx::xfile
