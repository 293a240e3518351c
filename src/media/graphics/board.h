#pragma once

#include <cstdint>

#include "media/graphics/object3d.h"
#include "platform/gfx/device.h"

class TextureRegion;

// One textured quad cut from a texture region: its longer side one unit,
// its local origin at the anchor (fractions of the quad, 0.5 and 0.5 for
// the centre), the image upright and mirrored along local x so that it
// reads the right way round from the quad's +z side. Drawn fixed in space,
// or turned toward the camera when billboard is set. A board has no
// animation: both draws are the same.
class Board : public Object3D {
public:
    Board(plat::gfx::Device* target, Camera* view, TextureRegion* source, float anchorX, float anchorY);
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int draw() override;
    int drawStill() override { return draw(); }

    void reset();
    void release();
    // 0; -1 for a null region, -2 for a null device, -10 for a null camera,
    // -3 when the vertex buffer cannot be made, -4 when it cannot be filled.
    int create(plat::gfx::Device* target, Camera* view, TextureRegion* source, float anchorX, float anchorY);
    // Only the texture changes: the quad keeps the size and texture
    // coordinates of create.
    int setRegion(TextureRegion* source);
    void setBillboard(std::uint8_t on) { billboard = on; }

    void drawFixed();
    // The quad's own rotation, then the camera-facing matrix, then scale and
    // translation.
    void drawBillboard(const plat::gfx::Matrix& facing);

    plat::gfx::Device* device = nullptr;
    plat::gfx::VertexBuffer* vertexBuffer = nullptr;
    TextureRegion* region = nullptr;
    std::uint8_t billboard = 0;

private:
    void drawWith(const plat::gfx::Matrix& world);
};
