// A short random game of every player action, checked whole after each one.
#include <gtest/gtest.h>

#include "soak.h"

namespace zarvel {
namespace {

TEST(Soak, TenThousandRandomActionsLeaveTheGameWhole) {
    for (uint32_t seed : {11u, 12u}) {
        RulesSoak soak(seed);
        for (int i = 0; i < 5000; ++i) {
            const std::string action = soak.step();
            const std::string broken = soak.failure();
            ASSERT_TRUE(broken.empty()) << "after action " << i << " (" << action << "), seed " << seed << ": " << broken;
        }
    }
}

}  // namespace
}  // namespace zarvel
