#pragma once
// A window that the crowbar breaks: the broken window shows (when set) and the glass hides.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class DestroyOnPlayerHit : public eng::Component {
public:
    eng::Handle<eng::Object> windowbreak;  // optional
    eng::Handle<eng::Object> windowGlas;

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
