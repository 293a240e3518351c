/*
 * Checks the sizes, locks and failures of textures and buffers made by the fake device. Resources
 * that a test leaves alive go into `owned`, so the fixture releases them before the device.
 * Several failed calls are checked for a nulled output pointer as well as for their error code.
 */
#include <gtest/gtest.h>

#include "fake_device_fixture.h"

using namespace plat::gfx;

TEST_F(FakeDeviceTest, TexturesArePackedLevelByLevel)
{
    Texture* texture = nullptr;
    // Zero levels asks for the full chain: each side is halved but not below 1, so 16 x 4 takes 5
    // levels to reach 1 x 1.
    ASSERT_EQ(device->createTexture(16, 4, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    owned.push_back(texture);
    ASSERT_EQ(texture->getLevelCount(), 5u);
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{16, 4}, {8, 2}, {4, 1}, {2, 1}, {1, 1}};
    for (std::uint32_t level = 0; level < 5; ++level) {
        SurfaceDesc desc;
        ASSERT_EQ(texture->getLevelDesc(level, &desc), D3D_OK);
        EXPECT_EQ(desc.width, sizes[level].first);
        EXPECT_EQ(desc.height, sizes[level].second);
        LockedRect locked;
        ASSERT_EQ(texture->lockRect(level, &locked, nullptr, 0), D3D_OK);
        EXPECT_EQ(locked.pitch, static_cast<std::int32_t>(desc.width * 4));
        EXPECT_EQ(texture->lockRect(level, &locked, nullptr, 0), D3DERR_INVALIDCALL);  // already locked
        EXPECT_EQ(texture->unlockRect(level), D3D_OK);
    }
    // The loop unlocked each level it locked, so there is no lock left to end.
    EXPECT_EQ(texture->unlockRect(0), D3DERR_INVALIDCALL);

    LockedRect whole;
    LockedRect part;
    const plat::win::Rect rect{3, 2, 5, 4};
    ASSERT_EQ(texture->lockRect(0, &whole, nullptr, 0), D3D_OK);
    texture->unlockRect(0);
    ASSERT_EQ(texture->lockRect(0, &part, &rect, 0), D3D_OK);
    // The rectangle starts at column 3 of row 2, and a row is 16 * 4 = 64 bytes, giving 140.
    // `whole.bits` serves only as an address here.
    EXPECT_EQ(static_cast<std::uint8_t*>(part.bits) - static_cast<std::uint8_t*>(whole.bits), 2 * 64 + 3 * 4);
    texture->unlockRect(0);
    const plat::win::Rect outside{14, 0, 17, 1};
    EXPECT_EQ(texture->lockRect(0, &part, &outside, 0), D3DERR_INVALIDCALL);
}

TEST_F(FakeDeviceTest, TextureCreationIsChecked)
{
    // Each row has one thing wrong. In the third, a 4 x 4 texture has only 3 levels (4, 2, 1), so
    // asking for 4 is too many.
    const struct {
        std::uint32_t width, height, levels, usage, format;
    } refused[] = {
        {0, 4, 1, 0, D3DFMT_A8R8G8B8},
        {4097, 4, 1, 0, D3DFMT_A8R8G8B8},
        {4, 4, 4, 0, D3DFMT_A8R8G8B8},
        {4, 4, 1, 0, D3DFMT_R5G6B5},
        {4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8},
    };
    for (const auto& r : refused) {
        // A non-null start value shows that the failed create itself writes the null.
        Texture* texture = reinterpret_cast<Texture*>(0x1);
        EXPECT_EQ(
            device->createTexture(r.width, r.height, r.levels, r.usage, r.format, D3DPOOL_MANAGED, &texture, nullptr),
            D3DERR_INVALIDCALL);
        EXPECT_EQ(texture, nullptr);
    }
    // The arguments below are good, so the planned failure alone stops the call.
    host.faults().failOnce("CreateTexture", D3DERR_OUTOFVIDEOMEMORY);
    Texture* texture = nullptr;
    EXPECT_EQ(device->createTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(texture, nullptr);
}

TEST_F(FakeDeviceTest, BufferLocksStayInsideTheBuffer)
{
    VertexBuffer* vb = nullptr;
    EXPECT_EQ(device->createVertexBuffer(10, 0, 0x142, D3DPOOL_DEFAULT, &vb, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->createVertexBuffer(1u << 30, 0, 0, D3DPOOL_DEFAULT, &vb, nullptr), D3DERR_OUTOFVIDEOMEMORY);
    ASSERT_EQ(device->createVertexBuffer(96, 0, 0x142, D3DPOOL_DEFAULT, &vb, nullptr), D3D_OK);
    owned.push_back(vb);
    void* data = nullptr;
    // Size 0 means up to the end of the buffer, here the last 6 bytes.
    EXPECT_EQ(vb->lock(90, 0, &data, 0), D3D_OK);
    EXPECT_EQ(static_cast<std::uint8_t*>(data) - vb->data(), 90);
    EXPECT_EQ(vb->unlock(), D3D_OK);
    // 90 + 7 = 97 runs one byte past the 96. `data` still holds the earlier address, so the null
    // below must come from this call.
    EXPECT_EQ(vb->lock(90, 7, &data, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(vb->lock(97, 0, &data, 0), D3DERR_INVALIDCALL);
    // The refused locks must not count as held.
    EXPECT_EQ(vb->unlock(), D3DERR_INVALIDCALL);
    host.faults().failOnce("VertexBuffer.Lock");
    EXPECT_EQ(vb->lock(0, 0, &data, 0), plat::FAIL);
    EXPECT_EQ(data, nullptr);

    IndexBuffer* ib = nullptr;
    EXPECT_EQ(device->createIndexBuffer(12, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &ib, nullptr), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->createIndexBuffer(12, 0, D3DFMT_INDEX32, D3DPOOL_MANAGED, &ib, nullptr), D3D_OK);
    owned.push_back(ib);
    EXPECT_EQ(ib->indexCount(), 3u);
}
