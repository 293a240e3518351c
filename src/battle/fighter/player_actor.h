#pragma once

#include <cstdint>
#include <memory>

#include "battle/fighter/launcher_group.h"
#include "battle/fighter/motion.h"
#include "battle/fighter/status_block.h"

class BillboardQuad;
class Board;
class Body;
class Camera;
class DrawList;
class EffectList;
class GraphicsDevice;
class HudPanel;
class KeyBinding;
class Launcher;
class Object3D;
class Texture;
class TextureRegion;

inline constexpr int CIRCLE_LAYER_COUNT = 4;

// A fighter: its simulated state first, then the links, launcher groups,
// timers and magic-circle graphics of the fighter rules. Characters derive
// from it for their own spell cards, specials and drawing.
class PlayerActor {
public:
    PlayerActor();
    // Characters free their fighter through this base.
    virtual ~PlayerActor();
    PlayerActor(const PlayerActor&) = delete;
    PlayerActor& operator=(const PlayerActor&) = delete;

    // The per-character operations, in this order.
    virtual int castSpell0();
    virtual int castSpell1();
    virtual int castSpell2();
    virtual int fireShot();
    virtual int fireSpecial();
    virtual int placeModel();
    virtual int draw(DrawList* list);

    // Every field back to its constructed value; frees nothing, so it only
    // serves on a fresh actor.
    void reset();
    // -1 for a null binding (nothing changes) or when the input bits cannot
    // be allocated (the actor then has none).
    int init(KeyBinding* keys);
    void releaseCircleGraphics();
    void buildCircle(const char* path, std::int32_t side, GraphicsDevice* graphics, Camera* camera);

    // One frame of the fighter: its input becomes actions, the actions run,
    // the motion is chosen, the fighter moves; then the model's motion,
    // stagger, a pending push, invincibility and an item drop.
    int update();
    // The frame's input bits become action flags; every bit is consumed.
    int mapInputToActions();
    // Freeze, dash, special motion, spell card and the melee chain.
    int processActions();
    // Hit-stun slide, lunge, or turning, walking, cooldowns and firing.
    int move();
    // One level up, as far as the shot launchers go; the level after it.
    int raiseLevel();

    // The motion the model should play, the spell cut-in's start and end,
    // and the timing of hit reactions and of walking's start and stop.
    int updateMotionState();
    // The stagger just taken becomes a light hit, a heavy hit or a knock-down.
    void reactToHit();
    // This frame's input bits from the fighter's own key binding.
    void readBinding();

    StatusBlock status;
    HudPanel* hud = nullptr;
    KeyBinding* binding = nullptr;
    std::unique_ptr<FlagSet> input;
    std::uint8_t wantedMotion = MOTION_IDLE;
    std::uint8_t playingMotion = MOTION_IDLE;
    std::int32_t level = 0;
    LauncherGroup shotLaunchers;
    LauncherGroup specialLaunchers;
    LauncherGroup spellLaunchers;
    float heading = 0;
    float slowSpeed = 0;
    float dashSpeed = 0;
    PlayerActor* opponent = nullptr;
    std::uint32_t dashWindow = 0;
    std::uint8_t dashForward = 0;
    std::uint8_t dashBack = 0;
    std::uint8_t dashRight = 0;
    std::uint8_t dashLeft = 0;
    std::uint32_t spellCounter = 0;
    std::int32_t spellTimeLeft = 0;
    std::int32_t spellIndex = -1;
    std::unique_ptr<Texture> circleTexture;
    std::unique_ptr<TextureRegion> circleRegion;
    std::unique_ptr<Board> circleBoard;
    std::unique_ptr<BillboardQuad> circleQuads[CIRCLE_LAYER_COUNT];
    std::int32_t npcCounter = 0;
    std::int32_t npcBehaviour = 0;
    EffectList* effects = nullptr;
    Body* items = nullptr;  // the first of the battle's item bodies

protected:
    // One of the fighter's models at its place: transform reset, at the
    // fighter's position, scale 1, turned about y by the heading.
    void placeAtFighter(Object3D& object) const;
    // The fighter's model, then a companion model when there is one, then
    // during its cut-in the circle layers; nothing while it blinks.
    int queueFighter(DrawList* list, Object3D* companion);

private:
    void resetOwnFields();
    void chooseWalkMotion();

    void switchMotion();
    void countDownInvincibility();

    // Facing that looks at the opponent; the facing kept without one.
    float facingOpponent() const;
    // A step of `distance` toward the ground direction `angle`.
    void step(float angle, float distance);
    void walk();
    void countDownLaunchers();

    void detectDash();
    void runSpecialMotion();
    Launcher* specialLauncher() const;
    void requestSpellCard();
    void advanceSpellPhases();
    void setFrozenOnBoth(bool frozen);
    void runMeleeChain();
    void advanceMeleeStep();
    void advanceStrike(std::uint32_t flag, int n);
    bool touchesOpponent() const;
    void strike(int n);
};
