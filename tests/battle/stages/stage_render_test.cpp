// The four stages of the generated data tree drawn by the real back end,
// headless, the way a one-view battle frame draws them: from behind player
// 1's starting place, with the stage's fog on the device, culling
// counter-clockwise faces. The library is drawn light and darkened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_context.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_factory.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

using namespace plat::gfx;

namespace {

// The battle's fog of each stage: colour, start and end.
struct Fog {
    std::uint8_t r, g, b;
    float start, end;
};
constexpr Fog FOGS[4] = {
    {9, 0, 0, 0.0f, 300.0f},
    {255, 255, 255, 100.0f, 3000.0f},
    {255, 0, 0, 150.0f, 3000.0f},
    {255, 255, 255, 200.0f, 3000.0f},
};
constexpr const char* NAMES[4] = {"library", "summer", "autumn", "winter"};
constexpr Color CLEAR_GREY = 0xFF808080;

// Rows of the battle view: the far wall or the mountains on the horizon,
// and the ground just in front of the fighter.
constexpr int FAR_TOP = 100, FAR_BOTTOM = 170;
constexpr int NEAR_TOP = 560, NEAR_BOTTOM = 599;

using Pixels = std::vector<std::uint8_t>;

struct Mean {
    double r = 0, g = 0, b = 0;
    double brightness() const { return (r + g + b) / 3.0; }
    double spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

int differingPixels(const Pixels& a, const Pixels& b, int y0, int y1)
{
    int n = 0;
    for (std::size_t i = static_cast<std::size_t>(y0) * 800 * 4; i < static_cast<std::size_t>(y1 + 1) * 800 * 4; i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}

int differingPixels(const Pixels& a, const Pixels& b) { return differingPixels(a, b, 0, 599); }

class StageRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        if (!std::filesystem::exists(dataDir() + "/material/bg")) GTEST_SKIP() << "the data tree is not generated";
        previous = std::filesystem::current_path().string();
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
        behindPlayer1();
    }
    void TearDown() override
    {
        if (stage != nullptr) stage->release();
        stage.reset();
        if (!previous.empty()) static_cast<void>(chdir(previous.c_str()));
        RealGraphicsTest::TearDown();
    }

    // Player 1 stands at (0, 0, 20) facing 0 when the battle starts.
    void behindPlayer1() { camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f); }

    // The stage loaded, with its fog switched on the way the battle does.
    void build(int number)
    {
        if (stage != nullptr) stage->release();
        stage.reset(createStage(number));
        ASSERT_NE(stage, nullptr);
        const Fog& fog = FOGS[number];
        graphics->setRenderState(D3DRS_FOGCOLOR, colorArgb(0, fog.r, fog.g, fog.b));
        graphics->setRenderState(D3DRS_FOGSTART, floatBits(fog.start));
        graphics->setRenderState(D3DRS_FOGEND, floatBits(fog.end));
        graphics->setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        graphics->setRenderState(D3DRS_FOGENABLE, 1);
        ASSERT_EQ(stage->load(graphics.get(), camera.get()), 0);
    }
    // One battle view of the stage alone; its pixels, kept as `png` unless
    // that is empty.
    Pixels frame(const std::string& png)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, CLEAR_GREY, 1.0f, 0);
        graphics->setRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
        EXPECT_EQ(stage->draw(), 0);
        graphics->endScene();
        readBack();
        graphics->present(nullptr, nullptr, nullptr, nullptr);
        if (!png.empty()) {
            EXPECT_FALSE(savePngArtifact(png, 800, 600, pixels).empty());
        }
        return pixels;
    }
    // The same view without fog; the fog is switched on again after it.
    Pixels frameWithoutFog()
    {
        graphics->setRenderState(D3DRS_FOGENABLE, 0);
        const Pixels shown = frame("");
        graphics->setRenderState(D3DRS_FOGENABLE, 1);
        return shown;
    }
    // Mean colour of the rows y0..y1 of `shown`.
    static Mean mean(const Pixels& shown, int y0, int y1)
    {
        Mean m;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 800; x += 4) {
                const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
                m.r += shown[i];
                m.g += shown[i + 1];
                m.b += shown[i + 2];
                ++n;
            }
        m.r /= n;
        m.g /= n;
        m.b /= n;
        return m;
    }
    // Pixels of the last frame still showing the clear colour.
    int uncovered() const
    {
        int n = 0;
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 800; x += 2) {
                const Rgb c = at(x, y);
                if (c.r == 128 && c.g == 128 && c.b == 128) ++n;
            }
        return n;
    }

    std::unique_ptr<Stage> stage;
    std::string previous;
};

}  // namespace

TEST_F(StageRender, TheLibraryFillsTheViewInItsNearDarkFogAndDarkensDuringASpellCard)
{
    build(STAGE_LIBRARY);
    const Pixels light = frame("stage_library.png");
    EXPECT_EQ(uncovered(), 0);
    // A brown wooden floor.
    const Mean floor = mean(light, NEAR_TOP, NEAR_BOTTOM);
    EXPECT_GT(floor.r, floor.g + 20);
    EXPECT_GT(floor.g, floor.b + 20);
    // The fog darkens from the eye on, the far shelves most.
    const Pixels clear = frameWithoutFog();
    const double farFogged = mean(light, FAR_TOP, FAR_BOTTOM).brightness() / mean(clear, FAR_TOP, FAR_BOTTOM).brightness();
    const double nearFogged = floor.brightness() / mean(clear, NEAR_TOP, NEAR_BOTTOM).brightness();
    EXPECT_LT(farFogged, nearFogged - 0.1);
    EXPECT_LT(nearFogged, 1.0);

    ASSERT_EQ(stage->setDark(1), 0);
    const Pixels dark = frame("stage_library_dark.png");
    EXPECT_EQ(uncovered(), 0);
    EXPECT_LT(mean(dark, 0, 599).brightness(), mean(light, 0, 599).brightness() * 0.7);
    // Night blue in place of the wood's brown.
    const Mean darkFloor = mean(dark, NEAR_TOP, NEAR_BOTTOM);
    EXPECT_GT(darkFloor.b, darkFloor.r + 10);

    stage->setDark(0);
    EXPECT_EQ(differingPixels(frame(""), light), 0);
}

TEST_F(StageRender, EachOpenAirStageShowsItsSkyAboveItsGroundFoggedOnlyInTheDistance)
{
    struct Look {
        int stage;
        bool (*sky)(const Mean&);
        bool (*ground)(const Mean&);
    };
    const Look looks[] = {
        {STAGE_SUMMER, [](const Mean& m) { return m.b > 200 && m.b > m.r + 20; },
         [](const Mean& m) { return m.g > m.r + 30 && m.g > m.b + 30; }},
        {STAGE_AUTUMN, [](const Mean& m) { return m.r > 200 && m.r > m.g + 80; },
         [](const Mean& m) { return m.r > m.g && m.g > m.b && m.r < 150; }},
        {STAGE_WINTER, [](const Mean& m) { return m.brightness() > 200 && m.spread() < 25; },
         [](const Mean& m) { return m.brightness() > 200 && m.spread() < 25; }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(NAMES[look.stage]);
        build(look.stage);
        const std::string name = std::string("stage_") + NAMES[look.stage];
        const Pixels shown = frame(name + ".png");
        EXPECT_EQ(uncovered(), 0);
        EXPECT_TRUE(look.sky(mean(shown, 0, 40)));
        EXPECT_TRUE(look.ground(mean(shown, NEAR_TOP, NEAR_BOTTOM)));
        // The fog starts 100 units or more away: the horizon changes, the
        // ground in front of the fighter does not.
        const Pixels clear = frameWithoutFog();
        EXPECT_GT(differingPixels(shown, clear, FAR_TOP, FAR_BOTTOM), 10000);
        EXPECT_EQ(differingPixels(shown, clear, NEAR_TOP, NEAR_BOTTOM), 0);
        // No dark look out of doors.
        EXPECT_EQ(stage->setDark(1), -1);
        EXPECT_EQ(differingPixels(frame(name + "_dark.png"), shown), 0);
    }
}

TEST_F(StageRender, TheSummerCloudsTurnOverhead)
{
    build(STAGE_SUMMER);
    // The clouds float above the battle view: look up at them.
    camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 60.0f, 20.0f, 0.0f, 1.0f, 0.0f);
    const Pixels before = frame("stage_summer_clouds.png");
    for (int i = 0; i < 1000; ++i) stage->update();
    const Pixels turned = frame("stage_summer_clouds_turned.png");
    EXPECT_GT(differingPixels(before, turned), 5000);
}
