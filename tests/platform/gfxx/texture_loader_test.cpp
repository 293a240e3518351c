/*
 * Checks texture loading from TGA files and plain texture creation against a fake device. The
 * fixture writes a generated picture to a temporary file, loads it through loadTextureFile() and
 * keeps the file's description in info; the tests then read single texels back by locking the
 * texture. One small checkerboard picture serves the loading tests, and the last test calls
 * makeTexture() directly.
 */
#include "platform/gfxx/texture_loader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fake/temp_dir.h"
#include "platform/gfxx/constants.h"
#include "tga_bytes.h"
#include "../gfx/fake_device_fixture.h"

using namespace plat::gfx;
using namespace plat::gfxx;

namespace {

class TextureLoaderTest : public FakeDeviceTest {
protected:
    // Overwrites the same file on every call and checks the result against `expected`, so a test
    // can also ask for a failure. Returns null when the loader hands out no texture; others go
    // into `owned`.
    Texture* load(const TgaPicture& picture, std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                  std::uint32_t filter, Color key, plat::Result expected = D3D_OK)
    {
        files.write("p.tga", tgaBytes(picture));
        Texture* texture = nullptr;
        EXPECT_EQ(loadTextureFile(device, files.file("p.tga").c_str(), width, height, levels, 0, D3DFMT_UNKNOWN,
                                  D3DPOOL_MANAGED, filter, D3DX_FILTER_NONE, key, &info, &texture),
                  expected);
        if (texture != nullptr) owned.push_back(texture);
        return texture;
    }

    // Assumes four bytes per texel. Rows are stepped by the pitch, which may be larger than the
    // width times four.
    static std::uint32_t texel(Texture* t, std::uint32_t level, std::uint32_t x, std::uint32_t y)
    {
        LockedRect locked;
        t->lockRect(level, &locked, nullptr, D3DLOCK_READONLY);
        std::uint32_t v = 0;
        std::memcpy(&v, static_cast<std::uint8_t*>(locked.bits) + y * locked.pitch + x * 4, 4);
        t->unlockRect(level);
        return v;
    }

    plat::fake::TempDir files;
    ImageInfo info;
};

// Magenta where x + y is even, green elsewhere: (0, 0) is magenta and (1, 0) green. Neither 6 nor
// 3 is a power of two, so rounding shows up in the texture size.
TgaPicture checker()
{
    TgaPicture p = solidPicture(6, 3, 0xFF00FF00);
    for (std::uint32_t y = 0; y < p.height; ++y)
        for (std::uint32_t x = 0; x < p.width; ++x)
            if ((x + y) % 2 == 0) p.pixels[y * p.width + x] = 0xFFFF00FF;
    return p;
}

}  // namespace

TEST_F(TextureLoaderTest, SizesFromTheFileOrAsked)
{
    // Default and zero sizes round 6 x 3 up to 8 x 4, while the NONPOW2 value keeps the picture's
    // own size.
    const struct {
        std::uint32_t width, height;
        std::uint32_t textureW, textureH;
    } cases[] = {
        {D3DX_DEFAULT, D3DX_DEFAULT, 8, 4},
        {0, 0, 8, 4},
        {D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 6, 3},
        {4, 2, 4, 2},  // cut, not scaled
    };
    for (const auto& c : cases) {
        Texture* t = load(checker(), c.width, c.height, 1, D3DX_FILTER_NONE, 0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.textureW);
        EXPECT_EQ(t->height(), c.textureH);
        EXPECT_EQ(texel(t, 0, 1, 0), 0xFF00FF00u);
        EXPECT_EQ(texel(t, 0, 0, 1), 0xFF00FF00u);
        EXPECT_EQ(texel(t, 0, 1, 1), 0xFFFF00FFu);
        // The description is that of the file, so it stays 6 x 3 whatever size the texture got.
        EXPECT_EQ(info, (ImageInfo{6, 3, 1, 1, D3DFMT_A8R8G8B8, D3DRTYPE_TEXTURE, D3DXIFF_TGA}));
    }
    // Scaling is what other filters would need; there is none.
    EXPECT_EQ(load(checker(), D3DX_DEFAULT, D3DX_DEFAULT, 1, D3DX_FILTER_LINEAR, 0, D3DERR_NOTAVAILABLE), nullptr);
    // With the picture's own size the default filter is accepted too.
    EXPECT_NE(load(checker(), D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 1, D3DX_DEFAULT, 0), nullptr);
}

TEST_F(TextureLoaderTest, TheColourKeyBecomesTransparentBlack)
{
    Texture* t = load(checker(), D3DX_DEFAULT, D3DX_DEFAULT, 1, D3DX_FILTER_NONE, 0xFFFF00FF);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(texel(t, 0, 0, 0), 0u);
    EXPECT_EQ(texel(t, 0, 1, 0), 0xFF00FF00u);
}

TEST_F(TextureLoaderTest, LowerLevelsArePointSampled)
{
    Texture* t = load(checker(), D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_FILTER_NONE, 0);
    ASSERT_NE(t, nullptr);
    // The picture rounds up to 8 x 4, and the chain is 8 x 4, 4 x 2, 2 x 1, 1 x 1.
    ASSERT_EQ(t->getLevelCount(), 4u);
    // An average of the four texels above would mix magenta and green; point sampling returns one
    // of them unchanged.
    EXPECT_EQ(texel(t, 1, 1, 0), 0xFFFF00FFu);  // texel (2, 0) of the top
    EXPECT_EQ(texel(t, 1, 3, 1), 0u);           // texel (6, 2): outside the image
}

TEST_F(TextureLoaderTest, CreatedTexturesFillInDefaults)
{
    Texture* t = nullptr;
    ASSERT_EQ(makeTexture(device, D3DX_DEFAULT, 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, &t), D3D_OK);
    owned.push_back(t);
    EXPECT_EQ(t->width(), 256u);
    EXPECT_EQ(t->height(), 256u);
    // From 256 down to 1 by halving makes nine levels.
    EXPECT_EQ(t->getLevelCount(), 9u);
    EXPECT_EQ(t->format(), D3DFMT_A8R8G8B8);
    // The variable still holds the texture made above, so the null afterwards shows that a refused
    // call clears its output.
    EXPECT_EQ(makeTexture(nullptr, 8, 6, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t), D3DERR_INVALIDCALL);
    EXPECT_EQ(t, nullptr);
}
