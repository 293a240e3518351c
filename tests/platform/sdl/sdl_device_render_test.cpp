// Vertex blending and indexed drawing on the real device, headless.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gfx/api.h"
#include "platform/gfx/fvf.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"
#include "test_window.h"

using namespace plat::gfx;

namespace {

// The field order and sizes must match the vertex format given to the device: 12 bytes of
// position, 4 index bytes, 4 bytes of colour, 20 in all with no padding. The vertices are copied
// into the vertex buffer as raw bytes.
struct PaletteVertex {
    float x, y, z;
    std::uint8_t indices[4];
    std::uint32_t diffuse;
};

// Two squares at the centre, one entered through palette entry 3 and one
// through entry 0, as an indexed list.
std::vector<PaletteVertex> squares()
{
    std::vector<PaletteVertex> out;
    // Vertices 0 to 3 are the red square and 4 to 7 the green one; the index list relies on this
    // order.
    for (const auto& [index, colour] : {std::pair{3, 0xFFFF0000u}, std::pair{0, 0xFF00FF00u}})
        for (const auto& [x, y] :
             {std::pair{-0.25f, -0.25f}, std::pair{-0.25f, 0.25f}, std::pair{0.25f, 0.25f}, std::pair{0.25f, -0.25f}})
            out.push_back(PaletteVertex{x, y, 0.5f, {static_cast<std::uint8_t>(index), 0, 0, 0}, colour});
    return out;
}

}  // namespace

// Both squares are entered at the same place, so they can end up apart only if the palette index
// in the vertex picks the matrix.
TEST(SdlDeviceRender, IndexedVertexBlendingPlacesEachVertexByItsPaletteEntry)
{
    plat::sdl::SdlHost host;
    ASSERT_TRUE(host.started()) << host.error();
    plat::win::Window* window = makeTestWindow("SdlDevice", 800, 600);
    ASSERT_NE(window, nullptr);
    Direct3D* direct3D = direct3DCreate9(D3D_SDK_VERSION);
    PresentParameters p;
    p.backBufferWidth = 800;
    p.backBufferHeight = 600;
    p.swapEffect = D3DSWAPEFFECT_DISCARD;
    p.windowed = 1;
    p.enableAutoDepthStencil = 1;
    p.autoDepthStencilFormat = D3DFMT_D16;
    Device* device = nullptr;
    ASSERT_EQ(direct3D->createDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);

    const std::vector<PaletteVertex> vertices = squares();
    constexpr std::uint32_t fvf = D3DFVF_XYZB1 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_DIFFUSE;
    ASSERT_EQ(fvfVertexSize(fvf), sizeof(PaletteVertex));
    VertexBuffer* vb = nullptr;
    const auto bytes = static_cast<std::uint32_t>(vertices.size() * sizeof(PaletteVertex));
    ASSERT_EQ(device->createVertexBuffer(bytes, 0, fvf, D3DPOOL_MANAGED, &vb, nullptr), D3D_OK);
    void* data = nullptr;
    vb->lock(0, 0, &data, 0);
    std::memcpy(data, vertices.data(), bytes);
    vb->unlock();
    IndexBuffer* ib = nullptr;
    ASSERT_EQ(device->createIndexBuffer(24, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr), D3D_OK);
    // Two triangles for each square: 12 indices of 2 bytes fill the 24-byte buffer.
    const std::uint16_t list[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    ib->lock(0, 0, &data, 0);
    std::memcpy(data, list, sizeof list);
    ib->unlock();

    // With view and projection identity, positions are clip space.
    Matrix right = Matrix::identity(), left = Matrix::identity();
    // Row 3 holds the translation. Clip x from -0.25 to 0.25 becomes 0.25 to 0.75, which is pixels
    // 500 to 700 of 800; the other matrix gives 100 to 300.
    right.m[3][0] = 0.5f;
    left.m[3][0] = -0.5f;
    device->setTransform(D3DTS_WORLDMATRIX(3), &right);
    device->setTransform(D3DTS_WORLD, &left);
    // Without lighting the vertex colour reaches the pixels unchanged, so exact values can be
    // compared.
    device->setRenderState(D3DRS_LIGHTING, 0);
    device->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // No weights are stored in the vertex: one matrix applies in full, the one its first index
    // byte names.
    device->setRenderState(D3DRS_VERTEXBLEND, D3DVBF_0WEIGHTS);
    device->setRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, 1);
    device->setStreamSource(0, vb, 0, sizeof(PaletteVertex));
    device->setFVF(fvf);
    device->setIndices(ib);
    device->beginScene();
    device->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 8, 0, 4), D3D_OK);
    device->endScene();
    // Read before the present, since the discard swap effect does not keep the back buffer's
    // contents afterwards.
    const std::vector<std::uint8_t> pixels = dynamic_cast<plat::sdl::SdlDevice&>(*device).readBackBuffer();
    device->present(nullptr, nullptr, nullptr, nullptr);

    // Four bytes a pixel, red first, rows of 800 pixels.
    auto red = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * 800 + x) * 4]; };
    auto green = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * 800 + x) * 4 + 1]; };
    EXPECT_EQ(red(600, 300), 255);    // entry 3 moved it right
    EXPECT_EQ(green(200, 300), 255);  // entry 0, the world matrix, moved it left
    EXPECT_EQ(red(400, 300), 0);
    EXPECT_EQ(green(400, 300), 0);

    ib->release();
    vb->release();
    device->release();
    direct3D->release();
}
