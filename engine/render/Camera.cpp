/*
 * Finds the main camera and converts between screen pixels and world space. The two conversions
 * undo each other: both scale by the tangent of half the vertical field of view and widen x by
 * aspect(), so change them together. Screen size is read from the platform on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace eng {

Camera* Camera::main(World& world) {
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (c->enabled() && c->object().compareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::aspect() const {
    Platform& p = world().platform();
    const int w = p.screenWidth(), h = p.screenHeight();
    // A zero-sized screen gives 1, which keeps the division by aspect() in worldToScreenPoint
    // finite.
    return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Ray Camera::screenPointToRay(float x, float y) const {
    Platform& p = world().platform();
    const float w = static_cast<float>(std::max(p.screenWidth(), 1));
    const float h = static_cast<float>(std::max(p.screenHeight(), 1));
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // the point on the plane at distance 1 in camera space
    const glm::vec3 local((2.0f * x / w - 1.0f) * tanHalf * aspect(), (2.0f * y / h - 1.0f) * tanHalf, 1.0f);
    const Transform& t = transform();
    const glm::quat q = t.rotation();
    Ray r;
    // local.z is 1, so scaling before normalizing puts the origin exactly nearClipPlane deep, even
    // off-centre.
    r.origin = t.position() + q * (local * nearClipPlane);
    r.direction = glm::normalize(q * local);
    return r;
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 point) const {
    Platform& p = world().platform();
    const float w = static_cast<float>(p.screenWidth());
    const float h = static_cast<float>(p.screenHeight());
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (point - t.position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Avoids dividing by a near-zero depth; x and y are then just the screen centre.
    if (std::abs(local.z) < 1e-6f) return {w * 0.5f, h * 0.5f, local.z};
    // Behind the camera the negative z mirrors x and y, so callers must check z.
    const float nx = local.x / (local.z * tanHalf * aspect());
    const float ny = local.y / (local.z * tanHalf);
    return {(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h, local.z};
}

}  // namespace eng
