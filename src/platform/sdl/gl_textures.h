#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/gfx/texture.h"
#include "platform/sdl/gl.h"

namespace plat::sdl {

// One GL texture per device texture, uploaded again when its texels changed;
// all on unit 0, which the renderer makes active.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Binds the texture's current texels on unit 0.
    void bind(const gfx::Texture& texture);
    void forget(const gfx::Texture& texture);

private:
    struct Entry {
        GLuint name = 0;
        std::uint64_t revision = 0;
    };
    std::unordered_map<const gfx::Texture*, Entry> entries_;
    GLuint bound_ = 0;
};

}  // namespace plat::sdl
