/*
 * Sends the player to the main menu through the splash, stopping at the privacy panel first while
 * the stored consent flag is 0. Both ways meet in UserSplashScreen, which sets the flag and starts
 * the timed scene load.
 */
#include "game/front_end/menus/AdsConsentFirstController.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Analytics.h"
#include "game/common/Links.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

namespace game {

namespace {
constexpr const char* kGameStart = "game_start";
constexpr const char* kPrivacyClick = "privacy_btn_click";
constexpr float kSplashWait = 5.0f;
constexpr float kLoadWait = 2.0f;
}  // namespace

void AdsConsentFirstController::awake() {
    world().platform().setSleepTimeout(eng::SleepTimeout::neverSleep());
}

void AdsConsentFirstController::start() {
    // The waits in MainMenu run on scaled time, so a time scale of 0 would keep the menu from
    // loading.
    world().setTimeScale(1);
    if (world().prefs().getInt(prefs::kConsentAd, 0) != 0) {
        UserSplashScreen();
    } else {
        hide(UserSplash);
        show(privacyPolicySplash);
    }
    sendEvent(world(), kGameStart);
}

// Also called from start when consent is already stored; writing 1 again keeps the flag nonzero.
void AdsConsentFirstController::UserSplashScreen() {
    world().prefs().setInt(prefs::kConsentAd, 1);
    hide(privacyPolicySplash);
    show(UserSplash);
    startRoutine(MainMenu());
    sendEvent(world(), kPrivacyClick);
}

eng::Routine AdsConsentFirstController::MainMenu() {
    co_await eng::seconds(kSplashWait);
    co_await eng::seconds(kLoadWait);
    world().scenes().loadScene(scenes::kMainMenu);
}

void AdsConsentFirstController::PrivacyOpen() {
    // Without remote settings there is no address to open, and the call does nothing.
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    if (remote) openRemoteLink(world(), remote->privacyplicy, "PrivacyOpen");
}

}  // namespace game
