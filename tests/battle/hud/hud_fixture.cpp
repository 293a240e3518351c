/*
 * Gives each HUD test a panel on the fake device and turns the device's draw records back into
 * named screen quads. The constructor writes one picture per image slot, builds the panel, opens a
 * scene and empties the records, so a test starts with nothing logged and no image loaded. A test
 * then loads images, draws and reads the quads, calling forget between draws it wants apart.
 */
#include "hud_fixture.h"

#include "media/graphics/texture.h"
#include "tga_bytes.h"

HudPanelTest::HudPanelTest()
{
    for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot)
        files.write("hud" + std::to_string(slot) + ".tga",
                    tgaBytes(solidPicture(static_cast<std::uint32_t>(HUD_IMAGE_WIDTHS[slot]),
                                          static_cast<std::uint32_t>(HUD_IMAGE_HEIGHTS[slot]),
                                          0xFF000000u | static_cast<std::uint32_t>(0x101010 * (slot + 1)))));
    panel.createGraphics(graphics.get());
    device()->beginScene();
    forget();
}

HudPanelTest::~HudPanelTest()
{
    panel.release();
    device()->endScene();
}

std::string HudPanelTest::imageFile(int slot) const { return files.file("hud" + std::to_string(slot) + ".tga"); }

void HudPanelTest::loadImage(int slot)
{
    panel.loadImage(slot, imageFile(slot).c_str(), 0, 0, HUD_IMAGE_WIDTHS[slot], HUD_IMAGE_HEIGHTS[slot]);
}

void HudPanelTest::loadAllImages()
{
    for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) loadImage(slot);
}

void HudPanelTest::forget()
{
    host.log().clear();
    host.gfx().clearRecords();
}

std::vector<HudQuad> HudPanelTest::drawnQuads()
{
    static const char* const SLOT_NAMES[HUD_IMAGE_COUNT] = {"plate", "overlay", "card0", "card1", "card2"};
    std::vector<HudQuad> quads;
    for (const plat::fake::DrawRecord& draw : host.gfx().draws()) {
        if (!draw.sprite() || draw.vertices.size() != 4) continue;
        std::string piece = "?";
        // A quad is named by comparing its texture with those the panel holds now, so the quads
        // must be read before an image is reloaded or the panel released.
        if (panel.gaugeTexture != nullptr && draw.state.texture == panel.gaugeTexture->getTexture()) piece = "gauge";
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot)
            if (panel.textures != nullptr && panel.textures[slot] != nullptr &&
                draw.state.texture == panel.textures[slot]->getTexture())
                piece = SLOT_NAMES[slot];
        // Vertices 0 and 2 are opposite corners, so their difference gives the size.
        const auto& topLeft = draw.vertices[0].position;
        const auto& bottomRight = draw.vertices[2].position;
        quads.push_back({piece, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y,
                         draw.vertices[0].diffuse});
    }
    return quads;
}

std::vector<HudQuad> HudPanelTest::drawnQuadsOf(const std::string& piece)
{
    std::vector<HudQuad> of;
    for (const HudQuad& quad : drawnQuads())
        if (quad.piece == piece) of.push_back(quad);
    return of;
}
