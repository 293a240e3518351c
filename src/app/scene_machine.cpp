#include "app/scene_machine.h"

#include "app/game_context.h"
#include "app/scene.h"
#include "media/input/keyboard.h"
#include "platform/input/key_codes.h"

SceneMachine& theSceneMachine()
{
    static SceneMachine machine;
    return machine;
}

int SceneMachine::step()
{
    switch (state) {
    case SCENE_STATE_ENTER:
        if (current != nullptr) state = current->enter(context);
        break;
    case SCENE_STATE_RUN:
        if (current != nullptr) state = current->frame();
        break;
    case SCENE_STATE_LEAVE:
        if (current != nullptr) {
            state = current->leave();
            delete current;
            current = nullptr;
            if (build != nullptr && context != nullptr) current = build(context->nextScene, context->mode);
        }
        break;
    case SCENE_STATE_QUIT:
        return -1;
    default:
        // An enter that failed: the scene stays frozen, only Escape works.
        break;
    }
    if (keyboard == nullptr) return 0;
    // Without a scene, or with one frozen by a failed enter, nobody polls;
    // the machine does, so Escape still quits while the last frame stays on
    // the screen.
    const bool frozen = state < SCENE_STATE_ENTER || state > SCENE_STATE_QUIT;
    if (current == nullptr || frozen) keyboard->poll();
    if ((keyboard->keys[plat::input::DIK_ESCAPE] & 0x80) != 0) return -1;
    return 0;
}
