#pragma once
// Seeds "coins" and "gems" when created and offers get, add and spend of the balance, each saved.
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class GameEconomyManager : public eng::Component {
public:
    int32_t defaultCoins = 50;
    int32_t defaultGems = 10;

    void awake() override;

    void InitializeEconomy();
    int GetCoins();
    void AddCoins(int amount);
    void SpendCoins(int amount);
};

}  // namespace game
