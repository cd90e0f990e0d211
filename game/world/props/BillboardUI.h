#pragma once
// A world-space panel whose forward axis follows the main camera's, pitch included, late in each frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class BillboardUI : public eng::Component {
public:
    eng::Handle<eng::Object> cam;  // the main camera's object, found at start

    void start() override;
    void lateUpdate() override;
};

}  // namespace game
