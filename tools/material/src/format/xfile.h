#pragma once

#include <string>

#include "model/model.h"

namespace material {

// The model as a text .x file ("xof 0303txt 0032"): the frame hierarchy with
// the mesh in the root frame, its normals, texture coordinates, materials and
// skin weights, and one animation set of matrix keys at 125 ticks per second,
// so that tick n is animation frame n.
std::string encodeXFile(const Model& model);

// Decimal text of a float as the writer prints it: fixed point, at most six
// decimals, no exponent.
std::string formatFloat(float v);

}  // namespace material
