#pragma once
// A world-space panel that turns about the vertical, late in each frame, to face the main camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Camera;
}

namespace game {

class BillboardCanvas : public eng::Component {
public:
    eng::Handle<eng::Camera> mainCam;  // the main camera, found at start

    void start() override;
    void lateUpdate() override;
};

}  // namespace game
