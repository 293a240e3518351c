#pragma once

#include <string>

namespace plat::gfxx {
class AnimationController;
class Mesh;
struct Frame;
}

// A text picture of a loaded model, for comparing loads of the same model.
namespace xtest {

std::string dumpMesh(const plat::gfxx::Mesh& mesh);
// Frames, matrices, containers with meshes, materials, textures and skins,
// and (with a controller) the poses of the track's set at a few times.
std::string dumpModel(plat::gfxx::Frame* root, plat::gfxx::AnimationController* controller);

}  // namespace xtest
