/*
 * Declares the recording Direct3D object, which overrides the two public calls to log them and two
 * protected hooks to supply the fake's caps and devices.
 */
#pragma once

#include "platform/gfx/direct3d.h"

namespace plat::fake {

class FakeGfx;

class FakeDirect3D final : public gfx::Direct3D {
public:
    explicit FakeDirect3D(FakeGfx& gfx) : gfx_(gfx) {}

    Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, gfx::Caps* caps) override;
    Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, win::Window* focusWindow,
                        std::uint32_t behaviourFlags, gfx::PresentParameters* parameters,
                        gfx::Device** device) override;

protected:
    ~FakeDirect3D() override;
    gfx::Caps adapterCaps(std::uint32_t deviceType) const override;
    Result makeDevice(const gfx::DeviceCreation& creation, gfx::Device** device) override;

private:
    // Not owned; the destructor still records through it, so it must outlive this object.
    FakeGfx& gfx_;
};

}  // namespace plat::fake
