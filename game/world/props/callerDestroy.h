#pragma once
// A marker that vanishes when the player walks into it.
#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace game {

class callerDestroy : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
