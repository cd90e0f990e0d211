/*
 * Shows the stored cash and loads the gameplay scene behind a progress bar. The bar follows a 5 s
 * timer and not the real state of the load, which runs beside it and is held back until the timer
 * ends.
 */
#include "game/front_end/menus/MenuManagerGame.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneIds.h"
#include "game/common/SceneObjects.h"

namespace game {

namespace {
constexpr float kLoadSeconds = 5.0f;
}

eng::Handle<MenuManagerGame> MenuManagerGame::instance;

void MenuManagerGame::awake() {
    instance = this;
}

void MenuManagerGame::start() {
    CoinsUpdate();
}

void MenuManagerGame::CoinsUpdate() {
    require(TotalEarning, "TotalEarning").setText(eng::formatInt(world().prefs().getInt(prefs::kCash, 0)));
}

void MenuManagerGame::PlayGame() {
    show(loadingScreen);
    startRoutine(LoadGameScene(scenes::kGameplayLoad));
}

// The name is taken by value because the coroutine outlives the call; a reference to a temporary
// could dangle after the first suspension.
eng::Routine MenuManagerGame::LoadGameScene(std::string sceneName) {
    std::shared_ptr<eng::AsyncLoad> load = world().scenes().loadSceneAsync(sceneName);
    // Without this the scene could switch before the bar is full.
    if (load) load->allowSceneActivation = false;
    float elapsed = 0;
    while (elapsed < kLoadSeconds) {
        elapsed += world().time().deltaTime();
        // At 1.25 s p is 0.25 and the text reads "Loading... 25%"; the clamp stops a long last
        // frame from passing 100%.
        const float p = eng::clamp01(elapsed / kLoadSeconds);
        require(loadingFillImage, "loadingFillImage").setFillAmount(p);
        require(loadingText, "loadingText")
            .setText("Loading... " + eng::formatInt(std::lround(p * 100)) + "%");
        // Gives the frame back, so that the bar is drawn and the next pass reads a new delta.
        co_await eng::nextFrame();
    }
    if (load) load->allowSceneActivation = true;
}

void MenuManagerGame::RateUs() {
    world().platform().openUrl(rateUsUrl);
}

void MenuManagerGame::MoreApps() {
    world().platform().openUrl(moreAppsUrl);
}

void MenuManagerGame::PrivcyPolicy() {
    world().platform().openUrl(privacyUrl);
}

void MenuManagerGame::ExitGame() {
    world().platform().quit();
    world().log().info("Game Exited");
}

}  // namespace game
