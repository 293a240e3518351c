// The spell card's pillar field: 130 pillars in ten rows, scattered by
// three random numbers each, and the card's timeline from the firing to
// the last pillar.
#include "characters/kesta/kesta_pillar_field_barrage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/kesta/kesta_pillar_bullet.h"
#include "kesta_pools.h"
#include "platform/crt/rand.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;
constexpr std::uint32_t SEED = 20240611;

// The run of random numbers the field is made from.
std::vector<int> randomRun(std::uint32_t seed, int n)
{
    plat::crt::srand(seed);
    std::vector<int> run;
    for (int i = 0; i < n; ++i) run.push_back(plat::crt::rand());
    return run;
}

class KestaPillarFieldTest : public BattleSoundsTest {
protected:
    // How far ahead and in which direction a pillar stands from the owner.
    struct Place {
        double ahead, direction;
    };
    Place placeOf(const Bullet& pillar, const PoseRecord& owner) const
    {
        const double dx = owner.x - pillar.status.x;
        const double dz = owner.z - pillar.status.z;
        return {std::hypot(dx, dz), std::atan2(dx, dz) / RADIANS};
    }
};

}  // namespace

// Pillar 13r + c takes the distance, direction and delay values 3(13r + c)
// to 3(13r + c) + 2 of the run; without scatter row 0 stands 7 units ahead
// and row 9 97 units ahead.
TEST_F(KestaPillarFieldTest, FillsItsTenRowsInOrderFromThreeRandomNumbersAPillar)
{
    const std::vector<int> run = randomRun(SEED, 391);
    KestaPools pools;
    pools.owner = {4, 0, -6, 30};
    auto field = pools.barrage<KestaPillarFieldBarrage>();
    plat::crt::srand(SEED);
    ASSERT_EQ(field->fire(0), 0);
    EXPECT_EQ(plat::crt::rand(), run[390]) << "exactly 390 numbers drawn";
    ASSERT_EQ(pools.listed(), 130u);
    double nearestRow = 1e9;
    double farthestRow = 0;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 13; ++column) {
            const int entry = 13 * row + column;
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            auto* pillar = static_cast<KestaPillarBullet*>(field->bullets[entry]);
            ASSERT_EQ(pools.live.slots[entry], pillar);
            const int scatter = run[3 * entry] % 6;
            const int turn = run[3 * entry + 1] % 6;
            const Place place = placeOf(*pillar, pools.owner);
            EXPECT_NEAR(place.ahead, 7 + 10 * row + scatter, 1e-4);
            EXPECT_NEAR(place.direction, 30 - 71 + 13 * column + turn, 1e-3);
            EXPECT_FLOAT_EQ(pillar->status.y, -7);
            EXPECT_FLOAT_EQ(pillar->riseSpeed, 0.05f);
            EXPECT_EQ(pillar->delay, run[3 * entry + 2] % 80 + 40);
            nearestRow = std::min(nearestRow, place.ahead - scatter);
            farthestRow = std::max(farthestRow, place.ahead - scatter);
        }
    }
    EXPECT_NEAR(nearestRow, 7, 1e-4);
    EXPECT_NEAR(farthestRow, 97, 1e-4);
}

// Pillars the pool cannot give are reported and left out, but their
// numbers are still drawn: the same run gives the same field.
TEST_F(KestaPillarFieldTest, AShortPoolStillDrawsEveryNumberAndPlacesTheFirstPillarsAlike)
{
    KestaPools full;
    auto whole = full.barrage<KestaPillarFieldBarrage>();
    plat::crt::srand(SEED);
    whole->fire(0);
    const int after = plat::crt::rand();

    KestaPools small({{64, 16, 48, 300}, {64, 16, 4, 4, 20}});
    auto part = small.barrage<KestaPillarFieldBarrage>();
    const std::size_t boxesBefore = messageBoxes().size();
    plat::crt::srand(SEED);
    EXPECT_EQ(part->fire(0), 0);
    EXPECT_EQ(plat::crt::rand(), after);
    EXPECT_EQ(messageBoxes().size() - boxesBefore, 110u);
    EXPECT_EQ(messageBoxes().back().text, "BulletStock mem over");
    EXPECT_EQ(small.listed(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(part->bullets[i]->status.x, whole->bullets[i]->status.x) << i;
        EXPECT_EQ(part->bullets[i]->status.z, whole->bullets[i]->status.z) << i;
        EXPECT_EQ(static_cast<KestaPillarBullet*>(part->bullets[i])->delay,
                  static_cast<KestaPillarBullet*>(whole->bullets[i])->delay);
    }
    EXPECT_EQ(part->bullets[20], nullptr);
}

// From the press: silent firing, the special sound at the 21st update, each
// pillar fading for its delay + 40 frames, rising through the ground and
// gone 422 rising frames later; the launcher waits its 60 frames.
TEST_F(KestaPillarFieldTest, TheCardsTimelineFromTheFiringToTheLastPillar)
{
    KestaPools pools;
    auto field = pools.barrage<KestaPillarFieldBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 60, field.get());
    plat::crt::srand(SEED);
    ASSERT_EQ(launcher.launch(), 0);
    std::vector<int> waits;
    for (std::uint32_t i = 0; i < field->count; ++i)
        waits.push_back(static_cast<KestaPillarBullet*>(field->bullets[i])->delay);
    const auto* first = static_cast<KestaPillarBullet*>(field->bullets[0]);
    const int firstRise = waits[0] + 1;

    std::vector<int> soundAt;
    int lastFrame = 0;
    for (int frame = 0; pools.listed() != 0 && frame < 2000; ++frame) {
        launcher.countDown();
        if (frame > 0 && frame < 59) {
            EXPECT_NE(launcher.launch(), 0) << frame;
        }
        pools.running.updateAll();
        pools.live.updateAll();
        for (int effect : played()) {
            EXPECT_EQ(effect, SE_SPECIAL);
            soundAt.push_back(frame);
        }
        if (frame + 1 < firstRise) {
            EXPECT_FLOAT_EQ(first->status.y, -7) << frame;
        } else if (frame + 1 == firstRise) {
            EXPECT_FLOAT_EQ(first->status.y, -6.95f);
        }
        lastFrame = frame;
    }
    EXPECT_EQ(soundAt, std::vector<int>{20});
    EXPECT_EQ(lastFrame + 1, *std::max_element(waits.begin(), waits.end()) + 422);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_PILLAR), 0u);
    EXPECT_EQ(pools.bulletsInUse(KESTA_BULLET_PILLAR), 0u);
}
