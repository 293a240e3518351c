/*
 * Turns a chosen bout into key presses booked by frame number on the scene script, and reads back
 * from the live scenes what is shown or being fought. The menu helpers book a whole sequence at
 * once, after the frame they are given, while the fight helper books a single frame and must be
 * called again for the next. What the select shows has to be known before its keys are booked,
 * because the ring steps are counted from there.
 */
#include "scripted_bout.h"

#include "app/game_context.h"
#include "app/scene_machine.h"
#include "characters/dorvia/dorvia_character.h"
#include "characters/fiuna/fiuna_character.h"
#include "characters/kesta/kesta_character.h"
#include "characters/wenyo/wenyo_character.h"
#include "default_keys.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/character_select/character_select_scene.h"

namespace {

const PlayerKeys* const KEYS[2] = {&PLAYER1_KEYS, &PLAYER2_KEYS};

// Keys are pressed on every other frame so each press is seen as one.
class Presses {
public:
    Presses(SceneScript& script, std::uint64_t frame) : script_(script), frame_(frame) {}
    void press(std::uint8_t key, int times = 1)
    {
        // The frame moves on before the press: from frame 10, three presses land on 12, 14 and 16,
        // and the next call goes on from 16.
        for (int n = 0; n < times; ++n) script_.press(key, frame_ += 2);
    }
    // Steps a ring of four from one item to another with the key that goes
    // to the next one (left for a carousel, right for the stage and theme).
    void stepTo(std::uint8_t next, std::int32_t from, std::int32_t to) { press(next, (to - from + 4) % 4); }
    std::uint64_t last() const { return frame_; }

private:
    SceneScript& script_;
    std::uint64_t frame_;
};

std::uint8_t confirmKey(const PlayerKeys& keys, std::int32_t colour) { return colour == 0 ? keys.melee : keys.shot; }

}  // namespace

std::int32_t characterOf(const Character* character)
{
    // A cast of null gives null, so a null character falls through to -1.
    if (dynamic_cast<const KestaCharacter*>(character) != nullptr) return CHARACTER_KESTA;
    if (dynamic_cast<const DorviaCharacter*>(character) != nullptr) return CHARACTER_DORVIA;
    if (dynamic_cast<const WenyoCharacter*>(character) != nullptr) return CHARACTER_WENYO;
    if (dynamic_cast<const FiunaCharacter*>(character) != nullptr) return CHARACTER_FIUNA;
    return -1;
}

std::string characterName(std::int32_t character)
{
    static const char* const NAMES[4] = {"Kesta", "Dorvia", "Wenyo", "Fiuna"};
    return character >= 0 && character < 4 ? NAMES[character] : "none";
}

std::string pairingOfTheBattle()
{
    const auto* battle = dynamic_cast<const BattleScene*>(theSceneMachine().current);
    if (battle == nullptr) return "no battle";
    return characterName(characterOf(battle->characters[0])) + "-" + characterName(characterOf(battle->characters[1]));
}

void enterTheSelect(SceneScript& script, const BoutChoice& choice, std::uint64_t frame)
{
    if (choice.mode == MODE_VS_COMPUTER) {
        script.press(PLAYER1_KEYS.start, frame + 2);
        return;
    }
    script.press(PLAYER1_KEYS.down, frame + 1);
    script.press(PLAYER2_KEYS.start, frame + 3);
}

BoutChoice whatTheSelectShows()
{
    BoutChoice shown;
    const auto* select = dynamic_cast<const CharacterSelectScene*>(theSceneMachine().current);
    // With no select current the caller gets the defaults, zero throughout; the colours stay 0
    // even when there is one.
    if (select == nullptr || select->context == nullptr) return shown;
    shown.mode = select->context->mode;
    for (int side = 0; side < 2; ++side) shown.characters[side] = select->character[side];
    shown.stage = select->stage;
    shown.theme = select->music;
    return shown;
}

std::uint64_t makeTheChoices(SceneScript& script, const BoutChoice& choice, std::uint64_t frame, const BoutChoice& shown)
{
    const PlayerKeys& one = PLAYER1_KEYS;
    Presses presses(script, frame);
    if (choice.mode == MODE_VS_COMPUTER) {
        // Player 1 chooses both sides: its own, then the computer's.
        for (int side = 0; side < 2; ++side) {
            // A ring is stepped one way only, so going back wraps round: from 3 to 1 is (1 - 3 +
            // 4) % 4 = 2 presses, and an item already shown takes none.
            presses.stepTo(one.left, shown.characters[side], choice.characters[side]);
            presses.press(confirmKey(one, choice.colours[side]));
        }
    } else {
        for (int side = 0; side < 2; ++side)
            presses.stepTo(KEYS[side]->left, shown.characters[side], choice.characters[side]);
        // Both carousels are in place before either side confirms, and the two confirms fall on
        // separate frames, two apart.
        for (int side = 0; side < 2; ++side) presses.press(confirmKey(*KEYS[side], choice.colours[side]));
    }
    presses.stepTo(one.right, shown.stage, choice.stage);
    presses.press(one.melee);
    presses.stepTo(one.right, shown.theme, choice.theme);
    presses.press(one.melee);
    // With nothing to step, the four confirms from frame 0 land on 2, 4, 6 and 8, so 8 is
    // returned.
    return presses.last();
}

void fightOneFrame(SceneScript& script, std::int32_t mode, std::uint64_t frame)
{
    const PlayerKeys& one = PLAYER1_KEYS;
    for (std::uint8_t key : {one.turnLeft, one.turnRight, one.up}) script.press(key, frame);
    if (frame % 4 == 0) script.press(one.melee, frame);
    // Pressed through the last 50 of every 200 frames, 150 to 199.
    if (frame % 200 >= 150) script.press(one.shot, frame);
    if (mode == MODE_VS_COMPUTER) return;
    const PlayerKeys& two = PLAYER2_KEYS;
    for (std::uint8_t key : {two.turnLeft, two.turnRight, two.shot}) script.press(key, frame);
    if (frame % 120 < 40) script.press(two.special, frame);
}
