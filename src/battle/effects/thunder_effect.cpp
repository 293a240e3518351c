/*
 * Shows twelve bolts growing out of a hit point. The start copies each bolt's turn and shifted
 * root from a fixed table; updates change only the shared scale, so the bolts lengthen without
 * moving or turning. Drawing rebuilds each quad's transform from the stored values.
 */
#include "battle/effects/thunder_effect.h"

#include "battle/billboard_quad.h"

namespace {

// Added to the scale on each of the ten running updates: 1.5 after the first, 15 after the last.
constexpr float THUNDER_GROWTH = 1.5f;

// The turn is in degrees; the offset is added to the hit point once, at the start, and does not
// grow with the scale.
struct Bolt {
    float rotX, rotY, rotZ;
    float dx, dy, dz;
};

// Each bolt's turn and its root's offset from the hit point.
constexpr Bolt BOLTS[THUNDER_BOLT_COUNT] = {
    {0, 0, 0, 0, 0.5f, 0},
    {-135, -45, 0, 0.5f, -0.5f, 0.5f},
    {180, 0, 0, 0, -0.5f, 0},
    {135, 45, 0, 0.5f, -0.5f, -0.5f},
    {0, 0, 90, -0.5f, 0, 0},
    {0, 0, -90, 0.5f, 0, 0},
    {-45, 45, 0, -0.5f, 0.5f, -0.5f},
    {45, -45, 0, -0.5f, 0.5f, 0.5f},
    {45, 45, 0, 0.5f, 0.5f, 0.5f},
    {-45, -45, 0, 0.5f, 0.5f, -0.5f},
    {135, -45, 0, -0.5f, -0.5f, -0.5f},
    {-135, 45, 0, -0.5f, -0.5f, 0.5f},
};

}  // namespace

int ThunderEffect::start(float px, float py, float pz)
{
    begin(px, py, pz, 0);
    for (int k = 0; k < THUNDER_BOLT_COUNT; ++k) {
        rotX[k] = BOLTS[k].rotX;
        rotY[k] = BOLTS[k].rotY;
        rotZ[k] = BOLTS[k].rotZ;
        posX[k] = px + BOLTS[k].dx;
        posY[k] = py + BOLTS[k].dy;
        posZ[k] = pz + BOLTS[k].dz;
    }
    return 0;
}

int ThunderEffect::update()
{
    if (ends(THUNDER_LIFETIME)) return 0;
    counter += 1;
    scale += THUNDER_GROWTH;
    return 0;
}

int ThunderEffect::draw()
{
    // The table is empty when no draw list was bound, and then nothing reaches queue, which uses
    // the list unchecked.
    const std::int32_t bolts = modelCount < THUNDER_BOLT_COUNT ? modelCount : THUNDER_BOLT_COUNT;
    for (std::int32_t k = 0; k < bolts; ++k) {
        BillboardQuad* quad = models[k];
        if (quad == nullptr) continue;
        // Cleared before turning, so each draw starts from an unturned quad instead of adding to
        // the last frame's rotation.
        quad->resetTransform();
        quad->rotateX(rotX[k], 1.0f);
        quad->rotateY(rotY[k], 1.0f);
        quad->rotateZ(rotZ[k], 1.0f);
        queue(quad, posX[k], posY[k], posZ[k]);
    }
    return 0;
}
