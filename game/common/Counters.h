#pragma once
// Counters and sums that are stored as 32-bit values: added in 64 bits and held to the 32-bit range.
#include <cstdint>
#include <limits>

namespace game {

// `amount` is a 32-bit value or a sum of them, far from the 64-bit edges.
inline int32_t addSaturated(int32_t value, int64_t amount) {
    int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace game
