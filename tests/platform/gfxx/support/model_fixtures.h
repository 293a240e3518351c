#pragma once

#include <string>

// Small model files in text form, written the way the game's data is.
namespace xtest {

// Root > Hips > Spine frames and a skinned mesh "Body" in Root: a quad and
// two ground triangles whose shared corners get two normals, two materials
// (one textured), two bones, and an animation set "Idle" at 125 ticks per
// second with position keys on Hips (0, 10, 20) and rotation keys on Spine
// (0, 20). Also a template declaration, a header object, a comment and an
// unknown object that a reader must skip.
std::string standardModel();

// The file header for text files.
inline const char* const TEXT_HEADER = "xof 0303txt 0032\n";

// A matrix of the text form that only translates.
std::string translation(float x, float y, float z);

}  // namespace xtest
