#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/figure.h"

namespace material {

inline constexpr int MESH_COUNT = 6;
inline constexpr int COLOUR_VARIANTS = 2;

// How a fighter moves: where its clips begin and end, and which hand strikes.
struct MotionStyle {
    int walkLoopStart = 10;  // the walk loop runs from here to frame 50
    int knockdownEnd = 99;
    int strikingSide = -1;  // -1 the right hand, +1 the left
    // Degrees the striking arm's elbow stays bent while standing and walking:
    // the item held up in front of her (a book open to read); 0 lets it hang.
    float itemArmRaise = 0.0f;
    // How much the item in the striking hand keeps its own heading however
    // the body and the arm pitch (1: a lance stays level), 0..1.
    float itemLevel = 0.0f;
};

enum class Companion { NONE, ORB, DOLL };

// Everything that makes one fighter's files.
struct FighterDesign {
    std::string folder;  // below material/character/
    std::string number;  // "01": the prefix of its model files
    // File name of each texture by colour variant and texture index.
    std::array<std::array<std::string, 3>, COLOUR_VARIANTS> textureFiles;
    // Texture index shown by material slots 0, 1, 2 of each model file.
    std::array<std::array<int, 3>, MESH_COUNT> materialMap;
    std::array<Palette, COLOUR_VARIANTS> palettes;
    MotionStyle motion;
    Companion companion = Companion::NONE;
    std::function<Figure()> build;
};

// The model files in mesh order, as the fighters' set-ups name them.
inline constexpr std::array<const char*, MESH_COUNT> MESH_NAMES = {"taiki", "move", "atk_a", "dmg", "atk_s", "spell"};

}  // namespace material
