#pragma once

#include <cstdint>

class Camera;
class DrawList;
class GraphicsDevice;
class Stage;

// The window of the game when no run has set one up (tests, tools).
inline constexpr std::uint32_t DEFAULT_WINDOW_WIDTH = 800;
inline constexpr std::uint32_t DEFAULT_WINDOW_HEIGHT = 600;

inline constexpr float WHOLE_VIEW_FOV = 0.9308422f;
inline constexpr float HALF_VIEW_FOV = 0.4654211f;
inline constexpr float VIEW_NEAR = 2.0f;
inline constexpr float VIEW_FAR = 1536.0f;
inline constexpr std::uint32_t VIEW_CLEAR_COLOUR = 0xFF808080;

// The whole window: viewport, projection and a grey clear.
void beginWholeView(GraphicsDevice& graphics, Camera& camera);
// One half of the split screen, 0 upper or 1 lower, the same way.
void beginHalfView(GraphicsDevice& graphics, Camera& camera, int half);

// The stage with its back faces culled, then the frame's drawables with
// both faces. `still` draws them without time passing and keeps the list;
// otherwise their animation advances and the list is emptied.
void drawWorld(GraphicsDevice& graphics, Stage& stage, DrawList& drawables, bool still);

// Ends the frame's scene and shows it.
void presentFrame(GraphicsDevice& graphics);
