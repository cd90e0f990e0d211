/*
 * Mirrors the stored balance in a text label. Since update redraws it from the store, changes made
 * by other classes show up without a call to this one.
 */
#include "game/front_end/economy/UpDATEcOINS.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/common/PrefKeys.h"
#include "game/front_end/economy/Coins.h"

namespace game {

void UpDATEcOINS::start() {
    eng::PrefStore& prefs = world().prefs();
    // A balance already seeded, for instance by GameEconomyManager, is left as it is.
    if (!prefs.hasKey(prefs::kCoins)) prefs.setInt(prefs::kCoins, kCoinSeed);
    UpdateCoinUI();
}

void UpDATEcOINS::update() {
    UpdateCoinUI();
}

void UpDATEcOINS::UpdateCoinUI() {
    require(CASH, "CASH").setText(eng::formatInt(coinBalance(world().prefs())));
}

void UpDATEcOINS::AddCoins(int amount) {
    creditCoins(world().prefs(), amount);
    UpdateCoinUI();
}

void UpDATEcOINS::SpendCoins(int amount) {
    spendCoins(world().prefs(), amount);
    UpdateCoinUI();
}

}  // namespace game
