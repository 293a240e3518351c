/*
 * Plans failures by call name and checks that each resultFor call counts as one use of that name,
 * failing on all uses, the first or a chosen one until the plan is cleared.
 */
#include "platform/fake/fault_plan.h"

#include <gtest/gtest.h>

using plat::fake::FaultPlan;

TEST(FaultPlan, AlwaysOnceAndNthUse)
{
    FaultPlan plan;
    plan.failAlways("A", plat::INVALID_CALL);
    plan.failOnce("B");
    plan.failOnUse("C", 3, plat::OUT_OF_MEMORY);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(plan.resultFor("A"), plat::INVALID_CALL);
    // Without a result of its own, a planned fault gives plat::FAIL.
    EXPECT_EQ(plan.resultFor("B"), plat::FAIL);
    EXPECT_EQ(plan.resultFor("B"), plat::OK);
    EXPECT_EQ(plan.resultFor("C"), plat::OK);
    EXPECT_EQ(plan.resultFor("C"), plat::OK);
    EXPECT_EQ(plan.resultFor("C"), plat::OUT_OF_MEMORY);
    EXPECT_EQ(plan.resultFor("C"), plat::OK);
    EXPECT_EQ(plan.resultFor("unplanned"), plat::OK);

    plan.clear("A");
    EXPECT_EQ(plan.resultFor("A"), plat::OK);
}
