#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/device_records.h"
#include "platform/ref_counted.h"
#include "platform/result.h"
#include "platform/win/types.h"

namespace plat::gfx {

class Device;

struct TextureDesc {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t levels = 0;  // already resolved: at least 1
    std::uint32_t usage = 0;
    std::uint32_t format = 0;
    std::uint32_t pool = 0;
};

// A texture of 32-bit texels (0xAARRGGBB, so B, G, R, A in memory), every
// level tightly packed: the pitch is the level's width times 4.
class Texture : public RefCounted {
public:
    Texture(Device* device, const TextureDesc& desc);

    virtual Result lockRect(std::uint32_t level, LockedRect* locked, const win::Rect* rect, std::uint32_t flags);
    virtual Result unlockRect(std::uint32_t level);
    Result getLevelDesc(std::uint32_t level, SurfaceDesc* desc) const;
    std::uint32_t getLevelCount() const { return static_cast<std::uint32_t>(levels_.size()); }

    std::uint32_t width() const { return levels_.front().width; }
    std::uint32_t height() const { return levels_.front().height; }
    std::uint32_t format() const { return desc_.format; }
    // The top level's texels, what drawing samples.
    const std::uint8_t* texels() const { return levels_.front().bytes.data(); }
    // Grows at every unlock, so back ends know when to upload again.
    std::uint64_t revision() const { return revision_; }

    // The device is going away first: nothing is told on destruction.
    void detachFromDevice() { device_ = nullptr; }

    // Full chain length for a size: 1 + log2 of the longer side.
    static std::uint32_t fullChainLength(std::uint32_t width, std::uint32_t height);

protected:
    ~Texture() override;

private:
    struct Level {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::vector<std::uint8_t> bytes;
        bool locked = false;
    };

    Device* device_;
    TextureDesc desc_;
    std::vector<Level> levels_;
    std::uint64_t revision_ = 0;
};

}  // namespace plat::gfx
