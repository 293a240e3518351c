#pragma once

#include "scenes/character_select/character_select_scene.h"

// Vs computer: player 1 chooses his own character and colour, then the
// computer's, then the stage and the theme.
class NpcCharacterSelectScene : public CharacterSelectScene {
public:
    int frame() override;
    void draw();
};
