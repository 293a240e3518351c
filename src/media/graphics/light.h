#pragma once

#include <cstdint>

#include "platform/gfx/device.h"

// One drawable's lighting: the switch, light 0 and its enable, and the
// ambient colour. The light record and ambient colour sent last are shared
// by every instance, so apply sends them only when they differ;
// constructing, initialising, resetting or destroying any instance forgets
// them.
class Light {
public:
    Light() { reset(); }
    ~Light() { reset(); }
    Light(const Light&) = default;
    Light& operator=(const Light&) = default;

    void reset();
    int init(plat::gfx::Device* target);
    void setLightingEnabled(std::uint8_t on) { lightingEnabled = on; }
    void setLightEnabled(std::uint8_t on) { lightEnabled = on; }
    void setDirection(float x, float y, float z);
    void setDiffuse(float r, float g, float b);
    int setDirectional(float dx, float dy, float dz, float r, float g, float b);
    void setAmbient(plat::gfx::Color colour) { ambient = colour; }
    int setAll(float dx, float dy, float dz, float r, float g, float b, plat::gfx::Color colour);
    int apply();
    bool differsFromLast() const;

    plat::gfx::Device* device = nullptr;
    std::uint8_t lightingEnabled = 0;
    std::uint8_t lightEnabled = 0;
    plat::gfx::Light light;
    plat::gfx::Color ambient = 0;

    // All zero and 1 after a reset, so the next light and an ambient of 0
    // are sent.
    static inline plat::gfx::Light lastLight{};
    static inline plat::gfx::Color lastAmbient = 1;
};
