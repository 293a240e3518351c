#include <cstring>

#include "platform/gfxx/frame.h"

namespace plat::gfxx {

Frame* frameFind(Frame* root, const char* name)
{
    if (name == nullptr) return nullptr;
    // Siblings in a loop, children by recursion: a long sibling chain costs
    // no stack.
    for (Frame* frame = root; frame != nullptr; frame = frame->pFrameSibling) {
        if (frame->Name != nullptr && std::strcmp(frame->Name, name) == 0) return frame;
        if (Frame* found = frameFind(frame->pFrameFirstChild, name)) return found;
    }
    return nullptr;
}

}  // namespace plat::gfxx
