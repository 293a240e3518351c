#pragma once

#include "scenes/character_select/character_select_scene.h"

// Two players: each chooses his own character with his own binding, then
// they share the stage and the theme.
class VersusCharacterSelectScene : public CharacterSelectScene {
public:
    int frame() override;
    void draw();

private:
    // One player's presses; true when the scene is to leave.
    bool handlePlayer(int p, int* result);
};
