/*
 * Starts Direct3D 9, makes a device on the given window and forwards the frame's calls to it. The
 * order is createDirect3D, a parameter setter, then createDevice or createDeviceWithFallback,
 * because making the device needs both the interface and presentParameters. State, scene and
 * present calls then go through the device pointer. release gives up both objects, and the
 * fallback gives up the interface itself when no mode works.
 */
#include "media/graphics/graphics_device.h"

#include "platform/gfx/api.h"

namespace {

// One way to make a device: the kind of rasteriser and where vertices are processed.
struct ModeRow {
    std::uint32_t deviceType;
    std::uint32_t behaviourFlags;
};

// Indexed by mode - 1.
constexpr ModeRow MODE_ROWS[4] = {
    {plat::gfx::D3DDEVTYPE_HAL, plat::gfx::D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {plat::gfx::D3DDEVTYPE_HAL, plat::gfx::D3DCREATE_MIXED_VERTEXPROCESSING},
    {plat::gfx::D3DDEVTYPE_HAL, plat::gfx::D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {plat::gfx::D3DDEVTYPE_REF, plat::gfx::D3DCREATE_SOFTWARE_VERTEXPROCESSING},
};

}  // namespace

// Only stores the window; there is no Direct3D object until createDirect3D.
GraphicsDevice::GraphicsDevice(plat::win::Window* mainWindow) : window(mainWindow) {}

int GraphicsDevice::createDirect3D()
{
    // On failure direct3D is null, and both device-making methods test for that before they use
    // it.
    direct3D = plat::gfx::direct3DCreate9(plat::gfx::D3D_SDK_VERSION);
    return direct3D == nullptr ? -1 : 0;
}

int GraphicsDevice::setPresentParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferFormat,
                                         std::uint32_t backBufferCount, std::uint32_t multiSampleType,
                                         std::uint32_t multiSampleQuality, std::uint32_t swapEffect,
                                         std::int32_t windowed, std::int32_t enableAutoDepthStencil,
                                         std::uint32_t autoDepthStencilFormat, std::uint32_t flags,
                                         std::uint32_t fullScreenRefreshRate, std::uint32_t presentationInterval)
{
    // Exactly 1 selects a window; a different value, even a nonzero one, selects full screen. The
    // window path does not take backBufferFormat.
    if (windowed == 1)
        return setWindowedParameters(width, height, backBufferCount, multiSampleType, multiSampleQuality, swapEffect,
                                     enableAutoDepthStencil, autoDepthStencilFormat, flags, fullScreenRefreshRate,
                                     presentationInterval);
    return setFullscreenParameters(width, height, backBufferFormat, backBufferCount, multiSampleType,
                                   multiSampleQuality, swapEffect, enableAutoDepthStencil, autoDepthStencilFormat,
                                   flags, fullScreenRefreshRate, presentationInterval);
}

int GraphicsDevice::setWindowedParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferCount,
                                          std::uint32_t multiSampleType, std::uint32_t multiSampleQuality,
                                          std::uint32_t swapEffect, std::int32_t enableAutoDepthStencil,
                                          std::uint32_t autoDepthStencilFormat, std::uint32_t flags,
                                          std::uint32_t fullScreenRefreshRate, std::uint32_t presentationInterval)
{
    // D3DFMT_UNKNOWN lets Direct3D 9 use the desktop's current format for a windowed back buffer,
    // so the caller need not know it.
    setFullscreenParameters(width, height, plat::gfx::D3DFMT_UNKNOWN, backBufferCount, multiSampleType,
                            multiSampleQuality, swapEffect, enableAutoDepthStencil, autoDepthStencilFormat, flags,
                            fullScreenRefreshRate, presentationInterval);
    // Has to come after the shared setter, which writes 0 here.
    presentParameters.windowed = 1;
    return 0;
}

int GraphicsDevice::setFullscreenParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferFormat,
                                            std::uint32_t backBufferCount, std::uint32_t multiSampleType,
                                            std::uint32_t multiSampleQuality, std::uint32_t swapEffect,
                                            std::int32_t enableAutoDepthStencil, std::uint32_t autoDepthStencilFormat,
                                            std::uint32_t flags, std::uint32_t fullScreenRefreshRate,
                                            std::uint32_t presentationInterval)
{
    // A reference, so the assignments go straight into the member that createDevice passes on. A
    // device that already exists is not changed by them.
    plat::gfx::PresentParameters& p = presentParameters;
    p.backBufferWidth = width;
    p.backBufferHeight = height;
    p.backBufferFormat = backBufferFormat;
    p.backBufferCount = backBufferCount;
    p.multiSampleType = multiSampleType;
    p.multiSampleQuality = multiSampleQuality;
    p.swapEffect = swapEffect;
    // createDevice also passes this window as the focus window, so focus and output stay on the
    // same one.
    p.deviceWindow = window;
    p.windowed = 0;
    p.enableAutoDepthStencil = enableAutoDepthStencil;
    p.autoDepthStencilFormat = autoDepthStencilFormat;
    p.flags = flags;
    p.fullScreenRefreshRateInHz = fullScreenRefreshRate;
    p.presentationInterval = presentationInterval;
    return 0;
}

plat::Result GraphicsDevice::createDevice(std::uint32_t adapter, std::uint32_t deviceType, std::uint32_t behaviourFlags)
{
    if (direct3D == nullptr) return plat::gfx::D3DERR_INVALIDCALL;
    return direct3D->createDevice(adapter, deviceType, window, behaviourFlags, &presentParameters, &device);
}

int GraphicsDevice::createDeviceWithFallback(std::int8_t mode1, std::int8_t mode2, std::int8_t mode3)
{
    if (direct3D == nullptr) return -1;
    // The argument order is the order of preference. With 0, 1 and 3, the 0 is skipped, 1 tries
    // hardware vertex processing, and 3 tries software vertex processing only if that fails.
    for (const std::int8_t mode : {mode1, mode2, mode3}) {
        if (mode < DEVICE_MODE_HARDWARE || mode > DEVICE_MODE_REFERENCE) continue;
        // Modes start at 1 and rows at 0, so mode 3 reads row 2. The range check above keeps the
        // index within 0 to 3.
        const ModeRow& row = MODE_ROWS[mode - 1];
        if (createDevice(plat::gfx::D3DADAPTER_DEFAULT, row.deviceType, row.behaviourFlags) == plat::gfx::D3D_OK)
            return 0;
    }
    // Reached when each usable mode failed or none was in range. The interface is given up, so
    // another attempt needs createDirect3D first; until then this method returns -1 at once.
    direct3D->release();
    direct3D = nullptr;
    return -1;
}

plat::Result GraphicsDevice::setRenderState(std::uint32_t state, std::uint32_t value)
{
    if (device == nullptr) return plat::gfx::D3DERR_INVALIDCALL;
    return device->setRenderState(state, value);
}

plat::Result GraphicsDevice::setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value)
{
    if (device == nullptr) return plat::gfx::D3DERR_INVALIDCALL;
    return device->setTextureStageState(stage, type, value);
}

// Direct3D 9 expects drawing between this call and endScene, and endScene before present.
plat::Result GraphicsDevice::beginScene()
{
    return device != nullptr ? device->beginScene() : plat::gfx::D3DERR_INVALIDCALL;
}

plat::Result GraphicsDevice::clear(std::uint32_t rectCount, const plat::win::Rect* rects, std::uint32_t flags,
                                   plat::gfx::Color colour, float z, std::uint32_t stencil)
{
    if (device == nullptr) return plat::gfx::D3DERR_INVALIDCALL;
    return device->clear(rectCount, rects, flags, colour, z, stencil);
}

plat::Result GraphicsDevice::endScene()
{
    return device != nullptr ? device->endScene() : plat::gfx::D3DERR_INVALIDCALL;
}

plat::Result GraphicsDevice::present(const plat::win::Rect* sourceRect, const plat::win::Rect* destRect,
                                     plat::win::Window* overrideWindow, const void* dirtyRegion)
{
    if (device == nullptr) return plat::gfx::D3DERR_INVALIDCALL;
    return device->present(sourceRect, destRect, overrideWindow, dirtyRegion);
}

void GraphicsDevice::release()
{
    // The device goes before the interface that made it. Nulling both pointers lets release run
    // again, as it does in the destructor, and makes later forwarded calls answer
    // D3DERR_INVALIDCALL.
    if (device != nullptr) device->release();
    device = nullptr;
    if (direct3D != nullptr) direct3D->release();
    direct3D = nullptr;
}
