#pragma once

// Where one panel puts its pieces, in whole-window pixels (top-left corners).
struct HudPoint {
    float x, y;
};

struct HudColour {
    int a, r, g, b;
};

inline constexpr HudColour BAR_BACKING_COLOUR{128, 0, 0, 0};
inline constexpr HudColour BAR_TRAIL_COLOUR{255, 255, 128, 128};
inline constexpr HudColour BAR_SOLID_COLOUR{255, 255, 255, 128};

struct HudLayout {
    HudPoint bar;      // trailing part, then solid part; no backing
    float barFactor;   // the gauge's length per life and its height
    HudPoint plate;
    float plateScale;
    HudPoint upperCard;  // the card after next
    HudPoint lowerCard;  // the next card
    float sideCardScale;
    HudPoint selectedCard;
    HudPoint overlay;
    float selectedScale;  // the selected card and its overlay
};

inline constexpr HudLayout PLAYER_PANEL_LAYOUT{
    {189, 498}, 1.0f, {0, 390}, 1.0f, {515, 500}, {515, 540}, 0.9f, {500, 520}, {500, 513}, 1.0f};

// The split screen shows each panel at 5/7 of the bar and 0.7 of the images.
inline constexpr HudLayout SPLIT_PANEL_LAYOUTS[2]{
    {{132, 225}, 0.71428573f, {0, 150}, 0.7f, {607, 220}, {607, 250}, 0.63f, {600, 235}, {600, 230}, 0.7f},
    {{132, 525}, 0.71428573f, {0, 450}, 0.7f, {605, 520}, {605, 550}, 0.63f, {600, 535}, {600, 530}, 0.7f},
};

// The computer's bar of the one-view battle: twice the player's length.
inline constexpr HudPoint OPPONENT_BAR_POSITION{200, 50};
inline constexpr float OPPONENT_BAR_FACTOR = 2.0f;
