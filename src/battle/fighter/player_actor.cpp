/*
 * Builds, clears and draws a fighter, and supplies the default firing and spell operations that a
 * character overrides. The constructor and init share one field reset; init also drops the old
 * input bits and circle graphics, so launcher groups, opponent, hud and circle have to be set
 * after it. Firing looks up a launcher by level, or goes to a castSpell method when spellIndex
 * names a card. Drawing turns the status position, counters and flags into entries of a draw list
 * that borrows the quads.
 */
#include "battle/fighter/player_actor.h"

#include "battle/billboard_quad.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "media/graphics/board.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/win/api.h"

PlayerActor::PlayerActor() { reset(); }

// Defined where Texture, TextureRegion, Board and BillboardQuad are complete types, because the
// unique_ptr members cannot delete an incomplete one.
PlayerActor::~PlayerActor() = default;

namespace {

int showUnusedSpell(const char* text)
{
    plat::win::messageBox(nullptr, text, "spell", plat::win::MB_OK);
    return 0;
}

}  // namespace

// Only a character whose cards can be used replaces these, and only such a
// character lets a card start.
int PlayerActor::castSpell0() { return showUnusedSpell("spell use 00"); }
int PlayerActor::castSpell1() { return showUnusedSpell("spell use 01"); }
int PlayerActor::castSpell2() { return showUnusedSpell("spell use 02"); }

int PlayerActor::fireShot()
{
    // A level outside the table or an empty slot yields null, so the shot is skipped and the
    // result is still 0.
    if (Launcher* launcher = shotLaunchers.at(level)) launcher->launch();
    return 0;
}

int PlayerActor::fireSpecial()
{
    // With spellIndex 1 this runs castSpell1, and virtual dispatch picks the character's own
    // version; an index above 2 fires nothing.
    switch (spellIndex) {
    case -1:
        if (Launcher* launcher = specialLaunchers.at(level)) launcher->launch();
        return 0;
    case 0: return castSpell0();
    case 1: return castSpell1();
    case 2: return castSpell2();
    default: return 0;
    }
}

void PlayerActor::reset()
{
    status.reinit();
    resetOwnFields();
}

void PlayerActor::resetOwnFields()
{
    // The input bits and circle graphics are not touched here, so init has to release them itself.
    hud = nullptr;
    binding = nullptr;
    wantedMotion = MOTION_IDLE;
    playingMotion = MOTION_IDLE;
    level = 0;
    shotLaunchers = LauncherGroup{};
    specialLaunchers = LauncherGroup{};
    spellLaunchers = LauncherGroup{};
    heading = 0;
    slowSpeed = 0;
    dashSpeed = 0;
    opponent = nullptr;
    dashWindow = 0;
    dashForward = 0;
    dashBack = 0;
    dashRight = 0;
    dashLeft = 0;
    spellCounter = 0;
    spellTimeLeft = 0;
    // Minus one means no card; zero would already select castSpell0 in fireSpecial.
    spellIndex = -1;
    npcCounter = 0;
    npcBehaviour = 0;
    effects = nullptr;
    items = nullptr;
}

int PlayerActor::init(KeyBinding* keys)
{
    if (keys == nullptr) return -1;
    input.reset();
    releaseCircleGraphics();
    status.clearValues();
    status.reinit();
    resetOwnFields();
    // Has to follow resetOwnFields, which nulls the binding.
    binding = keys;
    input.reset(new (std::nothrow) FlagSet(INPUT_BIT_COUNT));
    // A FlagSet whose own storage failed is dropped too, so a non-null input can be read without
    // checking its bits.
    if (input != nullptr && input->bits == nullptr) input.reset();
    return input != nullptr ? 0 : -1;
}

void PlayerActor::releaseCircleGraphics()
{
    // Resetting an empty pointer does nothing, so buildCircle can also call this on a half-built
    // circle.
    circleTexture.reset();
    circleRegion.reset();
    circleBoard.reset();
    for (auto& quad : circleQuads) quad.reset();
}

int PlayerActor::placeModel()
{
    ModelInstance* model = status.model();
    if (model == nullptr) return 0;
    model->light.setLightEnabled(0);
    model->light.setLightingEnabled(0);
    placeAtFighter(*model);
    return 0;
}

void PlayerActor::placeAtFighter(Object3D& object) const
{
    object.resetTransform();
    object.setPosition(status.x, status.y, status.z);
    object.setUniformScale(1.0f);
    object.rotateY(heading, 1.0f);
    object.updateCameraDistance();
}

namespace {

// The magic circle's layers rise with the fighter's counter, one after the
// other, and stay at 0.2, 0.4 and 0.6.
float circleLayerHeight(int layer, std::uint32_t counter, float ground)
{
    // At counter 30 rising is 0.3: layer 1 already rests at 0.2, layer 2 is at 0.3 and layer 3
    // waits at 0.2 until counter 40.
    const float rising = static_cast<float>(counter) * 0.01f;
    if (layer == 0) return ground;
    if (counter < 20) return rising;
    if (layer == 1) return 0.2f;
    if (layer == 2) return counter < 40 ? rising : 0.4f;
    if (counter < 40) return 0.2f;
    return counter < 60 ? rising : 0.6f;
}

constexpr float CIRCLE_LAYER_OPACITY[CIRCLE_LAYER_COUNT] = {1.0f, 0.5f, 0.3f, 0.1f};

}  // namespace

int PlayerActor::draw(DrawList* list) { return queueFighter(list, nullptr); }

int PlayerActor::queueFighter(DrawList* list, Object3D* companion)
{
    if (list == nullptr) return 0;
    // Shown in three of every six frames while invincible.
    if (status.flags.test(ACTION_INVINCIBLE) && status.invincibleFrames % 6 > 2) return 0;
    if (status.graphic != nullptr) list->add(status.graphic);
    if (companion != nullptr) list->add(companion);
    if (!status.flags.test(ACTION_SPELL_CUTIN)) return 0;
    for (int k = 0; k < CIRCLE_LAYER_COUNT; ++k) {
        BillboardQuad* quad = circleQuads[k].get();
        if (quad == nullptr) continue;
        quad->setPosition(status.x, circleLayerHeight(k, status.counter, status.y), status.z);
        quad->resetRotation();
        // The reset just before makes this one quarter turn that lays the quad flat; otherwise
        // each draw would turn it further.
        quad->rotateX(90.0f, 1.0f);
        quad->setUniformScale(7.0f);
        quad->material.diffuse = plat::gfx::ColorValue{255.0f, 255.0f, 255.0f, CIRCLE_LAYER_OPACITY[k]};
        quad->updateCameraDistance();
    }
    for (auto& quad : circleQuads)
        if (quad != nullptr) list->add(quad.get());
    return 0;
}
