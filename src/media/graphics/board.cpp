/*
 * Builds a textured quad once, then draws it with a world matrix worked out at each draw. create
 * copies the region's size and texture coordinates into the vertex buffer, while the texture
 * itself is looked up through the region when drawing. draw picks the fixed or the camera-facing
 * matrix, and both paths end in drawWith. Device and region are kept as plain pointers and must
 * stay valid while the board is drawn.
 */
#include "media/graphics/board.h"

#include <cstring>

#include "media/graphics/board_vertex.h"
#include "media/graphics/camera.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfxx/matrix_math.h"

Board::Board(plat::gfx::Device* target, Camera* view, TextureRegion* source, float anchorX, float anchorY)
{
    reset();
    create(target, view, source, anchorX, anchorY);
    billboard = 0;
}

Board::~Board() { release(); }

void Board::reset()
{
    device = nullptr;
    vertexBuffer = nullptr;
    region = nullptr;
    // Forgets what lights and blend states sent last.
    const Light light;
    // This local hides the member of the same name: only its constructor's effect on the shared
    // last-sent values is wanted, and the board's own blend settings stay.
    const BlendState blend;
}

void Board::release()
{
    // reset nulls the pointer afterwards, so the destructor does not release the buffer a second
    // time after an explicit release().
    if (vertexBuffer != nullptr) vertexBuffer->release();
    reset();
}

int Board::create(plat::gfx::Device* target, Camera* view, TextureRegion* source, float anchorX, float anchorY)
{
    // Comes before the argument checks, so even a refused call leaves the board without its former
    // quad.
    release();
    if (source == nullptr) return -1;
    if (target == nullptr) return -2;
    if (view == nullptr) return -10;
    setCamera(view);
    region = source;
    device = target;
    light.init(device);
    blend.init(device);

    const float w = region->getWidth();
    const float h = region->getHeight();
    // The shorter side shrinks by the aspect ratio: a 128 by 64 region gives a = 1 and b = 0.5,
    // and with anchors of 0.5 the quad spans -0.5 to 0.5 in x and -0.25 to 0.25 in y.
    float a = 1.0f;
    float b = 1.0f;
    if (w < h) a = w / h;
    if (w > h) b = h / w;
    const float hx = a * anchorX;
    const float hy = b * anchorY;
    const float u0 = region->getU0(), v0 = region->getV0(), u1 = region->getU1(), v1 = region->getV1();
    // The corners run round the rim, as the triangle fan in drawWith needs. u falls as x grows,
    // which makes the mirroring.
    const BoardVertex quad[4] = {
        {-hx, -hy, 0.0f, 0xFFFFFFFF, u1, v1},
        {a - hx, -hy, 0.0f, 0xFFFFFFFF, u0, v1},
        {a - hx, b - hy, 0.0f, 0xFFFFFFFF, u0, v0},
        {-hx, b - hy, 0.0f, 0xFFFFFFFF, u1, v0},
    };
    if (plat::failed(device->createVertexBuffer(sizeof quad, 0, BOARD_FVF, plat::gfx::D3DPOOL_DEFAULT, &vertexBuffer,
                                                nullptr)))
        return -3;
    void* data = nullptr;
    if (plat::failed(vertexBuffer->lock(0, 0, &data, 0))) return -4;
    std::memcpy(data, quad, sizeof quad);
    vertexBuffer->unlock();
    // The vertices carry no normals, so lighting is switched off to use their diffuse colour
    // instead.
    device->setRenderState(plat::gfx::D3DRS_LIGHTING, 0);
    return 0;
}

int Board::setRegion(TextureRegion* source)
{
    if (source == nullptr) return -1;
    region = source;
    return 0;
}

int Board::draw()
{
    if (billboard != 0) {
        // Without a camera the identity stays, and the quad keeps its own orientation.
        plat::gfx::Matrix facing = plat::gfx::Matrix::identity();
        if (camera != nullptr) camera->getBillboardMatrix(&facing);
        drawBillboard(facing);
    } else {
        drawFixed();
    }
    return 0;
}

void Board::drawFixed() { drawWith(worldMatrix()); }

void Board::drawBillboard(const plat::gfx::Matrix& facing)
{
    plat::gfx::Matrix world = plat::gfx::Matrix::identity();
    if (rotationEnabled != 0) getRotationMatrix(&world);
    // The left factor acts first, so the quad turns in its own space before it faces the camera.
    // Translation has to come last, or the facing rotation would swing the position round the
    // world origin.
    plat::gfxx::matrixMultiply(&world, &world, &facing);
    if (scaleEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &scale);
    if (translationEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &translation);
    drawWith(world);
}

// A board whose create failed draws nothing.
void Board::drawWith(const plat::gfx::Matrix& world)
{
    if (vertexBuffer == nullptr || region == nullptr || device == nullptr) return;
    device->setTransform(plat::gfx::D3DTS_WORLD, &world);
    const Texture* texture = region->getTexture();
    // A region without a texture unbinds the stage, so the previous drawable's image is not used
    // by mistake.
    device->setTexture(0, texture != nullptr ? texture->getTexture() : nullptr);
    device->setStreamSource(0, vertexBuffer, 0, sizeof(BoardVertex));
    device->setFVF(BOARD_FVF);
    light.apply();
    blend.apply();
    device->drawPrimitive(plat::gfx::D3DPT_TRIANGLEFAN, 0, 2);
}
