#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/input/device_sources.h"
#include "platform/input/standard_device.h"

namespace plat::input {

// A game controller delivering the 80-byte record. Each axis reports within
// the range set for it (0..65535 until one is set).
class JoystickDevice final : public StandardDevice {
public:
    explicit JoystickDevice(std::shared_ptr<ControllerSource> source);

    Result getCapabilities(DevCaps* caps) override;
    Result enumObjects(EnumObjectsCallback callback, void* ref, std::uint32_t flags) override;
    Result setProperty(PropertyId property, const PropHeader* header) override;
    Result poll() override;
    Result getDeviceState(std::uint32_t size, void* data) override;

private:
    struct Range {
        std::int32_t min = 0;
        std::int32_t max = 65535;
    };

    std::uint32_t stateSize() const override { return c_dfDIJoystick.dataSize; }
    bool present() const override { return source_->attached(); }
    Result setRange(const PropRange& range);
    Result setAxisMode(const PropDword& mode) const;
    std::int32_t scaled(std::uint32_t axis, double position) const;

    std::shared_ptr<ControllerSource> source_;
    std::uint32_t axes_;
    std::uint32_t povs_;
    std::uint32_t buttons_;
    std::vector<DeviceObjectInstance> objects_;  // axes, then hats, then buttons
    std::array<Range, JOYSTICK_AXES> ranges_{};
};

}  // namespace plat::input
