/*
 * Builds the devices and shared objects at start-up, hands them to the scene machine through a
 * game context, and takes them down at the end. createDeviceAuto() works in order of need:
 * graphics, input, key bindings, context, first scene, sound effects. releaseAll() starts from the
 * scene and ends with the devices. Both work on the same static pointers, where null means not
 * made or already freed.
 */
#include "app/main_initialize.h"

#include "app/game_context.h"
#include "app/root.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/initial_device_states.h"
#include "media/input/input_system.h"
#include "media/input/joystick_set.h"
#include "media/input/key_binding.h"
#include "media/input/keyboard.h"
#include "media/sound/music_stream.h"
#include "media/sound/sound_effect_bank.h"
#include "platform/gfx/device_constants.h"
#include "platform/input/constants.h"
#include "platform/win/api.h"

GraphicsDevice* MainInitialize::graphics = nullptr;
Camera* MainInitialize::camera = nullptr;
InputSystem* MainInitialize::input = nullptr;
Keyboard* MainInitialize::keyboard = nullptr;
JoystickSet* MainInitialize::joysticks = nullptr;
DrawList* MainInitialize::drawList = nullptr;
KeyBinding* MainInitialize::bindings[2] = {nullptr, nullptr};
GameContext* MainInitialize::context = nullptr;

namespace {

constexpr const char* STARTUP_CAPTION = "MainInitialize::createDeviceAuto() error";
constexpr const char* KEY_BINDING_FILES[2] = {"./keybind1", "./keybind2"};
constexpr int DRAW_LIST_SLOTS = 65538;

// Releases, deletes and sets the caller's own pointer to null, which is why it is taken by
// reference. A null pointer is skipped, so calling it twice or after a partial start does no harm.
template <typename T>
void destroy(T*& object)
{
    if (object == nullptr) return;
    object->release();
    delete object;
    object = nullptr;
}

}  // namespace

// Returns 0 with graphics set, or 1 after showing a message and freeing the graphics object again.
// It reads the window, size and options from the root object, which must therefore be set up
// first.
int MainInitialize::createGraphicsDevice()
{
    using namespace plat::gfx;
    root& app = *theRoot();
    graphics = new GraphicsDevice(app.window);
    graphics->createDirect3D();
    const bool fullScreen = app.fullScreen != 0;
    // Full screen asks for a fixed 32-bit format at 60 Hz. In a window the format is left unknown
    // and the rate 0, so the desktop's own settings apply.
    graphics->setPresentParameters(static_cast<std::uint32_t>(app.width), static_cast<std::uint32_t>(app.height),
                                   fullScreen ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN, 1, D3DMULTISAMPLE_NONE, 0,
                                   D3DSWAPEFFECT_DISCARD, fullScreen ? 0 : 1, 1, D3DFMT_D16, 0, fullScreen ? 60 : 0,
                                   D3DPRESENT_INTERVAL_DEFAULT);

    // Serves as both flag and message: it stays null when a device was made. An option that is
    // neither of the two known ones sets it without trying to make a device.
    const char* failure = nullptr;
    switch (app.deviceOption) {
    case DEVICE_OPTION_SOFTWARE:
        if (graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0)
            failure = "描画系デバイスの初期化に失敗(s)";
        break;
    case DEVICE_OPTION_MIXED:
        if (graphics->createDeviceWithFallback(DEVICE_MODE_MIXED, 0, 0) != 0)
            failure = "描画系デバイスの初期化に失敗(m)";
        break;
    default:
        failure = "不正なオプション値が設定されました";
        break;
    }
    if (failure == nullptr) return 0;
    plat::win::messageBox(app.window, failure, STARTUP_CAPTION, plat::win::MB_OK);
    // The program ends here; what was made is freed so nothing leaks.
    destroy(graphics);
    return 1;
}

void MainInitialize::createInput()
{
    const root& app = *theRoot();
    input = new InputSystem(app.instance, app.window);
    keyboard = new Keyboard;
    keyboard->reset();
    // The background flag lets the keyboard be read even while the window is not in front, and the
    // non-exclusive one leaves it usable by other programs.
    keyboard->init(input, plat::input::DISCL_NONEXCLUSIVE | plat::input::DISCL_BACKGROUND);
    joysticks = new JoystickSet;
    joysticks->init(input);
}

// Returns 1 when there is no graphics device, before anything else has been made, and otherwise 0.
int MainInitialize::createDeviceAuto()
{
    if (createGraphicsDevice() != 0) return 1;
    setInitialDeviceStates(graphics);
    camera = new Camera(graphics->getDevice());
    createInput();
    drawList = new DrawList(DRAW_LIST_SLOTS);

    for (int player = 0; player < 2; ++player) {
        // The bindings are given the keyboard and the joysticks, so createInput() must have run by
        // now.
        bindings[player] = new KeyBinding(keyboard, joysticks);
        bindings[player]->load(KEY_BINDING_FILES[player]);
    }

    context = new GameContext;
    context->clear();
    context->init(graphics, input, camera, drawList);
    // Set after init(), which resets the whole context and would wipe them.
    context->bindings[0] = bindings[0];
    context->bindings[1] = bindings[1];

    SceneMachine& machine = theSceneMachine();
    // Filled in before build() is called, so that the context and keyboard are already in place
    // while the first scene is made. Without a build function the machine starts with no scene.
    machine.context = context;
    machine.keyboard = keyboard;
    machine.current = machine.build != nullptr ? machine.build(SCENE_TITLE, MODE_VS_COMPUTER) : nullptr;

    plat::win::timeBeginPeriod(1);
    theSoundEffectBank().load(theRoot()->window);

    machine.state = SCENE_STATE_ENTER;
    return 0;
}

// Can also be called after a start that failed half-way, as each step copes with a pointer that is
// still null.
int MainInitialize::releaseAll()
{
    SceneMachine& machine = theSceneMachine();
    if (machine.current != nullptr) {
        // The scene leaves while the context and the devices still exist, since its clean-up may
        // use them.
        machine.current->leave();
        delete machine.current;
        machine.current = nullptr;
    }
    if (context != nullptr) {
        // The music thread stops here, before any device goes.
        destroy(context->music);
        context->clear();
        delete context;
        context = nullptr;
    }
    destroy(drawList);
    // The keyboard and the joysticks were set up on the input system, so they go before it.
    destroy(keyboard);
    destroy(joysticks);
    destroy(bindings[0]);
    destroy(bindings[1]);
    destroy(input);
    // The camera was made from the graphics device and must go first. Deleting a null pointer does
    // nothing, so no test is needed.
    delete camera;
    camera = nullptr;
    destroy(graphics);
    theSoundEffectBank().release(theRoot() != nullptr ? theRoot()->window : nullptr);

    // The machine still points to the context and keyboard freed above, so these pointers are
    // cleared and the state is put back to where start-up leaves it.
    machine.context = nullptr;
    machine.keyboard = nullptr;
    machine.state = SCENE_STATE_ENTER;
    return 0;
}
