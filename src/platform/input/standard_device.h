#pragma once

#include <cstdint>

#include "platform/input/direct_input.h"

namespace plat::input {

// What every device of the layer shares: its data format, its cooperative
// level and whether it is acquired.
class StandardDevice : public Device {
public:
    Result setDataFormat(const DataFormat* format) override;
    Result setCooperativeLevel(win::Window* window, std::uint32_t flags) override;
    Result acquire() override;
    Result unacquire() override;

protected:
    // Size of the state the device delivers, the size its format must have.
    virtual std::uint32_t stateSize() const = 0;
    // False once the hardware is gone.
    virtual bool present() const = 0;

    bool acquired() const { return acquired_; }
    // OK when a read of `size` bytes into `data` may go ahead.
    Result checkRead(std::uint32_t size, const void* data);
    // OK when the device is acquired and present.
    Result checkLive();

private:
    bool formatSet_ = false;
    bool acquired_ = false;
};

}  // namespace plat::input
