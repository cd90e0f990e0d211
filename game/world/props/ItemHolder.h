#pragma once
// Hides a crowbar lying in the world each time the player reaches the holder.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class ItemHolder : public eng::Component {
public:
    eng::Handle<eng::Object> crowbar;  // optional: warned at every entry when missing
    std::string playerTag = "Player";

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
