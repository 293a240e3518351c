/*
 * Exercises a sprite queue and a text font against a fake device whose draws() list shows what
 * reached it. Each test gets a fresh texture, sprite and font from the fixture, inside an open
 * scene and with an emptied log. Sprite draws wait between begin and end and appear in draws()
 * only after end. The font feeds the same queue when it is handed a sprite, and otherwise draws at
 * once.
 */
#include <gtest/gtest.h>

#include "../gfx/fake_device_fixture.h"
#include "platform/gfxx/api.h"
#include "platform/gfxx/constants.h"
#include "platform/win/gdi_constants.h"

using namespace plat::gfx;
using namespace plat::gfxx;

namespace {

class SpriteFontTest : public FakeDeviceTest {
protected:
    SpriteFontTest()
    {
        device->createTexture(32, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
        owned.push_back(texture);
        createSprite(device, &sprite);
        owned.push_back(sprite);
        // The text tests depend on this size: each character is 24 wide and a single line is 32
        // high.
        FontDesc desc;
        desc.height = 32;
        desc.width = 24;
        createFontIndirect(device, &desc, &font);
        owned.push_back(font);
        device->beginScene();
        // Comes last so that events from the setup don't count in a test that counts log entries.
        host.log().clear();
    }

    Texture* texture = nullptr;
    Sprite* sprite = nullptr;
    Font* font = nullptr;
};

}  // namespace

TEST_F(SpriteFontTest, DrawsQueueUntilTheEndAndKeepTheirOwnTransform)
{
    EXPECT_EQ(sprite->draw(texture, nullptr, nullptr, nullptr, 0xFFFFFFFF), D3DERR_INVALIDCALL);  // not begun
    ASSERT_EQ(sprite->begin(D3DXSPRITE_ALPHABLEND), D3D_OK);
    EXPECT_EQ(sprite->begin(0), D3DERR_INVALIDCALL);
    const Vector3 at{10.0f, 20.0f, 0.0f};
    const Vector3 centre{16.0f, 16.0f, 0.0f};
    sprite->draw(texture, nullptr, nullptr, &at, 0xFF0000FF);
    // The first sprite is already queued at this point, so the doubling must reach only the second
    // one.
    Matrix twice = Matrix::identity();
    twice.m[0][0] = twice.m[1][1] = 2.0f;
    sprite->setTransform(&twice);
    sprite->draw(texture, nullptr, &centre, &at, 0xFFFFFFFF);
    EXPECT_EQ(sprite->draw(nullptr, nullptr, nullptr, nullptr, 0), D3DERR_INVALIDCALL);
    // Two valid draws are waiting, yet the device has seen none of them.
    EXPECT_TRUE(draws().empty());
    ASSERT_EQ(sprite->end(), D3D_OK);
    EXPECT_EQ(sprite->end(), D3DERR_INVALIDCALL);

    // The refused draws, one before begin and one without a texture, left nothing in the queue.
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[0].vertices[0].position, (Vector3{10.0f, 20.0f, 0.0f}));
    // Vertex 2 is the corner opposite vertex 0: 10 + 32 = 42 and 20 + 32 = 52, with no doubling.
    EXPECT_EQ(draws()[0].vertices[2].position, (Vector3{42.0f, 52.0f, 0.0f}));
    EXPECT_EQ(draws()[0].vertices[0].diffuse, 0xFF0000FFu);
    // The centre point lands on the position, then everything doubles.
    EXPECT_EQ(draws()[1].vertices[0].position, (Vector3{-12.0f, 8.0f, 0.0f}));
    // The far corner works out as (10 - 16 + 32) * 2 = 52 and (20 - 16 + 32) * 2 = 72.
    EXPECT_EQ(draws()[1].vertices[2].position, (Vector3{52.0f, 72.0f, 0.0f}));
    EXPECT_TRUE(draws()[1].state.screenSpace);
}

TEST_F(SpriteFontTest, WithoutTheBlendFlagSpritesDrawOpaque)
{
    sprite->begin(0);
    // A half-transparent colour alone must not turn blending on.
    sprite->draw(texture, nullptr, nullptr, nullptr, 0x80FFFFFF);
    sprite->end();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_FALSE(draws()[0].state.alphaBlend);
}

TEST_F(SpriteFontTest, AQueuedTextureOutlivesItsOwnersRelease)
{
    Texture* passing = nullptr;
    device->createTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &passing, nullptr);
    sprite->begin(D3DXSPRITE_ALPHABLEND);
    sprite->draw(passing, nullptr, nullptr, nullptr, 0xFFFFFFFF);
    passing->release();
    // The queued draw still holds the texture, although the test gave up its own reference.
    EXPECT_EQ(host.log().count("~Texture"), 0u);
    sprite->end();
    // Once end has drawn the queue it lets go of the last reference, so the texture dies here.
    EXPECT_EQ(host.log().count("~Texture"), 1u);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(SpriteFontTest, TextTakesAtMostItsCountAndNeverPassesTheTerminator)
{
    sprite->begin(D3DXSPRITE_ALPHABLEND);
    // The count cuts the text to "AB", which ends at 2 * 24 = 48. The return value is the line
    // height, not the width.
    EXPECT_EQ(font->drawText(sprite, "ABCD", 2, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 32);
    EXPECT_EQ(font->drawText(sprite, "AB", 40, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 32);
    const plat::win::Rect at{100, 50, 400, 90};
    // A count of -1 takes the text up to its terminator. The rectangle's left and top place it, so
    // it spans 100 to 124 and 50 to 82.
    EXPECT_EQ(font->drawText(sprite, "A", -1, &at, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 32);
    // Empty and null text both give height 0 and queue nothing, which is why three draws are
    // expected below.
    EXPECT_EQ(font->drawText(sprite, "", -1, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 0);
    EXPECT_EQ(font->drawText(sprite, nullptr, -1, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 0);
    sprite->end();
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[0].vertices[2].position.x, 48.0f);
    EXPECT_EQ(draws()[1].vertices[2].position.x, 48.0f);
    EXPECT_EQ(draws()[2].vertices[0].position, (Vector3{100.0f, 50.0f, 0.0f}));
    EXPECT_EQ(draws()[2].vertices[2].position, (Vector3{124.0f, 82.0f, 0.0f}));
}

TEST_F(SpriteFontTest, WithoutASpriteTheFontDrawsThroughItsOwn)
{
    // No begin or end is needed from the caller here: the draw has arrived by the time the call
    // returns.
    EXPECT_EQ(font->drawText(nullptr, "Hi", -1, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 32);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_TRUE(draws()[0].state.alphaBlend);
    // A sprite that has not begun draws nothing.
    EXPECT_EQ(font->drawText(sprite, "Hi", -1, nullptr, plat::win::DT_SINGLELINE, 0xFFFFFFFF), 0);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(SpriteFontTest, FactoriesRefuseMissingPieces)
{
    // Starting from a junk non-null pointer proves that a failing factory writes null to its
    // output.
    Sprite* none = reinterpret_cast<Sprite*>(0x1);
    EXPECT_EQ(createSprite(nullptr, &none), D3DERR_INVALIDCALL);
    EXPECT_EQ(none, nullptr);
    Font* noFont = reinterpret_cast<Font*>(0x1);
    // Left at its defaults, the description is refused.
    FontDesc zeroHigh;
    EXPECT_EQ(createFontIndirect(device, &zeroHigh, &noFont), D3DERR_INVALIDCALL);
    EXPECT_EQ(noFont, nullptr);
    EXPECT_EQ(createFontIndirect(device, nullptr, &noFont), D3DERR_INVALIDCALL);
}
