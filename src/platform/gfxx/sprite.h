#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfxx/math_types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

// Screen-space images: between begin and end, each draw queues one texture
// rectangle placed by the current transform; end draws the queue in order
// through the device's 2D path, which leaves every device state as it was.
// Positions are pixels of the whole back buffer; the viewport clips.
class Sprite : public RefCounted {
public:
    explicit Sprite(gfx::Device* device);

    virtual Result begin(std::uint32_t flags);
    virtual Result setTransform(const Matrix* transform);
    virtual Result getTransform(Matrix* transform);
    // The source rectangle (the whole texture when null) lands with its
    // centre point (the origin when null) at position (the origin when
    // null), then the transform applies; texels are multiplied by colour.
    virtual Result draw(gfx::Texture* texture, const win::Rect* sourceRect, const Vector3* centre,
                        const Vector3* position, gfx::Color color);
    virtual Result flush();
    virtual Result end();

protected:
    ~Sprite() override;

private:
    struct Queued {
        gfx::Texture* texture;  // one reference held until drawn
        gfx::ScreenQuad quad;
    };
    void dropQueue();

    gfx::Device* device_;
    Matrix transform_ = Matrix::identity();
    bool begun_ = false;
    std::uint32_t flags_ = 0;
    std::vector<Queued> queue_;
};

}  // namespace plat::gfxx
