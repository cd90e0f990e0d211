/*
 * Aims the panel at a point one camera-forward step from its own position, so only the camera's
 * direction matters, not where the camera stands.
 */
#include "game/world/props/BillboardUI.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

void BillboardUI::start() {
    eng::Camera* main = eng::Camera::main(world());
    cam = main ? main->object().handle() : eng::Handle<eng::Object>();
    require(cam, "cam");
}

void BillboardUI::lateUpdate() {
    eng::Object& c = require(cam, "cam");
    transform().lookAt(transform().position() + c.transform().forward());
}

}  // namespace game
