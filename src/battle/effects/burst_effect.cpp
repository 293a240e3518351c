/*
 * Animates ten sparks spreading from one point. The start puts them all on the hit point; each
 * update works out x and z afresh from the centre, angle and counter, while height and alpha build
 * up from the previous update. Drawing only reads that state and gives each quad its own alpha.
 */
#include "battle/effects/burst_effect.h"

#include "battle/billboard_quad.h"
#include "media/util/angle_functions.h"
#include "platform/crt/rand.h"

namespace {

constexpr float BURST_SCALE = 0.5f;
constexpr float SPARK_STEP = 0.33333334f;
constexpr std::uint32_t FADE_AFTER = 20;
constexpr float FADE_STEP = 0.1f;

// Which sparks rise (1) and fall (-1) by the burst's rate per update.
constexpr float DRIFT[BURST_SPARK_COUNT] = {1, 0, -1, 0, 0, -1, 1, 1, 0, -1};

}  // namespace

int BurstEffect::start(float px, float py, float pz)
{
    begin(px, py, pz, BURST_SCALE);
    for (int i = 0; i < BURST_SPARK_COUNT; ++i) {
        angles[i] = 36.0f * static_cast<float>(i);
        sparkX[i] = px;
        sparkY[i] = py;
        sparkZ[i] = pz;
        alphas[i] = 1.0f;
    }
    // The remainder is 0 to 30, so the rate lies between 0.1 and about 0.4, shared by all ten
    // sparks.
    rate = static_cast<float>(plat::crt::rand() % 31) * 0.01f + 0.1f;
    return 0;
}

int BurstEffect::update()
{
    if (ends(BURST_LIFETIME)) return 0;
    counter += 1;
    // The radius follows the counter rather than adding up: update 3 gives about 1 unit, update 30
    // about 10.
    const float r = static_cast<float>(counter) * SPARK_STEP;
    for (int i = 0; i < BURST_SPARK_COUNT; ++i) {
        sparkY[i] += DRIFT[i] * rate;
        // Ground angles take z first and x second.
        polarOffsetF(z, x, angles[i], r, &sparkZ[i], &sparkX[i]);
        // The first cut comes at counter 21 and the tenth at 30, taking alpha from 1 to about 0.
        if (counter > FADE_AFTER) alphas[i] -= FADE_STEP;
    }
    return 0;
}

int BurstEffect::draw()
{
    const std::int32_t sparks = modelCount < BURST_SPARK_COUNT ? modelCount : BURST_SPARK_COUNT;
    for (std::int32_t i = 0; i < sparks; ++i) {
        BillboardQuad* quad = models[i];
        if (quad == nullptr) continue;
        quad->material.diffuse = plat::gfx::ColorValue{255.0f, 255.0f, 255.0f, alphas[i]};
        queue(quad, sparkX[i], sparkY[i], sparkZ[i]);
    }
    return 0;
}
