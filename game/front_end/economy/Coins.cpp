/*
 * Reads and rewrites one stored integer and clamps the result. Nothing here calls save, so that is
 * left to callers.
 */
#include "game/front_end/economy/Coins.h"

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"

namespace game {

int32_t coinBalance(const eng::PrefStore& prefs) {
    return prefs.getInt(prefs::kCoins, 0);
}

void creditCoins(eng::PrefStore& prefs, int64_t amount) {
    prefs.setInt(prefs::kCoins, addSaturated(coinBalance(prefs), amount));
}

void spendCoins(eng::PrefStore& prefs, int64_t amount) {
    // A balance of 30 charged 50 gives -20 and is stored as 0; the caller gets no sign of the
    // shortfall.
    prefs.setInt(prefs::kCoins, std::max<int32_t>(addSaturated(coinBalance(prefs), -amount), 0));
}

}  // namespace game
