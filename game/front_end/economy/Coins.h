#pragma once
// The coin balance "coins" in the preference store. Every credit goes through creditCoins (added in
// 64 bits, held to the 32-bit range); every charge through spendCoins (never below 0).
#include <cstdint>

namespace eng {
class PrefStore;
}

namespace game {

inline constexpr int32_t kCoinSeed = 50;

// The stored balance, 0 when missing.
int32_t coinBalance(const eng::PrefStore& prefs);
void creditCoins(eng::PrefStore& prefs, int64_t amount);
void spendCoins(eng::PrefStore& prefs, int64_t amount);

}  // namespace game
