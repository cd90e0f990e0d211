#include "game/front_end/progression/WheelManager.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/common/Counters.h"
#include "game/common/SceneObjects.h"

namespace game {

int WheelManager::prize(int slot) {
    switch (slot) {
        case 1:
        case 3:
        case 4:
        case 6:
            return 100;
        case 2:
            return 500;
        case 5:
        case 7:
            return 200;
        case 8:
            return 300;
        default:
            return 0;
    }
}

void WheelManager::start() {
    money = world().prefs().getInt(kMoneyKey, kSpinCost);
    showMoney();
    wheel.go = &object();
    eng::Handle<WheelManager> self(this);
    wheel.AddCallback([self](int slot) {
        if (WheelManager* manager = self.get()) manager->onPrize(slot);
    });
}

void WheelManager::showMoney() {
    require(text, "text").setText(eng::formatInt(money));
}

void WheelManager::Spin() {
    if (money < kSpinCost) {
        show(go);
        return;
    }
    money -= kSpinCost;
    world().prefs().setInt(kMoneyKey, money);
    ++runs_;
    startRoutine(wheel.StartNewRun());
    showMoney();
}

void WheelManager::onPrize(int slot) {
    if (runs_ > 0) --runs_;
    const int amount = prize(slot);
    if (amount > 0) {
        money = addSaturated(money, amount);
        world().prefs().setInt(kMoneyKey, money);
        show(win);
        require(winT, "winT").setText(eng::formatInt(amount));
    }
    showMoney();
}

// Deactivation stops the runs for good: their spins are given back.
void WheelManager::onDisable() {
    if (runs_ == 0) return;
    money = addSaturated(money, runs_ * kSpinCost);
    runs_ = 0;
    world().prefs().setInt(kMoneyKey, money);
    if (eng::Text* label = text.get()) label->setText(eng::formatInt(money));
}

void WheelManager::ok() {
    hide(go);
}

void WheelManager::OkWin() {
    hide(win);
}

}  // namespace game
