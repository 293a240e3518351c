#pragma once

#include "platform/gfxx/xfile/parsed_document.h"
#include "platform/result.h"

namespace plat::gfxx {
class AnimationController;
struct Frame;
}

namespace plat::gfxx::xfile {

// The file's animation sets on a new controller, the first one on track 0,
// and every named frame of the tree registered as an output by its name.
// Matrix keys stand for scale, rotation and translation keys of their
// decomposition (and replace any such keys of the same animation). A channel
// the file leaves without keys holds the value of the frame's own matrix, so
// an animation of the rotation alone keeps the frame where it is. An
// animation that names no frame is dropped.
Result buildAnimationController(const ParsedDocument& document, Frame* root, AnimationController** controller);

}  // namespace plat::gfxx::xfile
