#pragma once

#include <cstdint>
#include <memory>

#include "platform/input/direct_input.h"

class InputSystem;

inline constexpr std::int32_t JOYSTICK_MAX = 4;
inline constexpr std::int32_t JOYSTICK_AXIS_RANGE = 1000;  // every axis reports -1000..1000

// Every game controller attached at start-up, up to four. Set-up is all or
// nothing: a step failing on any pad leaves the set empty.
class JoystickSet {
public:
    JoystickSet() = default;
    ~JoystickSet() { release(); }
    JoystickSet(const JoystickSet&) = delete;
    JoystickSet& operator=(const JoystickSet&) = delete;

    void init(InputSystem* inputSystem);
    static int onEnumDevice(const plat::input::DeviceInstance* instance, void* set);
    static int onEnumAxis(const plat::input::DeviceObjectInstance* object, void* set);
    // 0, or -1 for an index without a pad.
    int poll(std::int32_t index);
    int pollAll();
    void release();

    std::int32_t capacity = 0;
    std::int32_t count = 0;
    InputSystem* input = nullptr;
    std::unique_ptr<plat::input::Device*[]> devices;
    std::unique_ptr<plat::input::JoyState[]> states;  // zero-filled at set-up, written only by polls
    std::uint8_t ready = 0;

private:
    // Each step runs on every pad in index order and stops at the first failure.
    bool configureAll();
    // Re-acquiring a pad that keeps reporting lost input gives up after this
    // many tries, so a frame never waits on it.
    static constexpr int ACQUIRE_TRIES = 3;
};
