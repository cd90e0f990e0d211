#pragma once
// A one-shot hint zone: the player's first entry shows the hit hint panel and removes the zone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class Callaxe : public eng::Component {
public:
    eng::Handle<eng::Object> Hitspanel;

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
