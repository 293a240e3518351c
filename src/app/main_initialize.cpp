#include "app/main_initialize.h"

#include "app/game_context.h"
#include "app/scene.h"
#include "app/scene_factory.h"
#include "app/scene_machine.h"
#include "media/input/keyboard.h"
#include "platform/win/api.h"

Keyboard* MainInitialize::keyboard = nullptr;
GameContext* MainInitialize::context = nullptr;

int MainInitialize::createDeviceAuto()
{
    keyboard = new Keyboard;
    keyboard->reset();

    context = new GameContext;
    context->clear();
    context->init(nullptr, nullptr, nullptr, nullptr);

    SceneMachine& machine = theSceneMachine();
    machine.context = context;
    machine.keyboard = keyboard;
    machine.build = buildScene;
    machine.current = buildScene(SCENE_TITLE, MODE_VS_COMPUTER);

    plat::win::timeBeginPeriod(1);

    machine.state = SCENE_STATE_ENTER;
    return 0;
}

int MainInitialize::releaseAll()
{
    SceneMachine& machine = theSceneMachine();
    if (machine.current != nullptr) {
        machine.current->leave();
        delete machine.current;
        machine.current = nullptr;
    }
    if (context != nullptr) {
        context->clear();
        delete context;
        context = nullptr;
    }
    delete keyboard;
    keyboard = nullptr;
    machine = SceneMachine{};
    return 0;
}
