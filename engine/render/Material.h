#pragma once
// A material: a name and shader properties by name: colours, floats, vectors, and textures (a texture
// name with its offset and scale). A property that was never set reads as its default: colour and
// vector (0, 0, 0, 0), float 0, texture "" with offset (0, 0) and scale (1, 1).
// Every write bumps revision(), so tests can see who writes where.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    void setColor(std::string_view property, glm::vec4 value);
    glm::vec4 getColor(std::string_view property) const;
    bool hasColor(std::string_view property) const { return colors_.contains(property); }
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const;
    bool hasFloat(std::string_view property) const { return floats_.contains(property); }
    void setVector(std::string_view property, glm::vec4 value);
    glm::vec4 getVector(std::string_view property) const;
    bool hasVector(std::string_view property) const { return vectors_.contains(property); }
    void setTexture(std::string_view property, std::string texture);
    std::string getTexture(std::string_view property) const;
    void setTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 getTextureOffset(std::string_view property) const;
    void setTextureScale(std::string_view property, glm::vec2 scale);
    glm::vec2 getTextureScale(std::string_view property) const;

    // The main colour ("_Color") and main texture ("_MainTex").
    glm::vec4 color() const { return getColor(kColor); }
    void setColor(glm::vec4 value) { setColor(kColor, value); }
    glm::vec2 mainTextureOffset() const { return getTextureOffset(kMainTex); }
    void setMainTextureOffset(glm::vec2 offset) { setTextureOffset(kMainTex, offset); }

    uint64_t revision() const { return revision_; }

    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }

private:
    struct Texture {
        std::string name;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    Texture& texture(std::string_view property);
    const Texture* findTexture(std::string_view property) const;

    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, Texture, std::less<>> textures_;
    uint64_t revision_ = 0;
};

}  // namespace eng
