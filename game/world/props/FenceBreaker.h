#pragma once
// A fence that the crowbar breaks: the broken fence shows (when set) and the whole one hides.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class FenceBreaker : public eng::Component {
public:
    eng::Handle<eng::Object> notBrokenFence;
    eng::Handle<eng::Object> brokenFence;  // optional

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
