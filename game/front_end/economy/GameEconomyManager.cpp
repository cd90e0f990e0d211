/*
 * Fills in missing balances on awake, then passes coin changes to the shared functions in Coins.h
 * and saves after each one.
 */
#include "game/front_end/economy/GameEconomyManager.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/PrefKeys.h"
#include "game/front_end/economy/Coins.h"

namespace game {

void GameEconomyManager::awake() {
    InitializeEconomy();
}

void GameEconomyManager::InitializeEconomy() {
    eng::PrefStore& prefs = world().prefs();
    // The test is for the key, not the amount, so a player who has spent down to 0 is not given
    // the default again.
    if (!prefs.hasKey(prefs::kCoins)) prefs.setInt(prefs::kCoins, defaultCoins);
    if (!prefs.hasKey(prefs::kGems)) prefs.setInt(prefs::kGems, defaultGems);
    prefs.save();
}

int GameEconomyManager::GetCoins() {
    return coinBalance(world().prefs());
}

void GameEconomyManager::AddCoins(int amount) {
    creditCoins(world().prefs(), amount);
    world().prefs().save();
}

void GameEconomyManager::SpendCoins(int amount) {
    spendCoins(world().prefs(), amount);
    world().prefs().save();
}

}  // namespace game
