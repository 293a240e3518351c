#pragma once

#include "platform/input/device_sources.h"
#include "platform/input/direct_input.h"

namespace plat::input {

// The input system over a back end's catalog of devices.
class StandardDirectInput final : public DirectInput {
public:
    explicit StandardDirectInput(DeviceCatalog& catalog);

    Result enumDevices(std::uint32_t devClass, EnumDevicesCallback callback, void* ref,
                       std::uint32_t flags) override;
    Result createDevice(const Guid& guid, Device** device) override;

private:
    DeviceCatalog& catalog_;
};

}  // namespace plat::input
