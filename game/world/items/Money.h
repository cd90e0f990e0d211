#pragma once
// Sums of prices and coins: added in 64 bits and saturated to the 32-bit range they are stored in.
#include <cstdint>
#include <limits>

namespace game {

inline int32_t saturate32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int32_t addSaturated(int32_t a, int64_t b) {
    // b is at most a sum of 32-bit values, far from the 64-bit edges
    return saturate32(static_cast<int64_t>(a) + b);
}

}  // namespace game
