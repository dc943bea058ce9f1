/*
 * Checks that two generators with one seed agree through mixed integer and float draws, and that
 * the draws keep their bounds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndDrawBounds) {
    Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 3);  // integer draws exclude the upper end
        sawLow |= x == 0;
        float f = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty integer range gives its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
