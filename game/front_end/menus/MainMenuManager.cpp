/*
 * Moves through the menu by hiding one panel and showing the next. Some button handlers swap the
 * panels at once, others start a routine that swaps them after a real-time wait. Three of the
 * steps pass through interstitialPoint, and both mode buttons end in loadnextscene, which replaces
 * this scene with the gameplay scene.
 */
#include "game/front_end/menus/MainMenuManager.h"

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Analytics.h"
#include "game/common/Links.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

namespace game {

namespace {
constexpr const char* kMenuStart = "main_menu_start";
constexpr const char* kPlayClick = "main_menu_play_btn_click";
// These waits are passed to realSeconds, so a changed time scale does not stretch or stop the
// menu.
constexpr float kPlayWait = 5.0f;
constexpr float kPanelWait = 1.0f;
constexpr float kLoadingOnWait = 4.96f;
constexpr float kLoadWait = 4.0f;
}  // namespace

eng::Handle<MainMenuManager> MainMenuManager::Instance;

void MainMenuManager::start() {
    // The handle is set in start, so code that runs earlier in this scene cannot count on finding
    // this menu through it.
    Instance = this;
    hide(modebtnNext);
    sendEvent(world(), kMenuStart);
}

void MainMenuManager::click() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

// Needs an ad manager and a connection, otherwise the step passes without an ad. The remote flag
// of the point selects the call: point 2 with IssecoundinterstitialMax set goes to
// ShowInterstitial. With the flag off, no remote settings or another point number, max stays false
// and ShowAdmobInterstitial is used.
void MainMenuManager::interstitialPoint(int point) {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (!ads || !world().platform().online()) return;
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    bool max = false;
    if (remote) {
        if (point == 1) max = remote->IsFirstinterstitialMax;
        if (point == 2) max = remote->IssecoundinterstitialMax;
        if (point == 3) max = remote->IsthirdinterstitialMax;
    }
    if (max)
        ads->ShowInterstitial();
    else
        ads->ShowAdmobInterstitial();
}

// The main panel stays up for the 5 s of the routine; only then do the character panel and
// interstitial 1 follow.
void MainMenuManager::Start_Btn_Click() {
    startRoutine(Main_Anim_revers());
    click();
    sendEvent(world(), kPlayClick);
}

void MainMenuManager::Chr_BackBtn_Click() {
    show(mainMenu);
    hide(Playerselection);
    click();
}

// The argument is not used: whichever choice is made, the heist panel comes next.
void MainMenuManager::chasemode(int) {
    hide(chasemodeSelection);
    show(playyourheist);
    interstitialPoint(2);
}

void MainMenuManager::chaseback_btn_clcik() {
    hide(chasemodeSelection);
    show(Playerselection);
}

void MainMenuManager::heistplay(int) {
    hide(playyourheist);
    show(modeselection);
}

void MainMenuManager::playheistback_btn_clcik() {
    hide(playyourheist);
    show(chasemodeSelection);
}

// The mode is stored before the load starts, so it is already in the preferences when the scene
// changes. A modeno of 3 sends the event "mode_selection_mode_no_3_select".
void MainMenuManager::Mode_Btn_Click(int modeno) {
    world().prefs().setInt(prefs::kMode, modeno);
    show(modeselection);
    hide(Playerselection);
    startRoutine(loadnextscene());
    click();
    sendEvent(world(), "mode_selection_mode_no_" + eng::formatInt(modeno) + "_select");
}

// Starts the same load without writing a mode, so the last stored one stays in force.
void MainMenuManager::Mode_Next_click() {
    startRoutine(loadnextscene());
}

void MainMenuManager::Mode_Backbtn_Click() {
    show(chasemodeSelection);
    hide(modeselection);
    click();
}

void MainMenuManager::Setting_Btn_Click() {
    hide(mainMenu);
    show(SettingScreen);
    click();
}

void MainMenuManager::Setting_SaveBtn_Click() {
    startRoutine(Setting_Anim_revers());
    click();
}

void MainMenuManager::Exit_Btn_Click() {
    startRoutine(exit_Anim_revers());
    click();
}

void MainMenuManager::Exit_No_Btn_Click() {
    show(mainMenu);
    hide(ExitScreen);
    click();
}

void MainMenuManager::Exit_Yes_Btn_Click() {
    world().platform().quit();
}

// Shows the loading panel for 4.96 s and takes it away again; unlike loadnextscene, it loads no
// scene.
void MainMenuManager::loadingwithbanner() {
    show(loadingpanel);
    startRoutine(loadingOn());
}

void MainMenuManager::Rates_uss_url() {
    world().platform().openUrl(storePageUrl);
    click();
}

void MainMenuManager::MoreGamesopr_url() {
    // The link depends on the remote settings, but the click sound plays either way.
    if (const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get())
        openRemoteLink(world(), remote->moregames, "MoreGamesopr_url");
    click();
}

void MainMenuManager::privacysopr_url() {
    if (const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get())
        openRemoteLink(world(), remote->privacyplicy, "privacysopr_url");
    click();
}

eng::Routine MainMenuManager::Main_Anim_revers() {
    co_await eng::realSeconds(kPlayWait);
    hide(mainMenu);
    show(Playerselection);
    interstitialPoint(1);
}

eng::Routine MainMenuManager::Setting_Anim_revers() {
    co_await eng::realSeconds(kPanelWait);
    show(mainMenu);
    hide(SettingScreen);
}

eng::Routine MainMenuManager::exit_Anim_revers() {
    co_await eng::realSeconds(kPanelWait);
    hide(mainMenu);
    show(ExitScreen);
}

eng::Routine MainMenuManager::loadingOn() {
    co_await eng::realSeconds(kLoadingOnWait);
    hide(loadingpanel);
}

// The loading panel goes up before the ad call, so it is already showing during the wait. The 4 s
// do not depend on whether an ad was shown, and the scene loads after them in either case.
eng::Routine MainMenuManager::loadnextscene() {
    show(loadingpanel);
    interstitialPoint(3);
    co_await eng::realSeconds(kLoadWait);
    world().scenes().loadScene(scenes::kGameplay);
}

}  // namespace game
