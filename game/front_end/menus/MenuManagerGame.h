#pragma once
// An older, simpler menu: the story's cash, a 5 s progress-bar load of the gameplay scene, three
// fixed links and quit. No panel chain and no ads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace game {

class MenuManagerGame : public eng::Component {
public:
    static eng::Handle<MenuManagerGame> instance;

    eng::Handle<eng::Object> loadingScreen;
    eng::Handle<eng::Image> loadingFillImage;
    eng::Handle<eng::Text> loadingText;
    eng::Handle<eng::Text> TotalEarning;
    std::string rateUsUrl;
    std::string moreAppsUrl;
    std::string privacyUrl;

    void awake() override;
    void start() override;

    void CoinsUpdate();
    void PlayGame();
    eng::Routine LoadGameScene(std::string sceneName);
    void RateUs();
    void MoreApps();
    void PrivcyPolicy();
    void ExitGame();
};

}  // namespace game
