// The three ways a panel is drawn; all share the bar and image helpers.
#include <algorithm>

#include "battle/hud/hud_layout.h"
#include "battle/hud/hud_panel.h"
#include "media/graphics/image_sprite.h"

namespace {

constexpr int CARD_READY_SHADE = 255;
constexpr int CARD_USED_SHADE = 48;
constexpr int SELECTED_CARD_ALPHA = 255;
constexpr int SIDE_CARD_ALPHA = 128;

// The gauge's length for a bar part of `life`, times the bar's own factor.
float barLength(int life, float factor) { return std::max(0.0f, static_cast<float>(life) * 0.0001f * factor); }

}  // namespace

// The bar parts share one sprite, so position, scale and colour are all set again before each
// draw.
void HudPanel::drawBarPart(HudPoint at, float scaleX, float scaleY, const HudColour& colour)
{
    if (gaugeSprite == nullptr) return;
    gaugeSprite->setPosition(at.x, at.y);
    gaugeSprite->setScale(scaleX, scaleY);
    gaugeSprite->setColour(colour.a, colour.r, colour.g, colour.b);
    gaugeSprite->draw();
}

void HudPanel::drawImage(int slot, float x, float y, float scale, std::int32_t a, std::int32_t shade)
{
    if (sprite == nullptr) return;
    // A slot that was never loaded has no region and must not show the
    // image drawn before it.
    sprite->clearRegion();
    if (regions != nullptr) sprite->setRegion(regions[slot]);
    sprite->setPosition(x, y);
    sprite->setUniformScale(scale);
    sprite->setColour(a, shade, shade, shade);
    sprite->draw();
}

void HudPanel::drawCard(int card, float x, float y, float scale, std::int32_t alpha)
{
    // selectedSpell is a public field with no range check of its own, so a card outside 0 to 2 is
    // dropped here before it can index spellAvailable or an image slot.
    if (card < 0 || card >= HUD_SPELL_COUNT) return;
    const int shade = spellAvailable[card] != 0 ? CARD_READY_SHADE : CARD_USED_SHADE;
    drawImage(HUD_IMAGE_FIRST_CARD + card, x, y, scale, alpha, shade);
}

void HudPanel::drawPanel(const HudLayout& layout)
{
    const float f = layout.barFactor;
    // The trail goes first and the opaque solid part covers it from the same corner, so only the
    // life just lost stays visible. With lifeShown 10000, lifeTarget 7000 and a factor of 1, the
    // lengths are 1.0 and 0.7.
    drawBarPart(layout.bar, barLength(lifeShown, f), f, BAR_TRAIL_COLOUR);
    drawBarPart(layout.bar, barLength(lifeTarget, f), f, BAR_SOLID_COLOUR);
    drawImage(HUD_IMAGE_NAME_PLATE, layout.plate.x, layout.plate.y, layout.plateScale, 255, 255);
    const int s = selectedSpell;
    // The side cards wrap around: with card 2 selected, the upper one is (2 + 2) % 3 = 1 and the
    // lower one (2 + 1) % 3 = 0.
    drawCard((s + 2) % HUD_SPELL_COUNT, layout.upperCard.x, layout.upperCard.y, layout.sideCardScale, SIDE_CARD_ALPHA);
    drawCard((s + 1) % HUD_SPELL_COUNT, layout.lowerCard.x, layout.lowerCard.y, layout.sideCardScale, SIDE_CARD_ALPHA);
    drawCard(s, layout.selectedCard.x, layout.selectedCard.y, layout.selectedScale, SELECTED_CARD_ALPHA);
    // Drawn after the selected card so that it lies on top.
    drawImage(HUD_IMAGE_CARD_OVERLAY, layout.overlay.x, layout.overlay.y, layout.selectedScale, 255, 255);
}

int HudPanel::drawPlayerPanel()
{
    drawPanel(PLAYER_PANEL_LAYOUT);
    return 0;
}

int HudPanel::drawOpponentBar()
{
    const float f = OPPONENT_BAR_FACTOR;
    // The backing has the length of a full bar, since 10000 life also gives 1.0 * 2.0, so it shows
    // wherever life is gone. The factor stretches the length only; the height scale stays 1.
    drawBarPart(OPPONENT_BAR_POSITION, f, 1.0f, BAR_BACKING_COLOUR);
    drawBarPart(OPPONENT_BAR_POSITION, barLength(lifeShown, f), 1.0f, BAR_TRAIL_COLOUR);
    drawBarPart(OPPONENT_BAR_POSITION, barLength(lifeTarget, f), 1.0f, BAR_SOLID_COLOUR);
    return 0;
}

int HudPanel::drawSplitPanel(int half)
{
    // The test keeps the index inside the two-entry layout table.
    if (half == 0 || half == 1) drawPanel(SPLIT_PANEL_LAYOUTS[half]);
    return 0;
}
