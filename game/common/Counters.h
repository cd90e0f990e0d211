#pragma once
// Counters that only add: the sum is taken in 64 bits and held to the 32-bit range.
#include <cstdint>
#include <limits>

namespace game {

inline int addSaturated(int a, int b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(sum);
}

}  // namespace game
