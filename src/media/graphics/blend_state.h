#pragma once

#include <cstdint>

#include "platform/gfx/device.h"

// One drawable's alpha-blend switch and factors. What was sent last is
// shared by every instance, so apply sends only what the device lacks;
// constructing, initialising or resetting any instance forgets it.
class BlendState {
public:
    BlendState() { reset(); }

    void reset();
    int init(plat::gfx::Device* target);
    void setEnabled(std::uint8_t on) { enabled = on; }
    void setSourceBlend(std::uint32_t value) { sourceBlend = value; }
    void setDestBlend(std::uint32_t value) { destBlend = value; }
    void setBlendFactors(std::uint32_t source, std::uint32_t dest);
    void set(std::uint8_t on, std::uint32_t source, std::uint32_t dest);
    void apply();

    plat::gfx::Device* device = nullptr;
    std::uint8_t enabled = 0;
    std::uint32_t sourceBlend = 0;
    std::uint32_t destBlend = 0;

    // 1 for the switch is the device's state after start-up; 1 for a
    // factor is D3DBLEND_ZERO, which no drawable uses, so the next is sent.
    static inline std::uint8_t lastEnabled = 1;
    static inline std::uint32_t lastSourceBlend = 1;
    static inline std::uint32_t lastDestBlend = 1;
};
