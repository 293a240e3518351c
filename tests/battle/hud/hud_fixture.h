#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/hud_panel.h"
#include "fake_graphics.h"
#include "platform/fake/temp_dir.h"

// One screen quad the back end drew, named by the panel piece it shows:
// "gauge", "plate", "overlay", "card0".."card2", or "?" for anything else.
struct HudQuad {
    std::string piece;
    float left, top, width, height;
    std::uint32_t colour;
};

// A panel made on the fake device with the game's five image sizes, each a
// plain picture of its own colour, loaded from files in a scratch folder; the
// device is inside a scene so that sprites draw.
class HudPanelTest : public FakeGraphicsTest {
protected:
    HudPanelTest();
    ~HudPanelTest() override;

    // The file of image `slot` (written by the fixture) and its region size.
    std::string imageFile(int slot) const;
    void loadImage(int slot);
    void loadAllImages();
    // Forgets every call and draw recorded so far.
    void forget();
    std::vector<HudQuad> drawnQuads();
    std::vector<HudQuad> drawnQuadsOf(const std::string& piece);

    plat::fake::TempDir files;
    HudPanel panel;
};

inline constexpr float HUD_IMAGE_WIDTHS[HUD_IMAGE_COUNT] = {466, 256, 256, 256, 256};
inline constexpr float HUD_IMAGE_HEIGHTS[HUD_IMAGE_COUNT] = {207, 48, 33, 33, 33};
