#pragma once
// The first screen: asks once for acceptance of the privacy policy, shows the splash and loads the
// main menu 5 s and then 2 s of scaled time after going on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class AdsConsentFirstController : public eng::Component {
public:
    eng::Handle<eng::Object> UserSplash;
    eng::Handle<eng::Object> privacyPolicySplash;

    void awake() override;
    void start() override;

    void UserSplashScreen();
    void PrivacyOpen();

private:
    eng::Routine MainMenu();
};

}  // namespace game
