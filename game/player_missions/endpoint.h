#pragma once
// The end point: the player entering it hides the HUD and the danger area and arms the guard.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class endpoint : public eng::Component {
public:
    eng::Handle<eng::Object> graudGunAi;
    eng::Handle<eng::Object> graudwithoutGunAi;
    eng::Handle<eng::Object> dangerarea;

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
