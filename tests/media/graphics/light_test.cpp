/*
 * Checks which device calls a Light makes and in what order, by reading the fake host's call log.
 * A test sets values on a light, calls apply() and compares the result of sent(), which also
 * empties the log, so that a comparison covers just the calls since the one before. The memory of
 * what was last sent is shared between instances: a second light with equal values does not send
 * them again, while making or destroying another light brings them back.
 */
#include "media/graphics/light.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_graphics.h"

using plat::gfx::ColorValue;
using plat::gfx::D3DLIGHT_DIRECTIONAL;

namespace {

class LightTest : public FakeGraphicsTest {
protected:
    // The names of what was sent since the last call, with SetRenderState
    // and LightEnable given their state and value.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const auto& c : host.log().calls()) {
            std::string s = c.name;
            if (c.name == "SetRenderState" || c.name == "LightEnable")
                s += " " + std::to_string(intArg(c, 0)) + "=" + std::to_string(intArg(c, 1));
            out.push_back(s);
        }
        host.log().clear();
        return out;
    }

    // init() sends the two off switches itself, so the log is emptied before returning; a test's
    // first sent() then holds nothing from the set-up.
    Light make()
    {
        Light light;
        light.init(device());
        light.setAll(0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFFFFFFFF);
        host.log().clear();
        return light;
    }
};

const std::string LIGHTING_ON = "SetRenderState 137=1";
const std::string LIGHTING_OFF = "SetRenderState 137=0";
const std::string LIGHT_ON = "LightEnable 0=1";
const std::string LIGHT_OFF = "LightEnable 0=0";
// The unsigned suffix matters: the value has to print as 4294967295 to match the text built by
// sent().
const std::string AMBIENT_WHITE = "SetRenderState 139=" + std::to_string(0xFFFFFFFFu);

}  // namespace

TEST_F(LightTest, InitSwitchesLightAndLightingOffAtOnce)
{
    Light light;
    // A null device is refused before anything goes to the log.
    EXPECT_EQ(light.init(nullptr), -1);
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_EQ(light.init(device()), 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHT_OFF, LIGHTING_OFF}));
}

TEST_F(LightTest, TheSwitchesAlwaysGoTheLightAndAmbientOnlyWhenTheyChange)
{
    Light light = make();
    light.apply();
    // The first apply() after make() has nothing remembered to compare with, so the light and the
    // ambient both follow the switches.
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_ON, "SetLight", AMBIENT_WHITE}));
    light.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_ON}));

    light.setAmbient(0x00000000);
    light.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_ON, "SetRenderState 139=0"}));

    // With lighting off the new ambient is held back, although it differs from the 0 sent last;
    // the light switch still goes.
    light.setLightingEnabled(0);
    light.setAmbient(0x12345678);
    light.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_OFF, LIGHT_ON}));
}

TEST_F(LightTest, WithLightZeroOffTheLightIsNeverSent)
{
    Light light = make();
    // Light 0 being off holds back its record but not the ambient, which belongs to lighting as a
    // whole.
    light.setLightEnabled(0);
    light.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_OFF, AMBIENT_WHITE}));
    light.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_OFF}));
}

TEST_F(LightTest, TheRecordIsComparedFieldByField)
{
    // Both lights are made before the first apply(), because making the second one later would
    // wipe the memory this test depends on.
    Light first = make();
    Light same = make();  // also forgets what was sent
    first.apply();
    sent();
    same.apply();
    EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_ON}));

    // One differing field is enough to send the record again.
    same.light.range = 10.0f;
    same.apply();
    const auto lights = calls("SetLight");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(intArg(lights[0], 0), 0);
    EXPECT_EQ(intArg(lights[0], 1), D3DLIGHT_DIRECTIONAL);
    // Index 0 is the light number and 1 the type; the colours take 2 to 13 and the vectors 14 to
    // 19, which puts the range at 20.
    EXPECT_DOUBLE_EQ(floatArg(lights[0], 20), 10.0);  // after type, 3 colours and 2 vectors
    EXPECT_EQ(device()->state().light0, same.light);
}

TEST_F(LightTest, DestroyingOrMakingAnyLightForgetsWhatWasSent)
{
    Light light = make();
    const std::function<void()> forgetters[] = {
        [] { Light temporary; },
        [this] {
            Light other;
            other.init(device());
        },
        [] {
            Light other;
            other.reset();
        },
    };
    for (const auto& forget : forgetters) {
        // Applying first fills the memory, whatever state the previous round left. The sent()
        // after forget() then drops the forgetter's own calls, such as the switches from init().
        light.apply();
        sent();
        forget();
        sent();
        light.apply();
        EXPECT_EQ(sent(), (std::vector<std::string>{LIGHTING_ON, LIGHT_ON, "SetLight", AMBIENT_WHITE}));
    }
}

TEST_F(LightTest, RecordAndSetters)
{
    Light light;
    EXPECT_EQ(light.lightingEnabled, 1);
    EXPECT_EQ(light.lightEnabled, 1);
    EXPECT_EQ(light.ambient, 0u);
    // The default diffuse is white with alpha 0, not 1.
    plat::gfx::Light expected;
    expected.type = D3DLIGHT_DIRECTIONAL;
    expected.diffuse = ColorValue{1.0f, 1.0f, 1.0f, 0.0f};
    EXPECT_EQ(light.light, expected);

    // setAll() takes no alpha, so the 0.5 put here has to survive it. The direction is stored at
    // unit length: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    light.light.diffuse.a = 0.5f;
    EXPECT_EQ(light.setAll(0.0f, 3.0f, 4.0f, 0.25f, 0.5f, 0.75f, 0xEEEEEEEE), 0);
    EXPECT_FLOAT_EQ(light.light.direction.x, 0.0f);
    EXPECT_FLOAT_EQ(light.light.direction.y, 0.6f);
    EXPECT_FLOAT_EQ(light.light.direction.z, 0.8f);
    EXPECT_EQ(light.light.diffuse, (ColorValue{0.25f, 0.5f, 0.75f, 0.5f}));
    EXPECT_EQ(light.ambient, 0xEEEEEEEEu);
}

TEST_F(LightTest, WithoutADeviceNothingIsSent)
{
    Light light;
    // Applying without a device counts as success, unlike init(nullptr).
    EXPECT_EQ(light.apply(), 0);
    EXPECT_EQ(sent(), std::vector<std::string>{});
}
