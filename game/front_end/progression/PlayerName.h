#pragma once
// The player's name as the profile takes it in and the badge shows it: control characters (C0, DEL,
// C1) and bytes that are not UTF-8 are dropped, then the name is cut to kPlayerNameLimit code points.
// Labels show text as it is (no markup), so nothing else needs escaping.
#include <string>

namespace game {

inline constexpr int kPlayerNameLimit = 16;

std::string sanitizePlayerName(const std::string& name);

}  // namespace game
