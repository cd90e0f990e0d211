#pragma once
// Declares shared materials and the skybox in scene data. When it wakes, each material is created in
// (or updated into) the RenderSettings library with its properties, then the skybox is set when named.
// Renderers name their materials; a name no library declares is an empty material.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};
struct MaterialColor {
    std::string name;
    glm::vec4 value{1.0f};
};
struct MaterialVector {
    std::string name;
    glm::vec4 value{0.0f};
};
struct MaterialTexture {
    std::string name;     // the property, e.g. "_MainTex"
    std::string texture;  // the texture's name
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

struct MaterialData {
    std::string name;
    glm::vec4 color{1.0f};  // "_Color"
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialVector> vectors;
    std::vector<MaterialTexture> textures;
};

class MaterialLibrary : public Component {
public:
    std::vector<MaterialData> materials;
    std::string skybox;

    void awake() override;
};

}  // namespace eng
