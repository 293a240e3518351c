#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "characters/bullet_pools.h"
#include "media/graphics/board.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "real_graphics.h"

class Launcher;

// A character's bullet image of one plane kind.
struct BulletImage {
    const char* path;
    int width, height;
    float scale;
};

// A character's patterns drawn by the real back end, headless, with its
// own bullet images, seen from behind the fighter as the battle camera
// sees them.
class BulletRenderTest : public RealGraphicsTest {
protected:
    // Behind and above the fighter, who stands at the origin facing 0 and
    // so shoots toward -z; one board per image, the pools' planes on them.
    void showFromBehind(BulletPools& pools, const BulletImage* images, std::uint32_t kinds);

    // Frames of the battle as far as one player's patterns go: the launcher
    // is pressed every `pressEvery` frames, then barrages and bullets run.
    static void run(BulletPools& pools, Launcher& launcher, int frames, int pressEvery);

    // Draws what is listed and keeps the picture; the number of lit pixels
    // in the left and the right half.
    std::pair<int, int> drawAndKeep(BulletPools& pools, const char* name);

    static constexpr plat::gfx::Color BACKGROUND = 0xFF101018;

    std::vector<std::unique_ptr<::Texture>> textures;
    std::vector<std::unique_ptr<TextureRegion>> regions;
    std::vector<std::unique_ptr<Board>> boards;
};
