// Counter arithmetic that cannot overflow: adds saturate at the int range and a change that would
// take a balance below zero is refused rather than clamped, so a spend is all or nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace parabola {

inline int SaturatingAdd(int value, int delta) {
    int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The new balance, or nullopt when a negative delta is more than the balance holds.
inline std::optional<int> ApplyToBalance(int balance, int delta) {
    if (delta < 0 && static_cast<int64_t>(balance) + delta < 0) return std::nullopt;
    return SaturatingAdd(balance, delta);
}

}  // namespace parabola
