#pragma once

#include "platform/sdl/gl.h"

namespace plat::sdl {

// A linked program of the two shaders; 0, with the reason on standard error,
// when either does not compile or they do not link.
GLuint linkShaderProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace plat::sdl
