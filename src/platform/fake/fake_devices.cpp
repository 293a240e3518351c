/*
 * Keeps the fake controllers in one list that only grows and answers lookups by instance GUID from
 * it. Listing and opening skip controllers that are not attached, while naming still finds them.
 */
#include "platform/fake/fake_devices.h"

namespace plat::fake {

FakeDevices::FakeDevices(const VirtualClock& clock) : clock_(clock), keyboard_(std::make_shared<FakeKeyboard>(clock))
{
}

FakeController& FakeDevices::attach(ControllerLayout layout)
{
    // The serial is the index the controller is about to get: 0 for the first, 1 for the second.
    const auto serial = static_cast<std::uint32_t>(controllers_.size());
    controllers_.push_back(std::make_shared<FakeController>(clock_, std::move(layout), serial));
    return *controllers_.back();
}

std::string FakeDevices::nameOf(const input::Guid& instance) const
{
    if (instance == input::GUID_SysKeyboard) return "keyboard";
    // There is no attached() test here, so a detached controller keeps its name in the log.
    for (const auto& c : controllers_)
        if (c->instanceGuid() == instance) return c->layout().name;
    return "unknown";
}

std::vector<input::ControllerEntry> FakeDevices::controllers()
{
    std::vector<input::ControllerEntry> attached;
    for (const auto& c : controllers_) {
        if (!c->attached()) continue;
        input::Guid product = c->instanceGuid();
        // Only data3 changes; the rest of the product GUID is the instance's.
        product.data3 = 1;
        attached.push_back({c->instanceGuid(), product, c->layout().name});
    }
    return attached;
}

std::shared_ptr<input::ControllerSource> FakeDevices::openController(const input::Guid& instance)
{
    for (const auto& c : controllers_)
        if (c->attached() && c->instanceGuid() == instance) return c;
    return nullptr;
}

}  // namespace plat::fake
