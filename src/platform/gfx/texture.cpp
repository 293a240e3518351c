/*
 * Keeps a texture's mip levels in memory and lends them out for writing. The constructor allocates
 * the levels, lockRect hands out a pointer into one, and unlockRect ends the loan and raises the
 * revision. Locks are tracked separately for each level.
 */
#include "platform/gfx/texture.h"

#include <algorithm>

#include "platform/gfx/device.h"

namespace plat::gfx {

Texture::Texture(Device* device, const TextureDesc& desc) : device_(device), desc_(desc)
{
    std::uint32_t w = desc.width;
    std::uint32_t h = desc.height;
    // At least one level is made even if the description says 0, because width, height and texels
    // read the front one.
    for (std::uint32_t i = 0; i < std::max(desc.levels, 1u); ++i) {
        levels_.push_back(Level{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 0), false});
        // Each side halves but stops at 1: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
        w = std::max(1u, w / 2);
        h = std::max(1u, h / 2);
    }
}

Texture::~Texture()
{
    // Null after detachFromDevice, when the device must not be called.
    if (device_ != nullptr) device_->forgetTexture(this);
}

std::uint32_t Texture::fullChainLength(std::uint32_t width, std::uint32_t height)
{
    std::uint32_t side = std::max(width, height);
    std::uint32_t levels = 1;
    while (side > 1) {
        side /= 2;
        ++levels;
    }
    return levels;
}

Result Texture::lockRect(std::uint32_t level, LockedRect* locked, const win::Rect* rect, std::uint32_t)
{
    // The range test comes before the index. A level that is already locked is refused, so locks
    // don't nest.
    if (locked == nullptr || level >= levels_.size() || levels_[level].locked) return INVALID_CALL;
    Level& l = levels_[level];
    win::Rect area{0, 0, static_cast<std::int32_t>(l.width), static_cast<std::int32_t>(l.height)};
    if (rect != nullptr) {
        // Right and bottom are exclusive: they may equal the level's size, but an empty rectangle
        // is refused.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            rect->right > area.right || rect->bottom > area.bottom)
            return INVALID_CALL;
        area = *rect;
    }
    const std::size_t pitch = std::size_t{l.width} * 4;
    locked->pitch = static_cast<std::int32_t>(pitch);
    // The pitch stays that of the full level even for a part. In a level 16 wide, left 2 and top 3
    // give 3 * 64 + 8 = byte 200.
    locked->bits =
        l.bytes.data() + static_cast<std::size_t>(area.top) * pitch + static_cast<std::size_t>(area.left) * 4;
    l.locked = true;
    return OK;
}

Result Texture::unlockRect(std::uint32_t level)
{
    if (level >= levels_.size() || !levels_[level].locked) return INVALID_CALL;
    levels_[level].locked = false;
    // Raised whichever level was unlocked, and whether or not its bytes changed.
    ++revision_;
    return OK;
}

Result Texture::getLevelDesc(std::uint32_t level, SurfaceDesc* desc) const
{
    if (desc == nullptr || level >= levels_.size()) return INVALID_CALL;
    *desc = SurfaceDesc{desc_.format, desc_.usage, desc_.pool, levels_[level].width, levels_[level].height};
    return OK;
}

}  // namespace plat::gfx
