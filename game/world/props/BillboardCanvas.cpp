/*
 * Turns a canvas toward the camera that was main at start, and leaves it alone when that camera is
 * gone.
 */
#include "game/world/props/BillboardCanvas.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/world/props/PropMotion.h"

namespace game {

void BillboardCanvas::start() {
    mainCam = eng::Camera::main(world());
}

void BillboardCanvas::lateUpdate() {
    eng::Camera* cam = mainCam.get();
    if (!cam) return;
    glm::vec3 d = cam->transform().position() - transform().position();
    // Dropping the height difference keeps the canvas from tilting up or down.
    d.y = 0.0f;
    turnToward(transform(), d, 1.0f);
}

}  // namespace game
