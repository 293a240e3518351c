/*
 * Creates the DirectInput object and serves it as its device catalog: one shared key state for the
 * keyboard, and controllers listed and opened through SDL's joystick calls. A controller is known
 * to callers by an instance GUID built from SDL's instance id, which controllers() hands out and
 * openController() matches again. directInput8Create() starts the joystick subsystem; while
 * joysticks are not ready the list is empty and nothing opens.
 */
#include "platform/sdl/sdl_input.h"

#include <cstring>
#include <new>

#include "platform/input/standard_direct_input.h"
#include "platform/sdl/sdl_controller.h"

namespace plat::sdl {

namespace {

constexpr std::uint32_t SDL_JOYSTICK_TAG = 0x53444C4A;  // "SDLJ"

input::Guid instanceGuid(SDL_JoystickID id)
{
    input::Guid guid;
    guid.data1 = SDL_JOYSTICK_TAG;
    const auto bits = static_cast<std::uint32_t>(id);
    // The id goes in lowest byte first, so 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) guid.data4[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return guid;
}

input::Guid productGuid(int deviceIndex)
{
    const SDL_JoystickGUID sdlGuid = SDL_JoystickGetDeviceGUID(deviceIndex);
    // The copy below fills the whole GUID from SDL's bytes, so both must have the same size.
    static_assert(sizeof sdlGuid.data == sizeof(input::Guid));
    input::Guid guid;
    std::memcpy(&guid, sdlGuid.data, sizeof guid);
    return guid;
}

bool joysticksReady() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0; }

}  // namespace

SdlInput::SdlInput(SdlEvents& events) : keys_(std::make_shared<SdlKeyState>(events))
{
    // SdlEvents keeps its listeners, so the weak pointer lets the key state go away while the
    // listener stays behind.
    std::weak_ptr<SdlKeyState> keys = keys_;
    events.listen([keys](const SDL_Event& e) {
        if (auto k = keys.lock()) k->onEvent(e);
    });
}

Result SdlInput::directInput8Create(win::Instance* instance, std::uint32_t version, input::DirectInput** out)
{
    const Result checked = input::checkCreateArguments(instance, version, out);
    if (failed(checked)) return checked;
    // Controllers are read in the background too, as the cooperative levels allow.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Without joysticks the keyboard still works; the controller list is empty.
    if (joysticksReady() || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        // Controllers are polled; their events would only fill the queue.
        SDL_JoystickEventState(SDL_IGNORE);
    }
    *out = new (std::nothrow) input::StandardDirectInput(*this);
    return *out != nullptr ? OK : OUT_OF_MEMORY;
}

std::vector<input::ControllerEntry> SdlInput::controllers()
{
    std::vector<input::ControllerEntry> found;
    if (!joysticksReady()) return found;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        found.push_back({instanceGuid(SDL_JoystickGetDeviceInstanceID(i)), productGuid(i),
                         name != nullptr ? name : "Joystick"});
    }
    return found;
}

std::shared_ptr<input::ControllerSource> SdlInput::openController(const input::Guid& instance)
{
    if (!joysticksReady()) return nullptr;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        // Device indices shift as controllers come and go, so the GUID is compared with that of
        // each controller now present.
        if (!(instanceGuid(SDL_JoystickGetDeviceInstanceID(i)) == instance)) continue;
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick == nullptr) return nullptr;
        return std::make_shared<SdlController>(joystick);
    }
    return nullptr;
}

}  // namespace plat::sdl
