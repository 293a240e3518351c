#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/fake/fake_host.h"

// The boxes are the bullet stock's, one per bullet it could not give.
inline void expectMissingBullets(const std::vector<plat::fake::RecordedMessageBox>& boxes, std::size_t missing)
{
    EXPECT_EQ(boxes.size(), missing);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, "BulletStock mem over");
        EXPECT_EQ(box.caption, "BulletStock::getBullet()");
    }
}
