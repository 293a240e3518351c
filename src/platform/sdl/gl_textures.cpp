/*
 * Keeps a GL texture for each device texture, keyed by its address, and uploads the texels again
 * when their revision differs from the one last sent. bind skips the GL calls that bound_ and
 * active_ show to be needless, so both must mirror GL's real state. forget has to run before a
 * texture's address is reused, or the newcomer would find the old entry.
 */
#include "platform/sdl/gl_textures.h"

#include "platform/gfx/device_constants.h"

namespace plat::sdl {

GlTextures::~GlTextures()
{
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
}

void GlTextures::bind(const gfx::Texture& texture, int unit)
{
    auto [it, added] = entries_.try_emplace(&texture);
    Entry& entry = it->second;
    GLuint& bound = bound_[static_cast<std::size_t>(unit)];
    // An upload alone also needs the unit active, since glTexImage2D writes to the texture bound
    // there.
    if (added || entry.name != bound || entry.revision != texture.revision()) {
        if (unit != active_) glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        active_ = unit;
    }
    if (added) {
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        // Only the top level is sampled: there is no mip filtering.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        if (texture.format() == gfx::D3DFMT_X8R8G8B8) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        // Differs from the current revision, so the check below uploads a new texture at once.
        entry.revision = texture.revision() + 1;
    } else if (entry.name != bound) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    bound = entry.name;
    if (entry.revision != texture.revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // B, G, R, A bytes are exactly what the BGRA upload expects.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(texture.width()),
                     static_cast<GLsizei>(texture.height()), 0, GL_BGRA, GL_UNSIGNED_BYTE, texture.texels());
        entry.revision = texture.revision();
    }
}

void GlTextures::forget(const gfx::Texture& texture)
{
    const auto it = entries_.find(&texture);
    if (it == entries_.end()) return;
    // GL may give a deleted name out again; left here, it would make bind skip binding the new
    // texture.
    for (GLuint& bound : bound_)
        if (bound == it->second.name) bound = 0;
    glDeleteTextures(1, &it->second.name);
    entries_.erase(it);
}

}  // namespace plat::sdl
