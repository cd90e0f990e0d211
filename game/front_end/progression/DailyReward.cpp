/*
 * Runs the reward ladder from two stored values: currentDay, which selects the next reward, and
 * nextClaimTimeUs, which says when it is due. After start has loaded them, update redraws the
 * timer and buttons from them each frame. ClaimReward pays, advances both and saves; the video
 * bonus pays coins without touching either.
 */
#include "game/front_end/progression/DailyReward.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Analytics.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/economy/Coins.h"
#include "game/front_end/progression/ClaimTime.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

namespace {
constexpr const char* kClaimEvent = "daily_reward_calim_btn_click";
constexpr int64_t kDayUs = 24LL * 3600 * eng::kMicros;
constexpr float kCloseDelay = 2.3f;
constexpr float kCrossDelay = 0.1f;
const glm::vec4 kCurrentColour{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kOtherColour{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

int DailyReward::dayReward(int claimedBefore) {
    if (claimedBefore == 0) return 500;
    if (claimedBefore == 1) return 1000;
    return 0;
}

// The hours are not wrapped at 24: 90061 seconds give 25:01:01. Fractions are cut, so the last
// second of a wait shows 00:00:00.
std::string DailyReward::waitText(int64_t remainingUs) {
    const int64_t seconds = remainingUs / eng::kMicros;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Next reward in: %02lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return buf;
}

int64_t DailyReward::nowUs() const {
    return world().wallClock().utcNowUs(world().time().realUs);
}

// Counts against the wired buttons, whereas ClaimReward checks kDays, so dayButtons must hold
// seven entries for the two to agree. An empty list counts as all claimed.
bool DailyReward::allClaimed() const {
    return currentDay >= static_cast<int>(dayButtons.size());
}

void DailyReward::click() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

void DailyReward::start() {
    // Must come before UpdateUI, which reads the day and the due time.
    LoadProgress();
    require(claimButton, "claimButton").addListener([this] { ClaimReward(); });
    require(watchAdButton, "watchAdButton").addListener([this] { double_reward_Ad(); });
    UpdateUI();
}

void DailyReward::LoadProgress() {
    eng::PrefStore& prefs = world().prefs();
    // a stored day outside the ladder reads as its nearest end; the stored value is left as it is
    currentDay = std::clamp(prefs.getInt(CurrentDayKey, 0), 0, kDays);
    const std::string stored = prefs.getString(LastClaimTimeKey, "");
    // Set before the text is read, so missing or unreadable text leaves the claim due now.
    nextClaimTimeUs = kNever;
    if (stored.empty()) return;
    int64_t parsed = 0;
    if (parseClaimTime(stored, world().platform().locale(), parsed))
        nextClaimTimeUs = parsed;
    else
        world().log().warning("DailyReward: unreadable " + std::string(LastClaimTimeKey) + " \"" + stored +
                              "\"; the next claim is due now");
}

// Called after a claim, when nextClaimTimeUs holds a real time and not kNever.
void DailyReward::SaveProgress() {
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt(CurrentDayKey, currentDay);
    prefs.setString(LastClaimTimeKey, formatClaimTime(nextClaimTimeUs));
    prefs.save();
}

void DailyReward::UpdateUI() {
    require(claimButton, "claimButton").interactable = nowUs() >= nextClaimTimeUs && !allClaimed();
    // An index of -1 matches no button, so the whole row goes grey and inactive.
    SetDayButtonsInteractable(allClaimed() ? -1 : currentDay);
}

void DailyReward::setDayButton(int index, bool current) {
    // ClaimReward relies on this check: after the seventh claim currentDay is 7, and no button has
    // that index.
    if (index < 0 || index >= static_cast<int>(dayButtons.size())) return;
    eng::Button* button = dayButtons[static_cast<std::size_t>(index)].get();
    if (!button) return;
    button->interactable = current;
    if (eng::Image* image = button->image()) image->color = current ? kCurrentColour : kOtherColour;
}

void DailyReward::SetDayButtonsInteractable(int activeIndex) {
    for (int i = 0; i < static_cast<int>(dayButtons.size()); ++i)
        setDayButton(i, i == activeIndex);
}

void DailyReward::update() {
    eng::Button& claim = require(claimButton, "claimButton");
    eng::Button& watchAd = require(watchAdButton, "watchAdButton");
    eng::Text& timer = require(timerText, "timerText");
    const int64_t now = nowUs();
    // Tested before the waiting time, because the last claim also sets a due time 24 hours ahead
    // and would otherwise start a countdown to nothing.
    if (allClaimed()) {
        timer.setText("All rewards claimed!");
        claim.interactable = false;
        claim.object().setActive(false);
        watchAd.object().setActive(true);
        SetDayButtonsInteractable(-1);
        return;
    }
    if (now < nextClaimTimeUs) {
        // The difference is positive in this branch, and kNever cannot get here, so the
        // subtraction does not overflow.
        timer.setText(waitText(nextClaimTimeUs - now));
        claim.interactable = false;
        claim.object().setActive(false);
        watchAd.object().setActive(true);
    } else {
        timer.setText("Day " + std::to_string(currentDay + 1) + " reward available!");
        claim.object().setActive(true);
        claim.interactable = true;
        watchAd.object().setActive(false);
    }
    SetDayButtonsInteractable(currentDay);
}

void DailyReward::ClaimReward() {
    const int64_t now = nowUs();
    // Checked again here and not left to the button state: a second call right after a claim finds
    // the due time a day ahead and pays nothing.
    if (now < nextClaimTimeUs || currentDay >= kDays) return;
    // Must run before the increment, since dayReward expects the days claimed before this one: the
    // first claim passes 0 and pays 500.
    creditCoins(world().prefs(), dayReward(currentDay));
    setDayButton(currentDay, false);
    ++currentDay;
    // Counted from the moment of the claim, not from when it fell due: a reward due at 10:00 and
    // claimed at 15:00 makes the next one due at 15:00 the following day.
    nextClaimTimeUs = now + kDayUs;
    setDayButton(currentDay, true);
    show(CoinsEffects);
    SaveProgress();
    UpdateUI();
    invoke("offpanel", kCloseDelay);
    click();
    sendEvent(world(), kClaimEvent);
}

void DailyReward::double_reward_Ad() {
    // the ad manager pays only while this component is alive
    if (Ads_Manager* ads = Ads_Manager::instance.get())
        ads->ShowRewardedVideo(*this, [this] { doublexreward(); });
}

// Leaves the day and the due time alone, so the bonus neither advances the ladder nor delays the
// next claim.
void DailyReward::doublexreward() {
    creditCoins(world().prefs(), kAdBonus);
    invoke("offpanel", kCloseDelay);
    show(CoinsEffects);
}

// Runs 2.3 s after a payment, leaving the coin effect time on screen, or 0.1 s after the cross
// button. The effect is hidden as well, so that the next show turns it on anew.
void DailyReward::offpanel() {
    hide(dalyrewardPanel);
    hide(CoinsEffects);
}

void DailyReward::cross_btn_click() {
    invoke("offpanel", kCrossDelay);
    click();
}

}  // namespace game
