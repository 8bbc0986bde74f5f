// Reset, chance, the map's geometry, a new colony, the counters and the status panels.
#include <gtest/gtest.h>

#include "fake_window.h"

namespace zarvel {
namespace {

TEST(Rnd, StaysInRange) {
    Fixture f;
    EXPECT_EQ(f.g().Rnd(0), 0);
    EXPECT_EQ(f.g().Rnd(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = f.g().Rnd(15);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 14);
    }
}

}  // namespace
}  // namespace zarvel
