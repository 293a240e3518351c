/*
 * Answers capability queries and turns a request for a device into a complete DeviceCreation
 * record. createDevice checks the adapter, type and flags, chooses the window, lets
 * checkPresentParameters validate the rest and settle the size, fills the remaining defaults and
 * only then calls makeDevice. It works on a copy of the caller's parameters, so a refused request
 * leaves them as they were.
 */
#include "platform/gfx/direct3d.h"

#include "platform/win/window.h"

namespace plat::gfx {

namespace {

constexpr std::uint32_t VERTEX_PROCESSING =
    D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING;

bool displayFormat(std::uint32_t format) { return format == D3DFMT_X8R8G8B8 || format == D3DFMT_A8R8G8B8; }

bool depthFormat(std::uint32_t format)
{
    return format == D3DFMT_D16 || format == D3DFMT_D24X8 || format == D3DFMT_D24S8 || format == D3DFMT_D32;
}

bool knownInterval(std::uint32_t interval)
{
    return interval == D3DPRESENT_INTERVAL_DEFAULT || interval == D3DPRESENT_INTERVAL_ONE ||
           interval == D3DPRESENT_INTERVAL_IMMEDIATE;
}

}  // namespace

// Writes the size only after the other checks, and the caller may use it only on OK, since a zero
// can be stored before the last test. INVALID_CALL marks a malformed request, NOT_AVAILABLE mostly
// a well-formed one that isn't supported.
Result checkPresentParameters(const PresentParameters& p, win::Window* window, std::uint32_t* width,
                              std::uint32_t* height)
{
    // Has to come first, because the size may be read from the window further down.
    if (window == nullptr || !window->alive()) return INVALID_CALL;
    // A back-buffer count of 0 passes here and becomes 1 in createDevice.
    if (p.swapEffect < D3DSWAPEFFECT_DISCARD || p.swapEffect > D3DSWAPEFFECT_COPY || p.backBufferCount > 3)
        return INVALID_CALL;
    if (!knownInterval(p.presentationInterval)) return INVALID_CALL;
    if (p.enableAutoDepthStencil != 0 && !depthFormat(p.autoDepthStencilFormat)) return INVALID_CALL;
    if (p.multiSampleType != D3DMULTISAMPLE_NONE) return NOT_AVAILABLE;
    if (p.windowed != 0) {
        if (p.fullScreenRefreshRateInHz != 0) return INVALID_CALL;
        if (p.backBufferFormat != D3DFMT_UNKNOWN && !displayFormat(p.backBufferFormat)) return NOT_AVAILABLE;
    } else if (!displayFormat(p.backBufferFormat) || p.backBufferWidth == 0 || p.backBufferHeight == 0) {
        // Full screen has no window to borrow from, so the format and both dimensions must be
        // given.
        return INVALID_CALL;
    }
    // A windowed back buffer of size 0 takes the client area's.
    *width = p.backBufferWidth != 0 ? p.backBufferWidth : static_cast<std::uint32_t>(window->native()->clientWidth());
    *height =
        p.backBufferHeight != 0 ? p.backBufferHeight : static_cast<std::uint32_t>(window->native()->clientHeight());
    // Each dimension is settled by itself: 800 by 0 over a 640 by 480 client area gives 800 by
    // 480. A window with an empty client area can still leave a zero, which is refused here.
    if (*width == 0 || *height == 0) return INVALID_CALL;
    return OK;
}

// Serves both the query and device creation, so a device reports the same limits as its adapter.
// All but the type keep the defaults of Caps.
Caps Direct3D::adapterCaps(std::uint32_t deviceType) const
{
    Caps caps;
    caps.deviceType = deviceType;
    return caps;
}

Result Direct3D::getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, Caps* caps)
{
    if (caps == nullptr || adapter >= getAdapterCount()) return INVALID_CALL;
    // A software device is an invalid call here, whereas createDevice answers NOT_AVAILABLE.
    if (deviceType != D3DDEVTYPE_HAL && deviceType != D3DDEVTYPE_REF) return INVALID_CALL;
    *caps = adapterCaps(deviceType);
    return OK;
}

Result Direct3D::createDevice(std::uint32_t adapter, std::uint32_t deviceType, win::Window* focusWindow,
                              std::uint32_t behaviourFlags, PresentParameters* parameters, Device** device)
{
    if (device == nullptr) return INVALID_CALL;
    *device = nullptr;
    if (parameters == nullptr || adapter >= getAdapterCount()) return INVALID_CALL;
    if (deviceType == D3DDEVTYPE_SW) return NOT_AVAILABLE;
    if (deviceType != D3DDEVTYPE_HAL && deviceType != D3DDEVTYPE_REF) return INVALID_CALL;
    // Other flags are masked off before the comparison, so exactly one processing mode must
    // remain: 0x50 leaves 0x40 and passes, 0x60 matches none and fails.
    const std::uint32_t processing = behaviourFlags & VERTEX_PROCESSING;
    if (processing != D3DCREATE_SOFTWARE_VERTEXPROCESSING && processing != D3DCREATE_HARDWARE_VERTEXPROCESSING &&
        processing != D3DCREATE_MIXED_VERTEXPROCESSING)
        return INVALID_CALL;

    // The device window wins over the focus window; if both are null, checkPresentParameters
    // refuses the request.
    win::Window* window = parameters->deviceWindow != nullptr ? parameters->deviceWindow : focusWindow;
    DeviceCreation creation{adapter, deviceType, focusWindow, behaviourFlags, *parameters, adapterCaps(deviceType)};
    // The size goes straight into the copy while the checks read the caller's record.
    if (const Result r = checkPresentParameters(*parameters, window, &creation.parameters.backBufferWidth,
                                                &creation.parameters.backBufferHeight);
        failed(r))
        return r;
    // These defaults must be in place before makeDevice, which receives the record as final.
    creation.parameters.deviceWindow = window;
    if (creation.parameters.backBufferFormat == D3DFMT_UNKNOWN) creation.parameters.backBufferFormat = D3DFMT_X8R8G8B8;
    if (creation.parameters.backBufferCount == 0) creation.parameters.backBufferCount = 1;
    const Result made = makeDevice(creation, device);
    // The caller's record tells what was made, as Direct3D 9 fills it in.
    if (succeeded(made)) *parameters = creation.parameters;
    return made;
}

}  // namespace plat::gfx
