#pragma once

#include "app/scene.h"
#include "battle/fighter/pose_record.h"
#include "scenes/battle/character_factory.h"

class Barragemanager;
class BattleManager;
class BulletManager;
class Character;
class Stage;

inline constexpr const char* BATTLE_DIVIDER_IMAGE = "./material/interface/battle/vs_bar.tga";
// The pause after the last battle frame before the select loads.
inline constexpr std::uint32_t BATTLE_LEAVE_PAUSE_MS = 180;

// One bout: both players' characters on the chosen stage, run by the
// manager of the mode until the result screen is confirmed or Backspace is
// held, then back to the character select.
class BattleScene : public Scene {
public:
    explicit BattleScene(CharacterBuilder characterBuilder = buildCharacter) : makeCharacter(characterBuilder) {}
    ~BattleScene() override { leave(); }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // 1, or -2 when the per-player list slots cannot be allocated.
    int enter(GameContext* gameContext) override;
    // 1 to stay, 2 to leave for the character select.
    int frame() override;
    // Frees whatever exists, also after an enter that stopped halfway or none.
    int leave() override;

    GameContext* context = nullptr;
    BattleManager* manager = nullptr;
    Character* characters[2] = {nullptr, nullptr};
    Stage* stage = nullptr;
    BulletManager** bulletManagers = nullptr;
    Barragemanager** barragemanagers = nullptr;
    PoseRecord poses[2] = {};

private:
    void buildManager();
    bool backspaceHeld() const;
    int leaveForSelect();

    CharacterBuilder makeCharacter;
};
