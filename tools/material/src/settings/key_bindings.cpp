/*
 * Builds the default key bindings of a player and turns a binding file into bytes. A table pairs
 * each logical button with a key, and the button's number is the slot that its kind and code take
 * in the file's parallel arrays. Encoding then writes those arrays one after the other.
 */
#include "settings/key_bindings.h"

#include <utility>
#include <vector>

namespace material {

namespace {

// Logical buttons the game reads.
enum Button : int {
    // These numbers index the arrays of KeyBindingFile, so they must stay below BUTTON_COUNT; LEFT
    // at 35 takes the last slot. Slots 8, 9 and 11 to 31 have no button here and stay unbound.
    SPELL_CARD = 0,
    MELEE = 1,
    SPECIAL = 2,
    SHOT = 3,
    TURN_LEFT = 4,
    TURN_RIGHT = 5,
    SLOW = 6,
    SPELL_SELECT = 7,
    START = 10,
    UP = 32,
    RIGHT = 33,
    DOWN = 34,
    LEFT = 35,
};

// Keyboard scan codes as the input layer numbers them.
enum Key : std::int32_t {
    KEY_W = 0x11,
    KEY_RETURN = 0x1C,
    KEY_A = 0x1E,
    KEY_S = 0x1F,
    KEY_D = 0x20,
    KEY_LSHIFT = 0x2A,
    KEY_Z = 0x2C,
    KEY_X = 0x2D,
    KEY_C = 0x2E,
    KEY_NUMPAD7 = 0x47,
    KEY_NUMPAD8 = 0x48,
    KEY_NUMPAD9 = 0x49,
    KEY_NUMPAD4 = 0x4B,
    KEY_NUMPAD5 = 0x4C,
    KEY_NUMPAD6 = 0x4D,
    KEY_ADD = 0x4E,
    KEY_NUMPAD1 = 0x4F,
    KEY_NUMPAD2 = 0x50,
    KEY_NUMPAD3 = 0x51,
    KEY_NUMPAD0 = 0x52,
    KEY_DECIMAL = 0x53,
    // Keys that double one on the main block or keypad have its code plus 0x80: Return 0x1C gives
    // 0x9C, keypad 8 at 0x48 gives 0xC8 for Up.
    KEY_NUMPADENTER = 0x9C,
    KEY_UP = 0xC8,
    KEY_LEFT = 0xCB,
    KEY_RIGHT = 0xCD,
    KEY_DOWN = 0xD0,
};

using Layout = std::vector<std::pair<Button, Key>>;

// Shot, melee and special sit under the fingers as Z X C (and 1 2 3 on the
// keypad), the carousel and menus use the same movement keys as the battle.
const Layout& layout(int player)
{
    static const Layout first = {
        {SPELL_CARD, KEY_D}, {MELEE, KEY_X},       {SPECIAL, KEY_C}, {SHOT, KEY_Z},         {TURN_LEFT, KEY_A},
        {TURN_RIGHT, KEY_S}, {SLOW, KEY_LSHIFT},  {SPELL_SELECT, KEY_W}, {START, KEY_RETURN}, {UP, KEY_UP},
        {RIGHT, KEY_RIGHT},  {DOWN, KEY_DOWN},    {LEFT, KEY_LEFT},
    };
    static const Layout second = {
        {SPELL_CARD, KEY_DECIMAL}, {MELEE, KEY_NUMPAD2},    {SPECIAL, KEY_NUMPAD3}, {SHOT, KEY_NUMPAD1},
        {TURN_LEFT, KEY_NUMPAD7},  {TURN_RIGHT, KEY_NUMPAD9}, {SLOW, KEY_NUMPAD0},  {SPELL_SELECT, KEY_ADD},
        {START, KEY_NUMPADENTER},  {UP, KEY_NUMPAD8},       {RIGHT, KEY_NUMPAD6},   {DOWN, KEY_NUMPAD5},
        {LEFT, KEY_NUMPAD4},
    };
    // Any index other than 0 gets the keypad layout.
    return player == 0 ? first : second;
}

}  // namespace

KeyBindingFile defaultBindings(int player)
{
    KeyBindingFile file;
    // The arrays start at 0, which is not the unbound mark, so all slots are marked before the
    // layout fills its own.
    file.kind.fill(BINDING_UNBOUND);
    for (const auto& [button, key] : layout(player)) {
        file.kind[button] = BINDING_KEYBOARD;
        file.code[button] = key;
    }
    return file;
}

Bytes encodeKeyBindings(const KeyBindingFile& file)
{
    ByteWriter out;
    // The order of these loops is the file format: 3 arrays of 36 values of 4 bytes make 432.
    for (std::int32_t v : file.kind) out.i32(v);
    for (std::int32_t v : file.code) out.i32(v);
    for (std::int32_t v : file.value) out.i32(v);
    return out.take();
}

}  // namespace material
