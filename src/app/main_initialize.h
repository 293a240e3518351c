#pragma once

class GraphicsDevice;
class Camera;
class DrawList;
class InputSystem;
class Keyboard;
class JoystickSet;
class KeyBinding;
struct GameContext;

// Creates every object that lives for the whole run, in a fixed order, and
// releases them in their own fixed order after the main loop.
class MainInitialize {
public:
    // 0 when everything needed exists, 1 after a reported graphics failure.
    static int createDeviceAuto();
    static int releaseAll();

    static GraphicsDevice* graphics;
    static Camera* camera;
    static InputSystem* input;
    static Keyboard* keyboard;
    static JoystickSet* joysticks;
    static DrawList* drawList;
    static KeyBinding* bindings[2];
    static GameContext* context;

private:
    static int createGraphicsDevice();
    static void createInput();
};
