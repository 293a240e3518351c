/*
 * Creates the fighter's HUD panel, loads its pictures and copies the spell card values into it. It
 * needs the actor that buildFighter made and does nothing without one.
 */
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/setup_context.h"

namespace {

struct HudImageSize {
    float width;
    float height;
};

// Name plate, card overlay, then the three card pictures.
constexpr HudImageSize HUD_IMAGE_SIZES[HUD_IMAGE_COUNT] = {{466, 207}, {256, 48}, {256, 33}, {256, 33}, {256, 33}};

}  // namespace

void buildHud(SetupContext& c)
{
    PlayerActor* actor = c.character.actor.get();
    if (actor == nullptr) return;
    const CharacterDescriptor& d = c.data;
    HudPanel* hud = new (std::nothrow) HudPanel();
    // Stored before the null test, so a failed allocation leaves a null hud. The field is a raw
    // pointer, and releaseCharacter deletes the panel through it.
    actor->hud = hud;
    if (hud == nullptr) return;
    hud->createGraphics(c.args.device);
    // Index i pairs a path with its size, so both tables must keep the same order.
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i)
        hud->loadImage(i, d.hudImagePaths[i], 0.0f, 0.0f, HUD_IMAGE_SIZES[i].width, HUD_IMAGE_SIZES[i].height);
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) hud->spellDuration[k] = d.spellDurations[k];
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) hud->spellAvailable[k] = d.spellAvailable[k];
    hud->selectedSpell = d.selectedSpell;
}
