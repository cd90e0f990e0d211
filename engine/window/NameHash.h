#pragma once
// A stable hash of a name (FNV-1a), for what the window derives from names: colours and pitches.
#include <cstdint>
#include <string_view>

namespace eng {

inline uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

}  // namespace eng
