// Her set-up with one allocation failing, at points spread over all of it:
// nothing later uses what was not made, the fighter that is left plays,
// and the release frees the rest (the sanitizer's leak check sees to that).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/common/character_fixture.h"
#include "characters/common/companion_block.h"
#include "characters/common/failing_allocation.h"
#include "characters/common/test_descriptors.h"
#include "characters/fiuna/fiuna_character.h"
#include "platform/crt/rand.h"

TEST_F(CharacterTest, FiunaWithAnAllocationFailingAnywhereInHerSetUpPlaysAndReleasesWhole)
{
    FiunaCharacter fiuna;
    std::uint64_t total = 0;
    {
        FailingAllocation counting;
        fiuna.setup(argsFor(0));
        total = counting.count();
    }
    fiuna.release();
    freeLists();
    ASSERT_GT(total, 20000u);

    std::vector<std::uint64_t> points;
    for (std::uint64_t n = 1; n < total; n *= 3) points.push_back(n);
    points.push_back(total / 2);
    points.push_back(total - 1);
    points.push_back(total);
    plat::crt::srand(2);
    for (std::uint64_t n : points) {
        SCOPED_TRACE(n);
        {
            FailingAllocation failing(n);
            fiuna.setup(argsFor(0));
            ASSERT_TRUE(failing.failed());
        }
        playSomeFrames(fiuna, drawList, bulletManagers[0], barragemanagers[0]);
        fiuna.release();
        EXPECT_TRUE(characterIsEmpty(fiuna, CompanionBlock()));
        freeLists();
    }
}
