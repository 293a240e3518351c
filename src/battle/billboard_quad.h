#pragma once

#include <cstdint>

#include "media/graphics/object3d.h"
#include "platform/gfx/types.h"

class Board;

// What every pool does to its quads and their template boards: unlit (a
// quad forces lighting on with its material), additive, the transform reset
// with every part enabled.
void setUnlitAdditive(Object3D& object);

// A pooled stand-in for a Board: it shares a template board's vertex buffer,
// region and device, and brings its own transform, light, blend state and
// material colour, so hundreds of bullet planes, sparks and items can share
// one board each. The material's diffuse alpha is the quad's opacity.
class BillboardQuad : public Object3D {
public:
    BillboardQuad() { reset(); }

    int draw() override;
    int drawStill() override { return draw(); }

    // Opaque white, no template; forgets what lights and blend states sent.
    void reset();
    int attach(Board* source);
    void drawFixed();

    Board* templateBoard = nullptr;
    std::uint8_t inUse = 0;
    plat::gfx::Material material;

private:
    void drawWith(const plat::gfx::Matrix& world);
};
