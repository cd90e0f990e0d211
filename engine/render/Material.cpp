/*
 * Keeps shader properties in maps keyed by property name. Reads fall back to a default and never
 * insert, while writes insert or overwrite and raise one revision counter shared by all property
 * kinds. Name, offset and scale of a texture live in one entry that is made on demand, so they can
 * be set in any order.
 */
#include "engine/render/Material.h"

namespace eng {

namespace {
template <class M, class V>
V read(const M& map, std::string_view key, V fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
// Searches with the string_view first, so a std::string key is built only when the property is
// new.
template <class M, class V>
void put(M& map, std::string_view key, V value) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), value);
    else
        it->second = value;
}
}  // namespace

void Material::setColor(std::string_view property, glm::vec4 value) {
    put(colors_, property, value);
    ++revision_;
}
glm::vec4 Material::getColor(std::string_view property) const {
    return read(colors_, property, glm::vec4(0.0f));
}
void Material::setFloat(std::string_view property, float value) {
    put(floats_, property, value);
    ++revision_;
}
float Material::getFloat(std::string_view property) const {
    return read(floats_, property, 0.0f);
}
void Material::setVector(std::string_view property, glm::vec4 value) {
    put(vectors_, property, value);
    ++revision_;
}
glm::vec4 Material::getVector(std::string_view property) const {
    return read(vectors_, property, glm::vec4(0.0f));
}

// Bumps the revision on each call, even when the caller then stores an equal value. Getters must
// use findTexture() instead, which neither creates an entry nor counts as a write.
Material::Texture& Material::texture(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), Texture{}).first;
    ++revision_;
    return it->second;
}
const Material::Texture* Material::findTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}
void Material::setTexture(std::string_view property, std::string name) {
    texture(property).name = std::move(name);
}
std::string Material::getTexture(std::string_view property) const {
    const Texture* t = findTexture(property);
    return t ? t->name : std::string();
}
void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
    texture(property).offset = offset;
}
glm::vec2 Material::getTextureOffset(std::string_view property) const {
    const Texture* t = findTexture(property);
    return t ? t->offset : glm::vec2(0.0f);
}
void Material::setTextureScale(std::string_view property, glm::vec2 scale) {
    texture(property).scale = scale;
}
glm::vec2 Material::getTextureScale(std::string_view property) const {
    const Texture* t = findTexture(property);
    // Matches the initial scale of Texture, so a missing entry and one whose scale was never set
    // read alike.
    return t ? t->scale : glm::vec2(1.0f);
}

}  // namespace eng
