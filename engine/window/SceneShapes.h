#pragma once
// What the window's 3D view draws, read from the world's state and nothing else: the main camera's
// view, one directional light, and a box per shape. Colliders are drawn as their world boxes
// (spheres and capsules by their bounds), a MeshRenderer without a collider as its transform's unit
// box, and the player rig's bare objects (hands, phone, gun, held items) as small boxes. Colours
// come from the material's name, else the tag, else the object's name.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct ShapeBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};
    glm::vec4 color{1.0f};
    bool trigger = false;  // drawn see-through
};

struct SceneShapes {
    bool hasCamera = false;
    glm::vec3 cameraPosition{0.0f};
    glm::mat4 view{1.0f};                         // OpenGL's eye space (looking down -Z)
    glm::mat4 projection{1.0f};                   // OpenGL's clip space
    glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels, normalised
    glm::vec3 lightColor{1.0f};
    std::vector<ShapeBox> boxes;

    // The state of the world now, for a view of that aspect (width / height).
    static SceneShapes collect(World& world, float aspect);
};

// A stable, fairly bright colour for a name; the same name always gives the same colour.
glm::vec4 colorOfName(std::string_view name);

}  // namespace eng
