/*
 * Sets up a window, Direct3D and a device for each test and takes them down again. Resources in
 * `owned` go before the device, and Direct3D goes last.
 */
#include "fake_device_fixture.h"

#include "platform/win/api.h"
#include "test_window.h"

using namespace plat::gfx;

PresentParameters windowedParameters(plat::win::Window* window)
{
    PresentParameters p;
    p.backBufferWidth = 800;
    p.backBufferHeight = 600;
    p.backBufferCount = 1;
    p.swapEffect = D3DSWAPEFFECT_DISCARD;
    p.deviceWindow = window;
    p.windowed = 1;
    p.enableAutoDepthStencil = 1;
    p.autoDepthStencilFormat = D3DFMT_D16;
    return p;
}

FakeDeviceTest::FakeDeviceTest()
{
    window = makeTestWindow("DeviceTest", 806, 629);
    direct3D = direct3DCreate9(D3D_SDK_VERSION);
    PresentParameters p = windowedParameters(window);
    direct3D->createDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p,
                           &device);
    host.log().clear();
}

FakeDeviceTest::~FakeDeviceTest()
{
    for (plat::RefCounted* r : owned) r->release();
    // Null when the test has already released the device itself.
    if (device != nullptr) device->release();
    direct3D->release();
}

VertexBuffer* FakeDeviceTest::buffer(const void* bytes, std::uint32_t length, std::uint32_t fvf)
{
    VertexBuffer* vb = nullptr;
    device->createVertexBuffer(length, 0, fvf, D3DPOOL_DEFAULT, &vb, nullptr);
    void* data = nullptr;
    // Offset 0 with size 0 locks the whole buffer.
    vb->lock(0, 0, &data, 0);
    std::memcpy(data, bytes, length);
    vb->unlock();
    // The destructor gives this reference back, so callers must not release the buffer.
    owned.push_back(vb);
    return vb;
}
