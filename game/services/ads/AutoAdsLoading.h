#pragma once
// An interstitial every 65 s of scaled time, with a countdown label and a warning panel shown for the
// last three seconds. The countdown waits while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace game {

class AutoAdsLoading : public eng::Component {
public:
    static constexpr float kCycleSeconds = 65.0f;

    eng::Handle<eng::Object> adPanel;  // the warning panel
    eng::Handle<eng::Text> timerText;
    float timeRemaining = kCycleSeconds;

    void start() override;

    void StartTimer();
    // One step of the countdown, every second; by name.
    void UpdateTimer();
    void ShowPanelAndUpdateText();
    void ShowAdAndPanel();
    void LoadAd();
};

}  // namespace game
