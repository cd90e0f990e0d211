#pragma once
// The menu's seven-day reward ladder: one day can be claimed every 24 hours (UTC, on the injected
// wall clock), days 1 and 2 pay coins, and a rewarded video pays a bonus whenever no claim is due.
// The progress is kept in "CurrentRewardDay" and "LastClaimTime" (the next claim's earliest time).
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

namespace game {

class DailyReward : public eng::Component {
public:
    static constexpr const char* CurrentDayKey = "CurrentRewardDay";
    static constexpr const char* LastClaimTimeKey = "LastClaimTime";
    static constexpr int kDays = 7;
    static constexpr int kAdBonus = 500;
    // The smallest time: nothing stored, the first claim is due at once.
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::min();

    eng::Handle<eng::Object> dalyrewardPanel;
    eng::Handle<eng::Object> CoinsEffects;
    eng::Handle<eng::Button> claimButton;
    eng::Handle<eng::Button> watchAdButton;
    eng::Handle<eng::Text> timerText;
    std::vector<eng::Handle<eng::Button>> dayButtons;

    int currentDay = 0;                // days claimed so far, 0 to 7
    int64_t nextClaimTimeUs = kNever;  // UTC, microseconds since the epoch

    void start() override;
    void update() override;

    void ClaimReward();
    void double_reward_Ad();
    void doublexreward();
    void cross_btn_click();
    void offpanel();

    void LoadProgress();
    void SaveProgress();
    void UpdateUI();
    void SetDayButtonsInteractable(int activeIndex);

    // The coins a claim adds, by the number of days claimed before it.
    static int dayReward(int claimedBefore);
    // "Next reward in: HH:MM:SS" with the total hours of a positive wait.
    static std::string waitText(int64_t remainingUs);

private:
    int64_t nowUs() const;
    bool allClaimed() const;
    void setDayButton(int index, bool current);
    void click();
};

}  // namespace game
