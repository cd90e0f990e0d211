/*
 * Shows the loading panel and then the main menu if consent is stored, and otherwise waits on the
 * privacy panel for agree. Both ways end in loadnextscene.
 */
#include "game/front_end/menus/SplashScreen.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"

namespace game {

void SplashScreen::start() {
    // Only the value 1 counts as consent; a missing or different value brings the panel up.
    if (world().prefs().getInt(prefs::kPrivacy, 0) == 1) {
        show(loading);
        hide(privacypanel);
        startRoutine(loadnextscene());
    } else {
        hide(loading);
        show(privacypanel);
    }
}

void SplashScreen::agree() {
    world().prefs().setInt(prefs::kPrivacy, 1);
    startRoutine(privacy_Anim_revers());
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

// The privacy panel stays for 1 s before the swap, so the menu loads 3 s after agreeing, against 2
// s when consent was stored.
eng::Routine SplashScreen::privacy_Anim_revers() {
    co_await eng::realSeconds(1);
    show(loading);
    hide(privacypanel);
    startRoutine(loadnextscene());
}

eng::Routine SplashScreen::loadnextscene() {
    co_await eng::realSeconds(2);
    world().scenes().loadScene(scenes::kMainMenu);
}

void SplashScreen::privacy() {
    world().platform().openUrl(privacyPolicyUrl);
}

}  // namespace game
