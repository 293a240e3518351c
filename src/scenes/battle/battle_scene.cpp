#include "scenes/battle/battle_scene.h"

#include <new>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_factory.h"
#include "characters/common/character.h"
#include "media/graphics/draw_list.h"
#include "media/input/key_binding.h"
#include "media/input/keyboard.h"
#include "platform/input/key_codes.h"
#include "platform/win/api.h"
#include "scenes/battle/stage_fog.h"
#include "scenes/scene_music.h"

namespace {

// The theme of the character with that id.
constexpr const char* BATTLE_THEMES[4] = {
    ".\\material\\sound\\kesta.ogg",
    ".\\material\\sound\\dorvia.ogg",
    ".\\material\\sound\\wenyo.ogg",
    ".\\material\\sound\\fiuna.ogg",
};

PlayerActor* fighterOf(const Character* character) { return character != nullptr ? character->actor.get() : nullptr; }

template <class List>
void freeLists(List**& lists)
{
    if (lists == nullptr) return;
    for (int p = 0; p < 2; ++p) {
        // Only the slots: what they list belongs to the characters' pools.
        if (lists[p] != nullptr) lists[p]->release();
        delete lists[p];
    }
    delete[] lists;
    lists = nullptr;
}

}  // namespace

int BattleScene::enter(GameContext* gameContext)
{
    context = gameContext;
    bulletManagers = new (std::nothrow) BulletManager* [2] { nullptr, nullptr };
    if (bulletManagers == nullptr) return -2;
    barragemanagers = new (std::nothrow) Barragemanager* [2] { nullptr, nullptr };
    if (barragemanagers == nullptr) return -2;

    for (int p = 0; p < 2; ++p) {
        CharacterSetupArgs args;
        args.colourVariant = context->variants[p];
        args.device = context->device;
        args.drawList = context->drawList;
        args.camera = context->camera;
        args.keyBinding = context->bindings[p];
        args.targetPose = &poses[1 - p];
        args.ownerPose = &poses[p];
        args.bulletManagerOut = &bulletManagers[p];
        args.barragemanagerOut = &barragemanagers[p];
        characters[p] = makeCharacter(context->characters[p], args);
    }

    // Loaded by the manager's set-up.
    stage = createStage(context->stage);
    setStageFog(context->device, context->stage);
    buildManager();

    if (context->battleMusic >= 0 && context->battleMusic < 4) replaceSceneMusic(*context, BATTLE_THEMES[context->battleMusic]);
    return SCENE_STATE_RUN;
}

void BattleScene::buildManager()
{
    // A bout needs both fighters and a stage; without them there is no
    // manager and the first frame goes back to the select.
    PlayerActor* one = fighterOf(characters[0]);
    PlayerActor* two = fighterOf(characters[1]);
    if (one == nullptr || two == nullptr || stage == nullptr) return;

    NpcBattleManager* built = nullptr;
    if (context->mode == MODE_VS_COMPUTER)
        built = new (std::nothrow) NpcBattleManager;
    else if (context->mode == MODE_TWO_PLAYERS)
        built = new (std::nothrow) VersusBattleManager;
    if (built == nullptr) return;
    if (built->init(context->device, context->drawList, context->camera, poses, one, two, stage,
                    BATTLE_DIVIDER_IMAGE, bulletManagers, barragemanagers) != 0) {
        delete built;
        return;
    }
    manager = built;
}

int BattleScene::frame()
{
    if (manager == nullptr) {
        context->nextScene = SCENE_CHARACTER_SELECT;
        return SCENE_STATE_LEAVE;
    }
    // 1: the result screen was confirmed.
    if (manager->frame() == 1 || backspaceHeld()) return leaveForSelect();
    return SCENE_STATE_RUN;
}

bool BattleScene::backspaceHeld() const
{
    // As this frame's poll left player 1's keyboard.
    const KeyBinding* binding = context->bindings[0];
    return binding != nullptr && binding->keyboard != nullptr &&
           (binding->keyboard->keys[plat::input::DIK_BACK] & 0x80) != 0;
}

int BattleScene::leaveForSelect()
{
    context->nextScene = SCENE_CHARACTER_SELECT;
    // The last battle frame stays on the screen a moment.
    plat::win::sleep(BATTLE_LEAVE_PAUSE_MS);
    return SCENE_STATE_LEAVE;
}

int BattleScene::leave()
{
    // Nothing queued may point at what is freed below.
    if (context != nullptr && context->drawList != nullptr) context->drawList->clear();
    if (stage != nullptr) {
        stage->release();
        delete stage;
        stage = nullptr;
    }
    for (Character*& character : characters) {
        if (character == nullptr) continue;
        character->release();
        delete character;
        character = nullptr;
    }
    delete manager;
    manager = nullptr;
    freeLists(bulletManagers);
    freeLists(barragemanagers);
    // The theme plays on into the select.
    context = nullptr;
    return SCENE_STATE_ENTER;
}
