// SPDX-License-Identifier: GPL-3.0-or-later
// A short random game of every player action, checked whole after each one.
#include <gtest/gtest.h>

#include "soak.h"

namespace zarvel {
namespace {

TEST(Soak, TenThousandRandomActionsLeaveTheGameWhole) {
    for (uint32_t seed : {11u, 12u}) {
        RulesSoak soak(seed);
        EXPECT_EQ(soakFor(soak, 5000), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace zarvel
