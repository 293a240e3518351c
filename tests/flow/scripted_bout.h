#pragma once

#include <cstdint>
#include <string>

#include "scene_script.h"

// A bout as the players choose it: the mode, each side's character (0 Kesta,
// 1 Dorvia, 2 Wenyo, 3 Fiuna), their colours (0 normal, 1 the other), the
// stage and the theme.
struct BoutChoice {
    std::int32_t mode = 0;
    std::int32_t characters[2] = {};
    std::int32_t colours[2] = {};
    std::int32_t stage = 0;
    std::int32_t theme = 0;
};

class Character;

// The character id a built character is of, -1 for none.
std::int32_t characterOf(const Character* character);
std::string characterName(std::int32_t character);
// "Kesta-Dorvia" for the characters of the battle scene now current.
std::string pairingOfTheBattle();

// The title's entry into the choice's select, at the title's first frame.
void enterTheSelect(SceneScript& script, const BoutChoice& choice, std::uint64_t frame);
// What the select now current shows before anything is chosen: the mode,
// the characters under the carousels, the stage and the theme (the choices
// of the last bout after the first one); colours are not shown.
BoutChoice whatTheSelectShows();
// Every choice of the select from its first frame, starting from a select
// that shows `shown` (at first Kesta and the first stage and theme); the
// last key is read at the returned frame.
std::uint64_t makeTheChoices(SceneScript& script, const BoutChoice& choice, std::uint64_t frame,
                             const BoutChoice& shown = BoutChoice{});
// The keys of one frame of a fight: player 1 faces the opponent, closes in
// and throws the melee chain, with a burst of shots now and then; in the two-player form player 2 faces player 1,
// shoots and fires its special in bursts.
void fightOneFrame(SceneScript& script, std::int32_t mode, std::uint64_t frame);
