#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfxx/texture_loader.h"

// A device texture loaded from an image file, with the file's image
// information, or created empty and filled by locking.
class Texture {
public:
    Texture() = default;
    explicit Texture(plat::gfx::Device* target) { setDevice(target); }
    ~Texture() { release(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void clear();
    int setDevice(plat::gfx::Device* target);
    void release();
    int load(const char* path, std::uint32_t mipLevels, std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    int create(std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels, std::uint32_t format);
    // On failure the bits are null and the pitch, when asked for, 0.
    int lock(void** bits, std::int32_t* pitch, const plat::win::Rect* rect, std::uint32_t level, std::uint32_t flags);
    plat::Result unlock(std::uint32_t level);

    plat::gfx::Texture* getTexture() const { return texture; }
    // The image file's size; 0 for a created texture.
    std::uint32_t getWidth() const { return info.width; }
    std::uint32_t getHeight() const { return info.height; }

    plat::gfx::Device* device = nullptr;
    plat::gfx::Texture* texture = nullptr;
    plat::gfxx::ImageInfo info;
};
