/*
 * Checks that init frees a stream whose open failed halfway: the stream still holds its device, so
 * the single Release in the log shows that init let it go before clearing the pointer.
 */
#include "app/game_context.h"

#include <gtest/gtest.h>

#include "media/sound/music_stream.h"
#include "platform/fake/fake_host.h"

TEST(GameContext, InitReleasesAndDeletesTheMusicItHolds)
{
    plat::fake::FakeHost host;
    GameContext context;
    context.music = new MusicStream;
    int marker = 0;
    // A failed cooperative level leaves the stream holding its device.
    host.faults().failOnce("SetCooperativeLevel");
    ASSERT_EQ(context.music->open(reinterpret_cast<plat::win::Window*>(&marker), "title.ogg", 0.02), -2);

    context.init(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(context.music, nullptr);
    EXPECT_EQ(host.log().count("Release"), 1u);
}
