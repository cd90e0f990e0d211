#pragma once
// A place the player walks into: shows its prompts (buttons, markers) and runs its enter bindings
// when the player arrives, and hides the prompts when the player leaves: when the last of the
// player's colliders (the body, a stick in hand) is out. With `once`, only the first arrival counts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class ProximityPrompt : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> prompts;
    std::vector<eng::Binding> onEnter;
    std::string playerTag = "Player";
    bool hideOnExit = true;
    bool once = false;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    bool entered_ = false;
    int inside_ = 0;  // the player's colliders now inside
};

}  // namespace game
