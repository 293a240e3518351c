#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "characters/common/bullet_pools.h"
#include "characters/common/launcher_frames.h"
#include "media/graphics/board.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "real_graphics.h"

// One bullet image of a character, cut from the top left of its file.
struct BulletImage {
    const char* path;
    int width, height;
    float scale;
};

// A character's patterns drawn by the real back end, headless, with its
// own bullet images, seen from behind and above a fighter who stands at
// the origin facing 0 and so shoots toward -z.
class PatternRenderTest : public RealGraphicsTest {
protected:
    static constexpr plat::gfx::Color BACKGROUND = 0xFF101018;

    // The planes of kind k draw with images[k], on camera-facing boards as
    // the set-up makes them. False when the data tree is not generated.
    bool loadImages(BulletPools& pools, const std::vector<BulletImage>& images);

    // Draws what is listed and keeps the picture; the number of lit pixels
    // in the left and the right half.
    std::pair<int, int> drawAndKeep(BulletPools& pools, const char* name);

    // Draws and keeps the picture: more than `lit` pixels lit in each half,
    // and the background still in the top left corner.
    void expectLitOnBothSides(BulletPools& pools, const char* name, int lit);

    // The background in the top left corner: the patterns stay off it.
    void expectBackgroundInTheCorner();

    // A three-ring special fired once by a launcher of the cooldown and run
    // for `frames` frames: all thirty bullets listed, the first of the
    // kind's pool at `alpha`, lit on both sides of the fighter.
    void expectThreeRingsDrawn(BulletPools& pools, Barrage& rings, std::int32_t cooldown, int frames,
                               std::uint32_t kind, float alpha, const char* name);

    std::vector<std::unique_ptr<::Texture>> textures;
    std::vector<std::unique_ptr<TextureRegion>> regions;
    std::vector<std::unique_ptr<Board>> boards;
};
