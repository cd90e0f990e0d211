#pragma once
// An alternative first screen: its own consent flag "privacy", real-time waits and a fixed privacy
// address; no analytics.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class SplashScreen : public eng::Component {
public:
    eng::Handle<eng::Object> privacypanel;
    eng::Handle<eng::Object> loading;
    std::string privacyPolicyUrl;

    void start() override;

    void agree();
    void privacy();

private:
    eng::Routine privacy_Anim_revers();
    eng::Routine loadnextscene();
};

}  // namespace game
