#pragma once
// A pickup that vanishes with the collect sound when the truck drives through it.
#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace game {

class destroy : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
