#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfx/device_records.h"
#include "platform/ref_counted.h"
#include "platform/result.h"
#include "platform/win/types.h"

namespace plat::gfx {

// The root object of the graphics stand-in: one adapter, on which it makes
// devices after checking the presentation parameters as Direct3D 9 does.
class Direct3D : public RefCounted {
public:
    std::uint32_t getAdapterCount() const { return 1; }
    virtual Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, Caps* caps);
    virtual Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, win::Window* focusWindow,
                                std::uint32_t behaviourFlags, PresentParameters* parameters, Device** device);

protected:
    ~Direct3D() override = default;

    // The adapter's caps for a device type.
    virtual Caps adapterCaps(std::uint32_t deviceType) const;
    // Makes the back end's device for checked parameters, or says why not.
    virtual Result makeDevice(const DeviceCreation& creation, Device** device) = 0;
};

// Whether presentation parameters are ones a device can be made with, and
// the back-buffer size they give on that window.
Result checkPresentParameters(const PresentParameters& parameters, win::Window* window, std::uint32_t* width,
                              std::uint32_t* height);

}  // namespace plat::gfx
