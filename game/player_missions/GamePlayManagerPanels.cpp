// The hub's panels: pause and home, the next-level fade, the crowbar skin shop, the coin rewards,
// the interstitial hooks, the crowbar/new-action cycle and the security-camera panel.
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/common/Analytics.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/economy/Coins.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/ThreeLayerHandController.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

namespace {
// Timings in seconds: the fade and crowbar values feed real-time waits, the other two feed delayed
// calls by name.
constexpr float kFadeOffSeconds = 0.9f;
constexpr float kCoinAttractionSeconds = 1.7f;
constexpr float kInterstitialDelay = 2.5f;
constexpr float kCrowbarSeconds = 5.0f;
}  // namespace

// Pausing sets the time scale to 0, which halts scaled waits such as the HUD clock's. Waits in
// real seconds, like the fade and the crowbar cycle, keep counting.
void GamePlayManager::pause_btn_Click() {
    show(panelsCanvas);
    show(PausePanel);
    clickSound();
    world().setTimeScale(0.0f);
}

void GamePlayManager::resume_btn_click() {
    hide(panelsCanvas);
    hide(PausePanel);
    clickSound();
    world().setTimeScale(1.0f);
    sendEvent(world(), "game_play_resume_btn__click");
}

void GamePlayManager::home_btn_click() {
    world().scenes().loadScene(scenes::kMainMenu);
    clickSound();
    // The button may be pressed while the game is paused, so the scale goes back to 1; otherwise
    // the 0 set by pause_btn_Click would stay in force.
    world().setTimeScale(1.0f);
    sendEvent(world(), "game_play_home_btn__click");
}

// Covers the screen with padapanel before the next-level panel goes, then lets the routine take
// the cover away 0.9 real seconds later, whatever the time scale is.
void GamePlayManager::MovePlayerNextLevel() {
    show(padapanel);
    startRoutine(onffpada());
    hide(NextLevelPanel);
    clickSound();
}

eng::Routine GamePlayManager::onffpada() {
    co_await eng::realSeconds(kFadeOffSeconds);
    hide(padapanel);
}

// ---- crowbar skins

void GamePlayManager::askRewarded(void (GamePlayManager::*payout)()) {
    Ads_Manager* ads = Ads_Manager::instance.get();
    // Without an ads manager the request ends here and the payout does not run.
    if (!ads) return;
    // The callback may run after the hub is gone, for example after a scene change, so it captures
    // a handle and looks the hub up again instead of holding a raw pointer.
    eng::Handle<GamePlayManager> self(this);
    ads->ShowRewardedVideo(*this, [self, payout] {
        if (GamePlayManager* hub = self.get()) (hub->*payout)();
    });
}

void GamePlayManager::setCrowbarMaterial(const std::string& material) {
    require(crowbarskin, "crowbarskin").setSharedMaterial(material);
}

void GamePlayManager::unlock_Red_crowbar() {
    askRewarded(&GamePlayManager::red_crowbar);
}

void GamePlayManager::unlock_green_crowbar() {
    askRewarded(&GamePlayManager::Green_crowbar);
}

// Payout handed to askRewarded by unlock_Red_crowbar: applies the skin, records the unlock as 1
// and updates the two buttons. redd_crowbar applies the same material without touching prefs or
// buttons.
void GamePlayManager::red_crowbar() {
    setCrowbarMaterial(materialred);
    world().prefs().setInt(prefs::kMaterialRed, 1);
    unlockSkinButtons(redcrowbarbtn, redbarbtn, "redbarbtn");
    show(crowbarRewardpanel);
}

void GamePlayManager::Green_crowbar() {
    setCrowbarMaterial(materialgreen);
    world().prefs().setInt(prefs::kGreenMaterail, 1);
    unlockSkinButtons(greencrowbarbtn, Greenedbarbtn, "Greenedbarbtn");
    show(crowbarRewardpanel);
}

void GamePlayManager::redd_crowbar() {
    setCrowbarMaterial(materialred);
}

void GamePlayManager::green_crowbar() {
    setCrowbarMaterial(materialgreen);
}

void GamePlayManager::yellow_crowbar() {
    setCrowbarMaterial(materialyellow);
}

// ---- coins and interstitials

void GamePlayManager::Show_double() {
    askRewarded(&GamePlayManager::reward);
}

// Doubles the coins by crediting an amount equal to the balance: at 300 coins it credits 300 more,
// at 0 nothing. The balance is read when the payout runs, not when the video is asked for.
void GamePlayManager::reward() {
    creditCoins(world().prefs(), coinBalance(world().prefs()));
}

void GamePlayManager::show_Coins_Attraction() {
    show(coinattraction);
    // The delayed call finds its target by name, so this string must change together with the
    // method.
    invoke("offcoinattraction", kCoinAttractionSeconds);
}

void GamePlayManager::offcoinattraction() {
    hide(coinattraction);
}

void GamePlayManager::show_AD_DELAY() {
    invoke("show_ads_inter", kInterstitialDelay);
}

// Delayed target of show_AD_DELAY. It needs both an ads manager and a connection at the moment it
// fires, whereas Show_inter does not test the connection.
void GamePlayManager::show_ads_inter() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (ads && world().platform().online()) ads->ShowInterstitial();
}

void GamePlayManager::Show_inter() {
    if (Ads_Manager* ads = Ads_Manager::instance.get()) ads->ShowInterstitial();
}

// ---- the crowbar cycle, the security-camera panel and sounds

void GamePlayManager::OnAttackWait() {
    // one cycle at a time: a second would fight the first over the two buttons
    if (crowbarCycleRunning_) return;
    // Neither this method nor the cycle clears the flag, because the loop below has no exit.
    crowbarCycleRunning_ = true;
    startRoutine(AttackCrowbarCycle());
}

// Each round leaves the crowbar button up for 5 real seconds, swaps it for the new-action button,
// takes the crowbar from the hands, and waits for OnCrowbarButtonClicked before swapping back.
eng::Routine GamePlayManager::AttackCrowbarCycle() {
    for (;;) {
        world().log().info("dkd");
        co_await eng::realSeconds(kCrowbarSeconds);
        world().log().info("dkdss");
        hide(crowbarButton);
        show(newActionButton);
        require(ThreeLayerHandController::instance, "ThreeLayerHandController.instance")
            .Disable_CrowBar_fun();
        co_await eng::until([this] { return isCrowbarClicked; });
        hide(newActionButton);
        show(crowbarButton);
        // The click is used up here; left true, it would end the next round's wait at once and the
        // new-action button would vanish as soon as it appeared.
        isCrowbarClicked = false;
    }
}

void GamePlayManager::OnCrowbarButtonClicked() {
    isCrowbarClicked = true;
}

void GamePlayManager::OnclickSecurtyButtOn() {
    show(disableSecurtyPanel);
}

// Confirming hides the camera object as well as the panel; NoDisableCamera closes the panel and
// leaves the camera alone.
void GamePlayManager::YesDisablecaemraSecurity() {
    hide(disableCamera);
    hide(disableSecurtyPanel);
}

void GamePlayManager::NoDisableCamera() {
    hide(disableSecurtyPanel);
}

void GamePlayManager::button_click_sound() {
    clickSound();
}

void GamePlayManager::hit_sound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->Playcrowbarhit();
}

}  // namespace game
