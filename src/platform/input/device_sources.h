#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/constants.h"
#include "platform/input/guid.h"
#include "platform/input/records.h"

// What a back end gives the layer's standard devices: the keys it sees and
// the controllers attached to it.
namespace plat::input {

class KeySource {
public:
    virtual ~KeySource() = default;
    // The keys as they are now, bit 7 set while held.
    virtual void read(KeyState& keys) = 0;
};

// One moment of a controller: axes as positions from -1 to 1 in the
// controller's axis order, hats in hundredths of a degree (POV_CENTRED when
// not pushed), buttons held or not.
struct ControllerReading {
    std::array<double, JOYSTICK_AXES> axes{};
    std::array<std::uint32_t, JOYSTICK_POVS> povs{POV_CENTRED, POV_CENTRED, POV_CENTRED, POV_CENTRED};
    std::array<bool, JOYSTICK_BUTTONS> buttons{};
};

class ControllerSource {
public:
    virtual ~ControllerSource() = default;
    // Axes map to the record in order: X, Y, Z, Rx, Ry, Rz, then the sliders.
    virtual std::uint32_t axisCount() const = 0;
    virtual std::uint32_t povCount() const = 0;
    virtual std::uint32_t buttonCount() const = 0;
    virtual bool attached() const = 0;
    // Fetches fresh readings from the hardware.
    virtual void update() = 0;
    virtual ControllerReading read() = 0;
};

struct ControllerEntry {
    Guid instance;
    Guid product;
    std::string name;
};

class DeviceCatalog {
public:
    virtual ~DeviceCatalog() = default;
    virtual std::shared_ptr<KeySource> keyboard() = 0;
    // The attached controllers, always in the same order.
    virtual std::vector<ControllerEntry> controllers() = 0;
    // Null when no attached controller has that instance.
    virtual std::shared_ptr<ControllerSource> openController(const Guid& instance) = 0;
};

}  // namespace plat::input
