#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/gfx/texture.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_texture_slots.h"

namespace plat::sdl {

// One GL texture per device texture, uploaded again when its texels changed,
// bound on the units the renderer's slots name.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Binds the texture's current texels on the unit.
    void bind(const gfx::Texture& texture, int unit);
    void forget(const gfx::Texture& texture);

private:
    struct Entry {
        GLuint name = 0;
        std::uint64_t revision = 0;
    };
    std::unordered_map<const gfx::Texture*, Entry> entries_;
    std::array<GLuint, TEXTURE_SLOTS> bound_{};
    int active_ = 0;
};

}  // namespace plat::sdl
