// The engine's own atan2 against the library's: the same conventions at zeros and axes, and a
// result within the last bit everywhere else (the two round differently now and then).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/vec2.h"

namespace {

using engine::Atan2;

TEST(Atan2, KeepsTheConventionsOfZerosAxesAndNan) {
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[][2] = {{0.0f, 1.0f},   {0.0f, -1.0f}, {-0.0f, -1.0f}, {-0.0f, 1.0f},
                              {1.0f, 0.0f},   {-1.0f, 0.0f}, {1.0f, -0.0f},  {0.0f, 0.0f},
                              {-0.0f, 0.0f},  {0.0f, -0.0f}, {-0.0f, -0.0f}, {1.0f, 1.0f},
                              {-1.0f, -1.0f}, {1.0f, inf},   {inf, 1.0f},    {inf, -inf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "atan2(" << c[0] << ", " << c[1] << ")");
        const float want = std::atan2(c[0], c[1]);
        const float got = Atan2(c[0], c[1]);
        EXPECT_EQ(got, want);
        EXPECT_EQ(std::signbit(got), std::signbit(want));
    }
    EXPECT_TRUE(std::isnan(Atan2(std::nanf(""), 1.0f)));
    EXPECT_TRUE(std::isnan(Atan2(1.0f, std::nanf(""))));
}

TEST(Atan2, IsWithinTheLastBitOfTheExactAngleAllRoundTheCircle) {
    // Directions all round the circle and lengths from tiny to large, near the axes and the
    // diagonals where the reduction switches.
    for (int i = 0; i < 20000; ++i) {
        const double turn = (i + 0.37) / 20000.0 * 2.0 * 3.14159265358979323846;
        for (double length : {1e-20, 3e-3, 1.0, 7.5, 4e15}) {
            const float y = float(std::sin(turn) * length), x = float(std::cos(turn) * length);
            const double exact = std::atan2(double(y), double(x));
            const float got = Atan2(y, x);
            const float ulp =
                std::nextafter(std::fabs(float(exact)), 1e9f) - std::fabs(float(exact));
            ASSERT_LE(std::fabs(double(got) - exact), 0.51 * ulp) << y << ", " << x;
        }
    }
}

}  // namespace
