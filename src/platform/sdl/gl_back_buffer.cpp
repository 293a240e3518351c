/*
 * Drawing goes into a framebuffer object of fixed size, whose picture is then either blitted into
 * a window's drawable or read back as bytes. The constructor allocates the storage and records
 * whether GL finds the attachments complete; construction, use and destruction all need the GL
 * context current. Blitting changes the scissor test, colour mask and clear colour, so code that
 * caches GL state has to send it again afterwards.
 */
#include "platform/sdl/gl_back_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/device_constants.h"

namespace plat::sdl {

namespace {

GLenum depthStorage(std::uint32_t format)
{
    switch (format) {
        case gfx::D3DFMT_D16:
            return GL_DEPTH_COMPONENT16;
        case gfx::D3DFMT_D24S8:
            return GL_DEPTH24_STENCIL8;
        default:
            return GL_DEPTH_COMPONENT24;
    }
}

}  // namespace

GlBackBuffer::GlBackBuffer(std::uint32_t width, std::uint32_t height, bool alpha, std::uint32_t depthFormat, bool depth)
    : width_(width), height_(height)
{
    const auto w = static_cast<GLsizei>(width);
    const auto h = static_cast<GLsizei>(height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    // Without alpha in the format, the destination alpha reads as 1.
    glRenderbufferStorage(GL_RENDERBUFFER, alpha ? GL_RGBA8 : GL_RGB8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    if (depth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // A format with stencil bits has to go on the combined attachment point, so the storage
        // chosen here also decides where it is attached.
        const GLenum storage = depthStorage(depthFormat);
        glRenderbufferStorage(GL_RENDERBUFFER, storage, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                                  storage == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, depth_);
    }
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlBackBuffer::~GlBackBuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void GlBackBuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void GlBackBuffer::blitTo(SDL_Window* window) const
{
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    // The smaller ratio makes the whole picture fit: 640x480 in a 1920x1080 drawable gives min(3,
    // 2.25), hence 1440x1080 at x 240, y 0.
    const double scale = std::min(static_cast<double>(drawableW) / width_, static_cast<double>(drawableH) / height_);
    const auto w = static_cast<GLint>(width_ * scale);
    const auto h = static_cast<GLint>(height_ * scale);
    const GLint x = (drawableW - w) / 2;
    const GLint y = (drawableH - h) / 2;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // The scissor test would limit both the clear and the blit, and the colour mask would limit
    // the clear, so leftovers from the last draw could keep the bars from turning black.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool same = w == static_cast<GLint>(width_) && h == static_cast<GLint>(height_);
    glBlitFramebuffer(0, 0, static_cast<GLint>(width_), static_cast<GLint>(height_), x, y, x + w, y + h,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    // Later drawing expects the back buffer as target, not the window.
    bind();
}

std::vector<std::uint8_t> GlBackBuffer::read() const
{
    const std::size_t row = std::size_t{width_} * 4;
    std::vector<std::uint8_t> bottomUp(row * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first; with 480 rows, output row 0 comes from row 479.
    for (std::uint32_t y = 0; y < height_; ++y)
        std::memcpy(topDown.data() + y * row, bottomUp.data() + (height_ - 1 - y) * row, row);
    return topDown;
}

}  // namespace plat::sdl
