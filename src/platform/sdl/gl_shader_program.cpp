/*
 * Compiles a vertex and a fragment shader and links them into one program, with 0 standing for
 * failure throughout. Both shaders are compiled before either result is looked at, so a single
 * call can report errors in both.
 */
#include "platform/sdl/gl_shader_program.h"

#include <cstdio>

namespace plat::sdl {

namespace {

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "plat: shader does not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint linkShaderProgram(const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertex != 0 && fragment != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            std::fputs("plat: shader program does not link\n", stderr);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // glDeleteShader ignores 0, so a shader that failed to compile needs no check. One still
    // attached to the linked program is just marked here and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}  // namespace plat::sdl
