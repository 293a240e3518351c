/*
 * Puts recording and planned faults around the platform's Direct3D object. Its public calls hand
 * the base implementation to the recorder as a body to run, and the protected overrides feed that
 * base the caps held by FakeGfx and a FakeDevice tied to the same FakeGfx.
 */
#include "platform/fake/fake_direct3d.h"

#include "platform/fake/fake_device.h"
#include "platform/fake/fake_gfx.h"

namespace plat::fake {

FakeDirect3D::~FakeDirect3D() { gfx_.recorder().record("~Direct3D", {arg(static_cast<const void*>(this))}); }

gfx::Caps FakeDirect3D::adapterCaps(std::uint32_t deviceType) const
{
    // Works on a copy, so filling in the asked device type leaves the caps set up in FakeGfx as
    // they were.
    gfx::Caps caps = gfx_.caps();
    caps.deviceType = deviceType;
    return caps;
}

Result FakeDirect3D::getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, gfx::Caps* caps)
{
    return gfx_.recorder().run("GetDeviceCaps", {arg(adapter), arg(deviceType)},
                               [&] { return Direct3D::getDeviceCaps(adapter, deviceType, caps); });
}

Result FakeDirect3D::createDevice(std::uint32_t adapter, std::uint32_t deviceType, win::Window* focusWindow,
                                  std::uint32_t behaviourFlags, gfx::PresentParameters* parameters,
                                  gfx::Device** device)
{
    std::vector<Value> args{arg(adapter), arg(deviceType), arg(static_cast<const void*>(focusWindow)),
                            arg(behaviourFlags), arg(static_cast<const void*>(parameters))};
    // The four extra values are logged only when there are parameters to read, so the argument
    // list has nine entries with them and five without.
    if (parameters != nullptr)
        for (std::uint32_t v : {parameters->backBufferWidth, parameters->backBufferHeight, parameters->backBufferFormat,
                                static_cast<std::uint32_t>(parameters->windowed)})
            args.push_back(arg(v));
    // Cleared before the recorder runs, so a fault that keeps the base from being reached still
    // leaves the caller with null.
    if (device != nullptr) *device = nullptr;
    const std::string mode = FakeGfx::deviceModeCall(deviceType, behaviourFlags);
    return gfx_.recorder().run("CreateDevice", std::move(args), [&] {
        // A second fault check, by mode name, inside the body of the first: one combination of
        // device type and vertex processing can fail while another still succeeds.
        if (const auto fault = gfx_.recorder().faults().check(mode)) return *fault;
        return Direct3D::createDevice(adapter, deviceType, focusWindow, behaviourFlags, parameters, device);
    });
}

Result FakeDirect3D::makeDevice(const gfx::DeviceCreation& creation, gfx::Device** device)
{
    *device = new FakeDevice(creation, gfx_);
    // There is no failure to report, since plain new throws rather than returning null.
    return OK;
}

}  // namespace plat::fake
