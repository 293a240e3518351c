// Thunders: twelve bolts turned their own ways around the hit point,
// growing by 1.5 per update for ten updates.
#include "battle/effects/thunder_effect.h"

#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "effect_fixture.h"

namespace {

// Checks a thunder's growth and the placing of its twelve bolts against a table of turns and
// offsets. Updates change only the counter, scale and active flag tested here, while a draw turns
// and places the quads, so the second test must draw before it reads them.
struct Bolt {
    float rotX, rotY, rotZ, dx, dy, dz;
};

// Angles are in degrees, offsets in world units from the hit point. Four bolts point up, down,
// left and right, and eight go to the corners of a cube. The order matters, as row k is compared
// with quad k.
constexpr Bolt EXPECTED[THUNDER_BOLT_COUNT] = {
    {0, 0, 0, 0, 0.5f, 0},         {-135, -45, 0, 0.5f, -0.5f, 0.5f},  {180, 0, 0, 0, -0.5f, 0},
    {135, 45, 0, 0.5f, -0.5f, -0.5f}, {0, 0, 90, -0.5f, 0, 0},         {0, 0, -90, 0.5f, 0, 0},
    {-45, 45, 0, -0.5f, 0.5f, -0.5f}, {45, -45, 0, -0.5f, 0.5f, 0.5f}, {45, 45, 0, 0.5f, 0.5f, 0.5f},
    {-45, -45, 0, 0.5f, 0.5f, -0.5f}, {135, -45, 0, -0.5f, -0.5f, -0.5f}, {-135, 45, 0, -0.5f, -0.5f, 0.5f},
};

class ThunderEffectTest : public EffectTest {
protected:
    ThunderEffectTest() { bindQuads(thunder, quads, THUNDER_BOLT_COUNT); }
    ThunderEffect thunder;
    BillboardQuad quads[THUNDER_BOLT_COUNT];
};

}  // namespace

TEST_F(ThunderEffectTest, GrowsByOneAndAHalfPerUpdateAndEndsAtItsEleventhUpdate)
{
    EXPECT_EQ(thunder.start(1, 2, 3), 0);
    EXPECT_EQ(thunder.active, 1);
    EXPECT_EQ(thunder.scale, 0.0f);
    for (std::uint32_t n = 1; n <= THUNDER_LIFETIME; ++n) {
        thunder.update();
        EXPECT_EQ(thunder.counter, n);
        EXPECT_EQ(thunder.scale, 1.5f * static_cast<float>(n));
        EXPECT_EQ(thunder.active, 1);
    }
    thunder.update();
    EXPECT_EQ(thunder.active, 0);
    EXPECT_EQ(thunder.scale, 15.0f);
}

TEST_F(ThunderEffectTest, EveryDrawTurnsEachBoltAfreshAndPlacesItAroundTheHitPoint)
{
    thunder.start(1, 2, 3);
    thunder.update();
    thunder.update();
    // Drawn twice: the turns do not pile up from one frame to the next.
    for (int frame = 0; frame < 2; ++frame) {
        drawList.clear();
        EXPECT_EQ(thunder.draw(), 0);
        ASSERT_EQ(drawList.count(), THUNDER_BOLT_COUNT);
        for (int k = 0; k < THUNDER_BOLT_COUNT; ++k) {
            const Bolt& b = EXPECTED[k];
            // A new object for each bolt starts unturned. The turns go X, Y, then Z, and another
            // order would give a different matrix for bolts turned about two axes.
            Object3D reference;
            reference.rotateX(b.rotX, 1.0f);
            reference.rotateY(b.rotY, 1.0f);
            reference.rotateZ(b.rotZ, 1.0f);
            plat::gfx::Matrix want, got;
            reference.getRotationMatrix(&want);
            quads[k].getRotationMatrix(&got);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(got.m[r][c], want.m[r][c], 1e-5f) << "bolt " << k;
            // The offsets do not grow with the scale: bolt 1 sits at (1.5, 1.5, 3.5) even at scale
            // 3.
            EXPECT_EQ(quads[k].position, (plat::gfx::Vector3{1 + b.dx, 2 + b.dy, 3 + b.dz})) << "bolt " << k;
            EXPECT_FLOAT_EQ(quads[k].scale.m[1][1], 3.0f);
        }
    }
}
