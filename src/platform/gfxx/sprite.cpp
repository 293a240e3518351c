/*
 * Collects textured quads between begin and end and sends them to the device in the order they
 * were drawn. The current transform and flags are worked into each quad when draw is called, so
 * later changes do not affect quads already queued. The queue holds a reference to every texture
 * in it until flush or the destructor empties it.
 */
#include "platform/gfxx/sprite.h"

#include "platform/gfxx/constants.h"

namespace plat::gfxx {

// The device must not be null; the reference taken here is given back in the destructor.
Sprite::Sprite(gfx::Device* device) : device_(device) { device_->addRef(); }

Sprite::~Sprite()
{
    // Quads still queued are discarded undrawn, and their textures are released while the device
    // is still held.
    dropQueue();
    device_->release();
}

void Sprite::dropQueue()
{
    for (Queued& q : queue_) q.texture->release();
    queue_.clear();
}

// A second begin without an end in between is refused and leaves the flags as they were.
Result Sprite::begin(std::uint32_t flags)
{
    if (begun_) return INVALID_CALL;
    begun_ = true;
    flags_ = flags;
    return OK;
}

Result Sprite::setTransform(const Matrix* transform)
{
    if (transform == nullptr) return INVALID_CALL;
    transform_ = *transform;
    return OK;
}

Result Sprite::getTransform(Matrix* transform)
{
    if (transform == nullptr) return INVALID_CALL;
    *transform = transform_;
    return OK;
}

Result Sprite::draw(gfx::Texture* texture, const win::Rect* sourceRect, const Vector3* centre, const Vector3* position,
                    gfx::Color color)
{
    if (!begun_ || texture == nullptr) return INVALID_CALL;
    const auto texW = static_cast<float>(texture->width());
    const auto texH = static_cast<float>(texture->height());
    const win::Rect source = sourceRect != nullptr ? *sourceRect
                                                   : win::Rect{0, 0, static_cast<std::int32_t>(texture->width()),
                                                               static_cast<std::int32_t>(texture->height())};
    // The centre is the point of the sprite that lands on the position: position (100, 50) with
    // centre (16, 16) puts the top left corner at (84, 34). This happens before the transform,
    // which therefore scales the position too.
    const float left = (position != nullptr ? position->x : 0.0f) - (centre != nullptr ? centre->x : 0.0f);
    const float top = (position != nullptr ? position->y : 0.0f) - (centre != nullptr ? centre->y : 0.0f);
    const auto w = static_cast<float>(source.width());
    const auto h = static_cast<float>(source.height());
    const float cornerX[4] = {left, left + w, left + w, left};
    const float cornerY[4] = {top, top, top + h, top + h};

    gfx::ScreenQuad quad;
    quad.texture = texture;
    quad.color = color;
    quad.alphaBlend = (flags_ & D3DXSPRITE_ALPHABLEND) != 0;
    // Source pixels become fractions of the texture: a left edge of 32 in a texture 128 wide gives
    // 0.25.
    const float u0 = static_cast<float>(source.left) / texW, u1 = static_cast<float>(source.right) / texW;
    const float v0 = static_cast<float>(source.top) / texH, v1 = static_cast<float>(source.bottom) / texH;
    const float cornerU[4] = {u0, u1, u1, u0};
    const float cornerV[4] = {v0, v0, v1, v1};
    const auto& m = transform_.m;
    for (int i = 0; i < 4; ++i) {
        // The corner is a row vector with z = 0 and w = 1, so row 2 of the matrix drops out; the z
        // of position and centre is not used either.
        quad.x[i] = cornerX[i] * m[0][0] + cornerY[i] * m[1][0] + m[3][0];
        quad.y[i] = cornerX[i] * m[0][1] + cornerY[i] * m[1][1] + m[3][1];
        quad.u[i] = cornerU[i];
        quad.v[i] = cornerV[i];
    }
    // Keeps the texture alive until its quad is drawn, even if the caller releases it first;
    // dropQueue gives the reference back.
    texture->addRef();
    queue_.push_back(Queued{texture, quad});
    return OK;
}

Result Sprite::flush()
{
    if (!begun_) return INVALID_CALL;
    Result result = OK;
    for (const Queued& q : queue_) {
        const Result r = device_->drawScreenQuad(q.quad);
        // One failed quad does not hold back the rest. The first failure is returned, and the
        // queue is emptied either way.
        if (failed(r) && succeeded(result)) result = r;
    }
    dropQueue();
    return result;
}

Result Sprite::end()
{
    if (!begun_) return INVALID_CALL;
    // Flushing must come before begun_ is cleared, because flush refuses to run outside begin and
    // end. The batch is closed even when drawing failed.
    const Result result = flush();
    begun_ = false;
    return result;
}

}  // namespace plat::gfxx
