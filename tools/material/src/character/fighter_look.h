#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "effects/bullet_images.h"
#include "effects/magic_circle.h"

namespace material {

// How a fighter shows outside its body: its name on the HUD, its colours,
// its spell cards, bullet images and magic circle (file names in its folder).
struct FighterLook {
    std::string name;
    std::string title;  // what she does in a bout, under her name
    Color main;
    Color accent;
    std::string namePlate;
    std::array<std::string, 3> cards;  // by card number
    std::vector<std::pair<std::string, BulletLook>> bullets;
    std::string circleFile;
    CircleStyle circle;
};

// By fighter id, 0..3.
FighterLook fighterLook(int id);

}  // namespace material
