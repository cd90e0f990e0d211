/*
 * Turns the world's current state into a flat list of coloured boxes plus the camera matrices and
 * the light needed to draw them. collect takes the camera and the light first, then finds the
 * player rig, because both the collider loop and the walk over bare objects depend on that root.
 * Box colours are computed from a text key, so there is no table to keep and an object keeps its
 * colour from frame to frame.
 */
#include "engine/window/SceneShapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/NameHash.h"

namespace eng {

namespace {

constexpr float kHeldHalf = 0.03f;  // half size of a bare rig object's box

std::string colorKey(const Object& o) {
    if (const auto* r = o.get<MeshRenderer>(); r && !r->materialName.empty()) return r->materialName;
    // Untagged is no key, or the untagged objects would share one colour.
    if (!o.tag.empty() && o.tag != "Untagged") return o.tag;
    return o.name;
}

ShapeBox boxOf(const ColliderShape& s) {
    ShapeBox b;
    b.center = s.center;
    b.rotation = s.rotation;
    if (s.type == ColliderShape::Type::Box) {
        b.halfExtents = s.halfExtents;
    } else {
        // The half extents come from the shape's bounds here, so the rotation is reset; keeping
        // s.rotation would turn those bounds once more.
        b.rotation = glm::quat(1, 0, 0, 0);
        b.halfExtents = s.bounds().size() * 0.5f;
    }
    return b;
}

Object* rigRoot(World& world) {
    Object* p = world.findWithTag("Player");
    // Climbs only while the parent carries the tag too, so a tagged hand leads up to the tagged
    // body but not to an untagged holder above it.
    while (p && p->parent() && p->parent()->compareTag("Player"))
        p = p->parent();
    return p;
}

// The rig's bare objects (no components, no collider below to draw them): hands and what they hold.
void addBare(const Object& o, bool isRoot, std::vector<ShapeBox>& out) {
    // An inactive object ends the walk for its whole subtree, while one with components is passed
    // over and its children are still visited.
    if (!o.alive() || !o.activeInHierarchy()) return;
    if (!isRoot && o.components().empty()) {
        ShapeBox b;
        b.center = o.transform().position();
        b.rotation = o.transform().rotation();
        b.halfExtents = glm::vec3(kHeldHalf, kHeldHalf, kHeldHalf * 3.0f);
        b.color = colorOfName(o.name);
        out.push_back(b);
    }
    for (const auto& child : o.children())
        addBare(*child, false, out);
}

bool underRig(const Object& o, const Object* rig) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == rig) return true;
    return false;
}

}  // namespace

glm::vec4 colorOfName(std::string_view name) {
    const uint32_t h = nameHash(name);
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    // h % 360 = 90 gives hue 1.5 and x 0.5, so rgb is (0.5, 1, 0) and the result (0.625, 0.9,
    // 0.35).
    glm::vec3 rgb = hue < 1   ? glm::vec3(1, x, 0)
                    : hue < 2 ? glm::vec3(x, 1, 0)
                    : hue < 3 ? glm::vec3(0, 1, x)
                    : hue < 4 ? glm::vec3(0, x, 1)
                    : hue < 5 ? glm::vec3(x, 0, 1)
                              : glm::vec3(1, 0, x);
    // pastel: never black, never pure white
    return glm::vec4(0.35f + 0.55f * rgb, 1.0f);
}

SceneShapes SceneShapes::collect(World& world, float aspect) {
    SceneShapes s;
    if (Camera* cam = Camera::main(world)) {
        s.hasCamera = true;
        const Transform& t = cam->transform();
        s.cameraPosition = t.position();
        // the engine's camera looks along +Z; OpenGL's eye looks along -Z
        const glm::mat4 world2cam =
            glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(glm::mat4(1.0f), -s.cameraPosition);
        // Negating z puts a point 5 units ahead at z = -5, where glm::perspective expects it.
        s.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * world2cam;
        // Near 0 and far 0 become 0.01 and 1.01, which keeps the depth range from being empty.
        const float nearPlane = std::max(cam->nearClipPlane, 0.01f);
        const float farPlane = std::max(cam->farClipPlane, nearPlane + 1.0f);
        s.projection =
            glm::perspective(glm::radians(cam->fieldOfView), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
    }
    for (Light* l : world.findObjectsOfType<Light>()) {
        if (!l->enabled() || l->type != LightType::Directional || l->object().isTemplate()) continue;
        s.lightDirection = glm::normalize(l->transform().rotation() * glm::vec3(0, 0, 1));
        s.lightColor = glm::vec3(l->color) * std::max(l->intensity, 0.0f);
        break;
    }
    // Needed when no light was taken: the default direction has a length of about 1.16.
    s.lightDirection = glm::normalize(s.lightDirection);

    const Object* rig = rigRoot(world);
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        const Object& o = c->object();
        if (o.isTemplate()) continue;
        // a held item's collider is often switched off; it is still in the hand
        if (!c->enabled() && !(rig && underRig(o, rig))) continue;
        if (&o == rig) continue;  // the player's own body would fill the view
        ShapeBox b = boxOf(c->worldShape());
        b.color = colorOfName(colorKey(o));
        b.trigger = c->isTrigger();
        s.boxes.push_back(b);
    }
    for (MeshRenderer* r : world.findObjectsOfType<MeshRenderer>()) {
        const Object& o = r->object();
        // An object with a collider is left to the loop above, so its mesh does not add a second
        // box.
        if (!r->enabled() || o.isTemplate() || o.get<Collider>()) continue;
        ShapeBox b;
        b.center = o.transform().position();
        b.rotation = o.transform().rotation();
        b.halfExtents = glm::abs(o.transform().lossyScale()) * 0.5f;
        b.color = colorOfName(colorKey(o));
        s.boxes.push_back(b);
    }
    if (rig) addBare(*rig, true, s.boxes);
    return s;
}

}  // namespace eng
