/*
 * Checks how key times become poses and how the controller's two clocks move. An advance adds to
 * both the global time and the track position, turns the position into ticks, interpolates the
 * keys and writes the result into the matrix registered under the animation's name. The first
 * tests use a hand-built Player with one output matrix; the last two load a model from text and
 * look at its frames. Setting a position changes no matrix until the next advance, so tests follow
 * it with an advance, often of zero seconds.
 */
#include "platform/gfxx/animation_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfxx/animation_set.h"
#include "platform/gfxx/frame.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/model_math.h"
#include "support/loaded_model.h"
#include "support/model_fixtures.h"

using namespace plat::gfxx;

namespace {

// Sine and cosine of 45 degrees, the y and w of a quarter turn about y.
constexpr float HALF_SQRT2 = 0.70710678f;

Quaternion aboutY(float degrees)
{
    // A quaternion holds half the angle, so degrees are scaled by pi / 360 rather than pi / 180.
    // For 90 degrees, y and w both come to about 0.7071.
    const float half = degrees * 3.14159265f / 360.0f;
    return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

void expectMatrixNear(const Matrix& actual, const Matrix& expected)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-5f) << r << "," << c;
    }
}

// A controller playing one set of one animation "F" that drives `output`.
struct Player {
    // Key times are in ticks, and dividing by ticksPerSecond gives seconds. An empty list leaves
    // that part of the pose neutral. The output name must match the animation's name, or nothing
    // would drive `output`. The controller keeps the address of `output`, and the destructor
    // releases both objects, so a Player must stay where it was built and not be copied.
    Player(double ticksPerSecond, const std::vector<KeyVector3>& scale, const std::vector<KeyQuaternion>& rotation,
           const std::vector<KeyVector3>& translation)
    {
        createKeyframedAnimationSet("Set", ticksPerSecond, &set);
        set->registerAnimationSRTKeys("F", static_cast<std::uint32_t>(scale.size()),
                                      static_cast<std::uint32_t>(rotation.size()),
                                      static_cast<std::uint32_t>(translation.size()), scale.data(), rotation.data(),
                                      translation.data(), nullptr);
        createAnimationController(&controller);
        controller->registerAnimationSet(set);
        controller->setTrackAnimationSet(0, set);
        controller->registerAnimationOutput("F", &output);
    }
    ~Player()
    {
        controller->release();
        set->release();
    }
    double position() const
    {
        TrackDesc desc;
        controller->getTrackDesc(0, &desc);
        return desc.Position;
    }

    AnimationSet* set = nullptr;
    AnimationController* controller = nullptr;
    Matrix output = Matrix::identity();
};

// Translation x equals the tick: the pose shows the time it was taken at.
Player clock(double ticksPerSecond, double lastTick)
{
    // With 100 ticks per second, a position of 0.25 s gives x = 25. The returned temporary is
    // built directly in the caller's variable, so the registered address of `output` stays good.
    return Player(ticksPerSecond, {}, {}, {{0.0, {0, 0, 0}}, {lastTick, {static_cast<float>(lastTick), 0, 0}}});
}

}  // namespace

TEST(AnimationController, InterpolatesPositionAndScaleLinearlyAndRotationSpherically)
{
    // At 0.6 s the tick is 60: scale x is 1 + 2 * 0.6 = 2.2, the angle is 54 degrees, and
    // translation x is 8 * (60 - 20) / 80 = 4, since its keys start at tick 20.
    Player player(100.0, {{0, {1, 1, 1}}, {100, {3, 1, 1}}}, {{0, Quaternion{}}, {100, aboutY(90)}},
                  {{20, {0, 0, 0}}, {100, {8, 0, 0}}});
    struct Case {
        double seconds;
        Vector3 scale;
        float degrees;
        Vector3 translation;
    };
    const Case cases[] = {
        {0.0, {1, 1, 1}, 0, {0, 0, 0}},
        {0.1, {1.2f, 1, 1}, 9, {0, 0, 0}},  // before the first translation key: it holds
        {0.6, {2.2f, 1, 1}, 54, {4, 0, 0}},
        {0.99, {2.98f, 1, 1}, 89.1f, {7.9f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        player.controller->setTrackPosition(0, c.seconds);
        player.controller->advanceTime(0.0, nullptr);
        expectMatrixNear(player.output, transformationMatrix(c.scale, aboutY(c.degrees), c.translation));
    }
}

TEST(AnimationController, RotationTakesTheShorterWayRoundWhateverTheKeysSign)
{
    const Quaternion q = aboutY(90);
    // A quaternion and its negative are the same rotation, but their dot products with the first
    // key differ in sign. Without turning the sign round, the midpoint would be 135 degrees the
    // other way instead of 45.
    Player player(1.0, {}, {{0, Quaternion{}}, {2, {-q.x, -q.y, -q.z, -q.w}}}, {});
    player.controller->advanceTime(1.0, nullptr);
    const Quaternion half = aboutY(45);
    Matrix expected;
    expectMatrixNear(player.output, *matrixRotationQuaternion(&expected, &half));
}

TEST(AnimationController, GlobalTimeAndTrackPositionMoveAsTheTimeOperationsSay)
{
    Player player = clock(100.0, 100.0);  // period 1 s
    EXPECT_DOUBLE_EQ(player.set->getPeriod(), 1.0);
    EXPECT_EQ(player.controller->getTime(), 0.0);

    player.controller->advanceTime(0.25, nullptr);
    EXPECT_DOUBLE_EQ(player.controller->getTime(), 0.25);
    EXPECT_DOUBLE_EQ(player.position(), 0.25);
    EXPECT_NEAR(player.output.m[3][0], 25.0f, 1e-4f);

    player.controller->resetTime();  // the track stays
    EXPECT_EQ(player.controller->getTime(), 0.0);
    EXPECT_DOUBLE_EQ(player.position(), 0.25);

    player.controller->setTrackPosition(0, 0.8);  // no pose until the next advance
    EXPECT_DOUBLE_EQ(player.position(), 0.8);
    EXPECT_EQ(player.controller->getTime(), 0.0);
    EXPECT_NEAR(player.output.m[3][0], 25.0f, 1e-4f);
    player.controller->advanceTime(0.0, nullptr);
    EXPECT_NEAR(player.output.m[3][0], 80.0f, 1e-4f);

    // The position goes from 0.8 to 1.25 and plays as 0.25, which is tick 25. The global time was
    // reset earlier, so it reads 0.45 and does not wrap.
    player.controller->advanceTime(0.45, nullptr);  // 1.25: wraps at the period
    EXPECT_DOUBLE_EQ(player.controller->getTime(), 0.45);
    EXPECT_NEAR(player.output.m[3][0], 25.0f, 1e-3f);

    TrackDesc desc;
    ASSERT_EQ(player.controller->getTrackDesc(0, &desc), plat::OK);
    EXPECT_EQ(desc.Speed, 1.0f);
    EXPECT_EQ(desc.Weight, 1.0f);
    EXPECT_TRUE(desc.Enable);
    // Track 0 is the only one here, so index 1 is refused for reading and for writing.
    EXPECT_EQ(player.controller->getTrackDesc(1, &desc), plat::INVALID_CALL);
    EXPECT_EQ(player.controller->setTrackPosition(1, 0.0), plat::INVALID_CALL);
}

TEST(AnimationController, RestartingLikeTheClipRuleShowsStartPlusOneUnitAndLoops)
{
    // The model restarts a clip with setTrackPosition(0, 0), resetTime and
    // advanceTime(start), then advances one 0.008 s unit per drawn frame and
    // restarts once the time reaches the clip's end.
    Player player = clock(125.0, 150.0);
    // Position and time must both be zero before the advance, so that it carries them to `start`
    // together. Leaving either out would keep an offset between the pose and the clock that ends
    // the clip.
    auto restart = [&](double start) {
        player.controller->setTrackPosition(0, 0.0);
        player.controller->resetTime();
        player.controller->advanceTime(start, nullptr);
    };
    auto draw = [&](double start, double end) {
        // The end is tested before advancing, so the draw that reaches it still shows its pose and
        // the next one restarts. The set lasts 150 / 125 = 1.2 s, so a clip ending at 0.8 never
        // meets the wrap.
        if (player.controller->getTime() >= end) restart(start);
        player.controller->advanceTime(0.008, nullptr);
    };

    restart(0.0);
    draw(0.0, 0.8);
    EXPECT_NEAR(player.controller->getTime(), 0.008, 1e-12);
    EXPECT_NEAR(player.output.m[3][0], 1.0f, 1e-4f);  // tick 1
    int draws = 1;
    while (player.controller->getTime() < 0.8) {
        draw(0.0, 0.8);
        ++draws;
    }
    // Adding 0.008 over and over gathers rounding error, so the loop may stop one draw late. The
    // tolerance of one tick allows for that.
    EXPECT_NEAR(player.output.m[3][0], 100.0f, 1.0f);
    draw(0.0, 0.8);
    EXPECT_NEAR(player.controller->getTime(), 0.008, 1e-12);
    EXPECT_NEAR(player.output.m[3][0], 1.0f, 1e-4f);

    // A clip that starts later: global time and track position agree after the restart.
    restart(0.328);
    // 0.328 s is tick 41, and one more unit gives 0.336 s, tick 42.
    draw(0.328, 0.8);
    EXPECT_NEAR(player.controller->getTime(), 0.336, 1e-12);
    EXPECT_NEAR(player.position(), 0.336, 1e-12);
    EXPECT_NEAR(player.output.m[3][0], 42.0f, 1e-3f);
    EXPECT_GE(draws, 100);
}

TEST(AnimationController, TheLoadedControllerDrivesTheFramesByName)
{
    xtest::LoadedModel loaded;
    ASSERT_EQ(loaded.load(xtest::standardModel()), plat::OK);
    ASSERT_NE(loaded.controller, nullptr);
    Frame* hips = frameFind(loaded.root, "Hips");
    Frame* spine = frameFind(loaded.root, "Spine");
    ASSERT_NE(hips, nullptr);
    ASSERT_NE(spine, nullptr);

    ASSERT_EQ(loaded.controller->getNumAnimationSets(), 1u);
    AnimationSet* set = nullptr;
    ASSERT_EQ(loaded.controller->getAnimationSet(0, &set), plat::OK);
    EXPECT_STREQ(set->getName(), "Idle");
    EXPECT_DOUBLE_EQ(set->getPeriod(), 20.0 / 125.0);
    // getAnimationSet hands out a reference that the caller must give back.
    set->release();

    // Until the first advance the frames keep the file's matrices.
    EXPECT_FLOAT_EQ(hips->TransformationMatrix.m[3][1], 1.0f);
    loaded.controller->advanceTime(0.04, nullptr);  // tick 5
    EXPECT_NEAR(hips->TransformationMatrix.m[3][1], 1.5f, 1e-5f);
    // Spine has rotation keys only: it keeps its own place.
    expectMatrixNear(spine->TransformationMatrix, transformationMatrix({1, 1, 1}, slerp(Quaternion{}, {0, HALF_SQRT2, 0, HALF_SQRT2}, 0.25f), {0, 0.5f, 0}));
    // The root's matrix stays put: the movement of the hips is written to their own frame only.
    EXPECT_FLOAT_EQ(loaded.root->TransformationMatrix.m[3][1], 0.0f);
}

TEST(AnimationController, MatrixKeysDefaultTicksAndTheFirstOfSeveralSets)
{
    // A quarter turn about y, with a lift of 4 in the last row.
    const std::string quarter = "0.0,0.0,-1.0,0.0, 0.0,1.0,0.0,0.0, 1.0,0.0,0.0,0.0, 0.0,4.0,0.0,1.0;;";
    // The first set moves Arm with matrix keys at ticks 0 and 4800 and also names a frame that
    // doesn't exist, which must not stop the load. The second would scale Arm by 9, so it would
    // show at once if it were played.
    const std::string file = std::string(xtest::TEXT_HEADER) +
                             "Frame Arm { FrameTransformMatrix { " + xtest::translation(0, 0, 0) + " } }\n"
                             "AnimationSet First { Animation { {Arm} AnimationKey { 4; 2; 0;16;" +
                             xtest::translation(0, 0, 0) + ";, 4800;16;" + quarter + ";; } }\n"
                             " Animation { {Nowhere} AnimationKey { 2; 1; 0;3;1.0,1.0,1.0;;; } } }\n"
                             "AnimationSet Second { Animation { {Arm} AnimationKey { 2; 1; 0;3;9.0,9.0,9.0;;; } } }\n";
    xtest::LoadedModel loaded;
    ASSERT_EQ(loaded.load(file), plat::OK);
    ASSERT_EQ(loaded.controller->getNumAnimationSets(), 2u);
    AnimationSet* track = nullptr;
    loaded.controller->getTrackAnimationSet(0, &track);
    ASSERT_NE(track, nullptr);
    EXPECT_STREQ(track->getName(), "First");
    EXPECT_DOUBLE_EQ(track->getSourceTicksPerSecond(), 4800.0);  // the file gives none
    EXPECT_DOUBLE_EQ(track->getPeriod(), 1.0);
    track->release();

    // Tick 2400 of 4800. The expected pose is a true 45 degree turn at full scale, which averaging
    // the two matrices element by element would not give, so the keys must be blended as scale,
    // rotation and translation.
    loaded.controller->advanceTime(0.5, nullptr);
    // Halfway between identity and a quarter turn about y with a lift of 4.
    expectMatrixNear(loaded.root->TransformationMatrix, transformationMatrix({1, 1, 1}, aboutY(45), {0, 2, 0}));
}
