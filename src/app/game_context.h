/*
 * Defines the numbers for scenes, stages, modes, characters and colours, and the record that
 * carries such choices from scene to scene along with pointers to the shared services. init() sets
 * four services and puts all else back to its default, so key bindings and choices have to be set
 * after it.
 */
#pragma once

#include <cstdint>

class GraphicsDevice;
class MusicStream;
class InputSystem;
class Camera;
class DrawList;
class KeyBinding;

inline constexpr std::int32_t SCENE_TITLE = 0;
inline constexpr std::int32_t SCENE_CHARACTER_SELECT = 1;
inline constexpr std::int32_t SCENE_BATTLE = 2;

inline constexpr std::int32_t STAGE_LIBRARY = 0;
inline constexpr std::int32_t STAGE_SUMMER = 1;
inline constexpr std::int32_t STAGE_AUTUMN = 2;
inline constexpr std::int32_t STAGE_WINTER = 3;

inline constexpr std::int32_t MODE_VS_COMPUTER = 0;
inline constexpr std::int32_t MODE_TWO_PLAYERS = 1;

inline constexpr std::int32_t CHARACTER_KESTA = 0;
inline constexpr std::int32_t CHARACTER_DORVIA = 1;
inline constexpr std::int32_t CHARACTER_WENYO = 2;
inline constexpr std::int32_t CHARACTER_FIUNA = 3;

inline constexpr std::int32_t COLOUR_NORMAL = 0;
inline constexpr std::int32_t COLOUR_ANOTHER = 1;

// What every scene receives: the shared services and the choices the scenes
// hand on to each other.
struct GameContext {
    void init(GraphicsDevice* graphics, InputSystem* inputSystem, Camera* sharedCamera, DrawList* sharedDrawList);
    // Forgets the pointers without releasing what they point to, so the music must be freed
    // beforehand.
    void clear();

    GraphicsDevice* device = nullptr;
    MusicStream* music = nullptr;
    InputSystem* input = nullptr;
    Camera* camera = nullptr;
    DrawList* drawList = nullptr;
    // One for each player, as with the characters and variants below.
    KeyBinding* bindings[2] = {nullptr, nullptr};
    std::int32_t nextScene = SCENE_TITLE;
    std::int32_t stage = STAGE_LIBRARY;
    std::int32_t battleMusic = 0;
    std::int32_t mode = MODE_VS_COMPUTER;
    std::int32_t characters[2] = {0, 0};
    std::int32_t variants[2] = {0, 0};
};
