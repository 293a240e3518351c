/*
 * Checks loading, creating and locking textures, and the coordinates a region works out from them,
 * using the fake device and small files in a temporary folder. Two sizes are in play: the image's,
 * kept in the texture's info and 0 unless a load succeeded, and the surface's, which can be
 * larger. TextureRegion divides by the image size, so over a created texture its coordinates are
 * 0. Success is 0 and failure -1, and a failed load or create leaves no surface behind.
 */
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_graphics.h"
#include "platform/fake/temp_dir.h"
#include "platform/gfxx/constants.h"
#include "tga_bytes.h"

using plat::gfx::D3D_OK;
using plat::gfx::D3DFMT_A8R8G8B8;
using plat::gfx::D3DFMT_R8G8B8;
using plat::gfx::D3DLOCK_DISCARD;

namespace {

class TextureTest : public FakeGraphicsTest {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        files.write(name, bytes);
        return files.file(name);
    }

    plat::fake::TempDir files;
};

}  // namespace

TEST_F(TextureTest, LoadKeepsTheFilesSizeAndRoundsTheTextureUp)
{
    // Neither 3 nor 5 is a power of two, so the surface has to grow to 4 x 8. The one green pixel
    // marks the top-left corner and would show a flipped image.
    TgaPicture picture = solidPicture(3, 5, 0x80FF0000);
    picture.pixels[0] = 0xFF00FF00;
    const std::string path = write("Pic.tga", tgaBytes(picture));
    Texture texture(device());
    ASSERT_EQ(texture.load(path.c_str(), 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(texture.getWidth(), 3u);
    EXPECT_EQ(texture.getHeight(), 5u);
    EXPECT_EQ(texture.info.format, D3DFMT_A8R8G8B8);
    plat::gfx::Texture* surface = texture.getTexture();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->width(), 4u);
    EXPECT_EQ(surface->height(), 8u);
    // The longer side decides the chain: 8, 4, 2, 1.
    EXPECT_EQ(surface->getLevelCount(), 4u);  // a full chain for mip levels 0

    void* bits = nullptr;
    std::int32_t pitch = 0;
    ASSERT_EQ(texture.lock(&bits, &pitch, nullptr, 0, 0), 0);
    // Four texels of 4 bytes: the pitch follows the surface's width, not the image's 3.
    EXPECT_EQ(pitch, 16);
    // Steps from row to row by the pitch, and copies the bytes out so that the read does not
    // depend on alignment.
    auto texel = [&](int x, int y) {
        std::uint32_t v = 0;
        std::memcpy(&v, static_cast<std::uint8_t*>(bits) + y * pitch + x * 4, 4);
        return v;
    };
    EXPECT_EQ(texel(0, 0), 0xFF00FF00u);  // top-left stays top-left
    // The last pixel of the image, at its bottom right; the next two lie just past its right and
    // bottom edges.
    EXPECT_EQ(texel(2, 4), 0x80FF0000u);
    EXPECT_EQ(texel(3, 0), 0u);  // outside the image: transparent black
    EXPECT_EQ(texel(0, 5), 0u);
    texture.unlock(0);

    const auto loads = calls("D3DXCreateTextureFromFileEx");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(intArg(loads[0], 2), plat::gfxx::D3DX_DEFAULT);
    EXPECT_EQ(intArg(loads[0], 8), plat::gfxx::D3DX_FILTER_NONE);
    EXPECT_EQ(intArg(loads[0], 10), 0);  // no colour key
}

TEST_F(TextureTest, PathsGoThroughTheGamesFileLookup)
{
    write("Material/Effect/Ring.tga", tgaBytes(solidPicture(2, 2, 0xFFFFFFFF)));
    // Differs from the written name in its slashes and in the case of its letters, so opening it
    // as it stands would miss the file where names are case-sensitive.
    const std::string asWritten = files.path() + "\\material\\effect\\ring.TGA";
    Texture texture(device());
    // Asking for 1 mip level gives exactly one, where 0 gives the full chain.
    EXPECT_EQ(texture.load(asWritten.c_str(), 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(texture.getTexture()->getLevelCount(), 1u);
}

TEST_F(TextureTest, ASecondLoadReplacesTheFirst)
{
    const std::string small = write("a.tga", tgaBytes(solidPicture(16, 16, 0xFFFFFFFF)));
    // Stored with 24 bits a pixel, which is why the format below has no alpha.
    const std::string large = write("b.tga", tgaBytes(solidPicture(64, 32, 0xFFFFFFFF), 24));
    Texture texture(device());
    ASSERT_EQ(texture.load(small.c_str(), 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(texture.load(large.c_str(), 0, 0, 0, 0, 0), 0);
    // The first surface is released by the second load, and released once.
    EXPECT_EQ(host.log().count("~Texture"), 1u);
    EXPECT_NE(texture.getTexture(), nullptr);
    EXPECT_EQ(texture.getWidth(), 64u);
    EXPECT_EQ(texture.getHeight(), 32u);
    EXPECT_EQ(texture.info.format, D3DFMT_R8G8B8);

    // A failed load leaves it empty, the information cleared.
    EXPECT_EQ(texture.load(files.file("missing.tga").c_str(), 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(texture.getTexture(), nullptr);
    EXPECT_EQ(texture.getWidth(), 0u);
    // The surface of the last good load is released as well: a failed load does not fall back to
    // it.
    EXPECT_EQ(host.log().count("~Texture"), 2u);
}

TEST_F(TextureTest, BadFilesFailCleanly)
{
    // Each bad file is a valid one with a few header bytes changed or its end cut off. Byte 1 is
    // the colour map flag, 2 the image type, 12 and 13 the width with the low byte first, and 16
    // the bits per pixel.
    const std::string good = tgaBytes(solidPicture(8, 8, 0xFFFFFFFF));
    std::string colourMapped = good;
    colourMapped[1] = 1;
    colourMapped[2] = 1;
    std::string compressedType = good;
    compressedType[2] = 32;
    std::string huge = good;
    huge[12] = static_cast<char>(0xFF);
    huge[13] = static_cast<char>(0xFF);
    std::string zeroWide = good;
    zeroWide[12] = zeroWide[13] = 0;
    std::string oddBits = good;
    oddBits[16] = 12;
    // Type 10 is run-length coded. The cut below leaves the 18 header bytes and 3 more, too few
    // for even one packet of a count byte and a 4-byte pixel.
    std::string runLength = good;
    runLength[2] = 10;  // claims packets, has raw pixels that run out
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 10)},
        {"pixels cut", good.substr(0, good.size() - 1)},
        {"colour mapped", colourMapped},
        {"unknown type", compressedType},
        {"65535 wide", huge},
        {"zero wide", zeroWide},
        {"12 bits", oddBits},
        {"run-length cut", runLength.substr(0, 18 + 3)},
        {"not an image", std::string(200, 'x')},
    };
    // A new texture is used for each case, so nothing carries over from one bad file to the next.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = write(std::string(name) + ".tga", bytes);
        Texture texture(device());
        EXPECT_EQ(texture.load(path.c_str(), 0, 0, 0, 0, 0), -1);
        EXPECT_EQ(texture.getTexture(), nullptr);
        EXPECT_EQ(texture.getWidth(), 0u);
    }
}

TEST_F(TextureTest, WithoutADeviceNothingIsCalled)
{
    // The file is a good one, so the missing device is the one thing that can make the load fail.
    const std::string path = write("a.tga", tgaBytes(solidPicture(2, 2, 0xFFFFFFFF)));
    Texture texture;
    EXPECT_EQ(texture.load(path.c_str(), 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(texture.create(8, 6, 1, D3DFMT_A8R8G8B8), -1);
    EXPECT_EQ(texture.setDevice(nullptr), -1);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(TextureTest, CreatedTexturesArePackedAndHaveNoImageSize)
{
    Texture texture(device());
    ASSERT_EQ(texture.create(8, 6, 1, D3DFMT_A8R8G8B8), 0);
    EXPECT_EQ(texture.getWidth(), 0u);
    EXPECT_EQ(texture.getHeight(), 0u);
    void* bits = nullptr;
    // Starts at a value no lock would give, to show that lock() fills it in.
    std::int32_t pitch = -1;
    ASSERT_EQ(texture.lock(&bits, &pitch, nullptr, 0, D3DLOCK_DISCARD), 0);
    EXPECT_EQ(pitch, 32);
    // Eight texels of 4 bytes make a row of 32, and six rows make 192. This write is right only
    // while rows have no padding between them.
    std::memset(bits, 255, 192);  // what the game writes: exactly the texels
    EXPECT_EQ(texture.unlock(0), D3D_OK);
    EXPECT_EQ(texture.getTexture()->texels()[191], 255);

    // A failed lock hands back nothing to write into.
    host.faults().failOnce("LockRect");
    // Both still hold the values of the earlier lock, so the null and the 0 below show that a
    // failed lock clears them.
    EXPECT_EQ(texture.lock(&bits, &pitch, nullptr, 0, 0), -1);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(pitch, 0);
    EXPECT_EQ(texture.lock(&bits, nullptr, nullptr, 1, 0), -1);  // no such level
    EXPECT_EQ(bits, nullptr);

    host.faults().failOnce("CreateTexture");
    EXPECT_EQ(texture.create(256, 16, 1, D3DFMT_A8R8G8B8), -1);
    // The 8 x 6 surface from before is gone too, although its replacement could not be made.
    EXPECT_EQ(texture.getTexture(), nullptr);
}

TEST(TextureRegionCoordinates, DividedByTheImageSizeWithoutClamping)
{
    plat::fake::FakeHost host;
    struct Case {
        std::uint32_t imageW, imageH;
        std::int32_t x, y, w, h;
        std::int32_t right, bottom;
        float u0, v0, u1, v1;
    };
    // In the second case the region runs past the image: its right edge is 200 + 100 = 300, and
    // 300 / 256 = 1.171875 is kept above 1. The bottom is 10 / 16 = 0.625.
    const Case cases[] = {
        {256, 128, 16, 32, 64, 32, 80, 64, 0.0625f, 0.25f, 0.3125f, 0.5f},
        {256, 16, 200, 0, 100, 10, 300, 10, 0.78125f, 0.0f, 1.171875f, 0.625f},
        {3, 3, 1, 1, 1, 1, 2, 2, 1.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        Texture texture;
        // The image size is set by hand, since the coordinates need just these two numbers and no
        // loaded file.
        texture.info.width = c.imageW;
        texture.info.height = c.imageH;
        TextureRegion region(&texture, c.x, c.y, c.w, c.h);
        plat::win::Rect rect;
        region.getRect(&rect);
        EXPECT_EQ(rect, (plat::win::Rect{c.x, c.y, c.right, c.bottom}));
        EXPECT_FLOAT_EQ(region.getU0(), c.u0);
        EXPECT_FLOAT_EQ(region.getV0(), c.v0);
        EXPECT_FLOAT_EQ(region.getU1(), c.u1);
        EXPECT_FLOAT_EQ(region.getV1(), c.v1);
        EXPECT_FLOAT_EQ(region.getWidth(), static_cast<float>(c.w));
        EXPECT_FLOAT_EQ(region.getHeight(), static_cast<float>(c.h));
    }
}

TEST(TextureRegionCoordinates, ANullTextureChangesNothing)
{
    Texture texture;
    texture.info.width = texture.info.height = 64;
    TextureRegion region(&texture, 0, 0, 32, 32);
    // The refused call must leave the earlier region whole: its right edge stays 32, and U1 stays
    // 32 / 64 = 0.5.
    EXPECT_EQ(region.init(nullptr, 8, 8, 8, 8), -1);
    EXPECT_EQ(region.getTexture(), &texture);
    EXPECT_EQ(region.right, 32);
    EXPECT_FLOAT_EQ(region.getU1(), 0.5f);

    // A created texture has no image size: the coordinates stay 0.
    Texture created;
    // Accepted although the image size is 0. The pixel edges are set as usual, and the coordinates
    // are 0 where a plain 8 / 0 would give infinity.
    EXPECT_EQ(region.init(&created, 0, 0, 8, 6), 0);
    EXPECT_EQ(region.right, 8);
    EXPECT_FLOAT_EQ(region.getU1(), 0.0f);
    region.clear();
    EXPECT_EQ(region.getTexture(), nullptr);
    EXPECT_EQ(region.width, 0);
}
