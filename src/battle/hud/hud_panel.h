#pragma once

#include <cstdint>

class GraphicsDevice;
class ImageSprite;
class Texture;
class TextureRegion;
struct HudColour;
struct HudLayout;
struct HudPoint;

// Life as the bar counts it: 10000 is a full bar.
inline constexpr int HUD_LIFE_FULL = 10000;
// Frames the trailing part of the bar waits after a hit before it drains.
inline constexpr int HUD_TRAIL_DELAY = 60;
// Life the trailing part loses per frame while it drains.
inline constexpr int HUD_TRAIL_DRAIN = 4;

inline constexpr int HUD_IMAGE_COUNT = 5;
inline constexpr int HUD_IMAGE_NAME_PLATE = 0;
inline constexpr int HUD_IMAGE_CARD_OVERLAY = 1;
// Spell card k is image HUD_IMAGE_FIRST_CARD + k.
inline constexpr int HUD_IMAGE_FIRST_CARD = 2;
inline constexpr int HUD_SPELL_COUNT = 3;

// One fighter's HUD: its life bar with the trailing part that drains after a
// hit, its name plate and its three spell cards with the selected one framed.
// Drawn at once as sprites, in whole-window pixels.
class HudPanel {
public:
    HudPanel() { reset(); }
    ~HudPanel() { release(); }
    HudPanel(const HudPanel&) = delete;
    HudPanel& operator=(const HudPanel&) = delete;

    // Frees what the panel held, then makes the five empty image slots, the
    // image sprite and the opaque white gauge the bar is drawn with.
    int createGraphics(GraphicsDevice* graphics);
    // Loads image `slot` (mip levels 1, no colour key) and cuts its region;
    // the numbers are truncated to whole pixels. A file that does not load
    // leaves the slot's texture empty, so that image draws nothing.
    int loadImage(int slot, const char* path, float x, float y, float width, float height);
    void release();

    // The solid part drops at once; the trailing part shows the life before
    // the hit and waits HUD_TRAIL_DELAY frames.
    void applyDamage(int damage);
    // One frame of the trailing part.
    void drainLifeBar();

    // Player 1's panel of the one-view battle.
    int drawPlayerPanel();
    // The computer's bar at the top of the one-view battle.
    int drawOpponentBar();
    // The smaller panel of one half of the split screen: 0 upper, 1 lower;
    // any other half draws nothing.
    int drawSplitPanel(int half);

    Texture** textures;
    TextureRegion** regions;
    ImageSprite* sprite;
    int selectedSpell;
    std::uint8_t spellAvailable[HUD_SPELL_COUNT];
    int spellDuration[HUD_SPELL_COUNT];
    int lifeBarDelay;
    int lifeTarget;
    int lifeShown;
    Texture* gaugeTexture;
    TextureRegion* gaugeRegion;
    ImageSprite* gaugeSprite;

private:
    void reset();
    void createGauge(GraphicsDevice* graphics);
    void drawPanel(const HudLayout& layout);
    void drawBarPart(HudPoint at, float scaleX, float scaleY, const HudColour& colour);
    void drawImage(int slot, float x, float y, float scale, std::int32_t a, std::int32_t shade);
    void drawCard(int card, float x, float y, float scale, std::int32_t alpha);
};
