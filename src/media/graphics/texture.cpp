/*
 * Owns one device texture, loaded from a file or created empty, and gives access to its pixels.
 * Both ways of filling it first drop the old texture through setDevice, so an object can be
 * reused.
 */
#include "media/graphics/texture.h"

#include "platform/gfxx/api.h"
#include "platform/gfxx/constants.h"

void Texture::clear()
{
    device = nullptr;
    texture = nullptr;
    info = plat::gfxx::ImageInfo{};
}

int Texture::setDevice(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    release();
    // Must follow release, since clear only forgets the pointer. The device survives in target, a
    // copy, even when the caller passes the member itself.
    clear();
    device = target;
    return 0;
}

void Texture::release()
{
    if (texture != nullptr) texture->release();
    texture = nullptr;
}

int Texture::load(const char* path, std::uint32_t mipLevels, std::uint8_t a, std::uint8_t r, std::uint8_t g,
                  std::uint8_t b)
{
    // Passing its own device empties the object and fails when none was ever set.
    if (setDevice(device) != 0) return -1;
    const plat::gfx::Color key = plat::gfx::colorArgb(a, r, g, b);
    // A key of 0 turns colour keying off and 0 mip levels asks for a full chain, which is what
    // loadOwnTextures passes.
    const plat::Result result = plat::gfxx::createTextureFromFileEx(
        device, path, plat::gfxx::D3DX_DEFAULT, plat::gfxx::D3DX_DEFAULT, mipLevels, 0, plat::gfx::D3DFMT_UNKNOWN,
        plat::gfx::D3DPOOL_MANAGED, plat::gfxx::D3DX_FILTER_NONE, plat::gfxx::D3DX_FILTER_NONE, key, &info, nullptr,
        &texture);
    return result == plat::gfx::D3D_OK ? 0 : -1;
}

int Texture::create(std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels, std::uint32_t format)
{
    if (setDevice(device) != 0) return -1;
    // Unlike load, this leaves info at its cleared values.
    const plat::Result result =
        plat::gfxx::createTexture(device, width, height, mipLevels, 0, format, plat::gfx::D3DPOOL_MANAGED, &texture);
    return result == plat::gfx::D3D_OK ? 0 : -1;
}

int Texture::lock(void** bits, std::int32_t* pitch, const plat::win::Rect* rect, std::uint32_t level,
                  std::uint32_t flags)
{
    plat::gfx::LockedRect locked;
    const bool ok = texture != nullptr && texture->lockRect(level, &locked, rect, flags) == plat::gfx::D3D_OK;
    // On failure the outputs are set to null and 0, so a caller never keeps stale values; either
    // pointer may be null.
    if (bits != nullptr) *bits = ok ? locked.bits : nullptr;
    if (pitch != nullptr) *pitch = ok ? locked.pitch : 0;
    return ok ? 0 : -1;
}

plat::Result Texture::unlock(std::uint32_t level)
{
    return texture != nullptr ? texture->unlockRect(level) : plat::gfx::D3DERR_INVALIDCALL;
}
