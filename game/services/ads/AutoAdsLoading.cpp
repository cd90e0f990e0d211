/*
 * Runs an endless countdown in one-second ticks: each tick lowers the remaining time and writes
 * the label, and the tick that finds it used up asks for an interstitial and starts the next
 * round.
 */
#include "game/services/ads/AutoAdsLoading.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/common/SceneObjects.h"
#include "game/services/ads/AdReach.h"

namespace game {

namespace {
constexpr float kWarningSeconds = 3.0f;
}  // namespace

void AutoAdsLoading::start() {
    hide(adPanel);
    StartTimer();
}

void AutoAdsLoading::StartTimer() {
    timeRemaining = kCycleSeconds;
    hide(adPanel);
    invokeRepeating("UpdateTimer", 0.0f, 1.0f);
}

void AutoAdsLoading::UpdateTimer() {
    // Starting from 65 with the first tick at delay 0, tick 62 leaves 3 and shows the panel, tick
    // 65 leaves 0, and tick 66, 65 s after the first, takes the path below.
    if (timeRemaining > 0.0f) {
        timeRemaining -= 1.0f;
        if (timeRemaining <= kWarningSeconds) ShowPanelAndUpdateText();
        require(timerText, "timerText").setText(eng::formatInt(static_cast<int>(std::ceil(timeRemaining))));
        return;
    }
    // Must come before LoadAd, which starts a new repeat; with the old one still running the time
    // would drop twice a second.
    cancelInvoke("UpdateTimer");
    ShowAdAndPanel();
    LoadAd();
}

void AutoAdsLoading::ShowPanelAndUpdateText() {
    show(adPanel);
}

void AutoAdsLoading::ShowAdAndPanel() {
    if (eng::Object* panel = adPanel.get(); panel && !panel->activeSelf()) panel->setActive(true);
}

void AutoAdsLoading::LoadAd() {
    askInterstitial(*this, "Inter on Object: ");
    hide(adPanel);
    StartTimer();
}

}  // namespace game
