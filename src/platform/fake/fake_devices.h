#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_controller.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/input/device_sources.h"

namespace plat::fake {

// The keyboard and the controllers the fake machine has, in attach order.
class FakeDevices final : public input::DeviceCatalog {
public:
    explicit FakeDevices(const VirtualClock& clock);

    FakeKeyboard& keys() { return *keyboard_; }
    FakeController& attach(ControllerLayout layout);
    FakeController& controller(std::size_t index) { return *controllers_.at(index); }
    std::size_t controllerCount() const { return controllers_.size(); }
    // The name calls on the device with this instance are recorded under.
    std::string nameOf(const input::Guid& instance) const;

    std::shared_ptr<input::KeySource> keyboard() override { return keyboard_; }
    std::vector<input::ControllerEntry> controllers() override;
    std::shared_ptr<input::ControllerSource> openController(const input::Guid& instance) override;

private:
    const VirtualClock& clock_;
    std::shared_ptr<FakeKeyboard> keyboard_;
    std::vector<std::shared_ptr<FakeController>> controllers_;
};

}  // namespace plat::fake
