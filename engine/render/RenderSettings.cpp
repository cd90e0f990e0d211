/*
 * Looks up shared materials by name. The map holds them through unique_ptr, so a material keeps
 * its address while others are added.
 */
#include "engine/render/RenderSettings.h"

namespace eng {

Material& RenderSettings::material(std::string_view name) {
    auto it = materials_.find(name);
    if (it == materials_.end())
        it = materials_.emplace(std::string(name), std::make_unique<Material>(std::string(name))).first;
    return *it->second;
}

// Unlike material(), a miss creates nothing and gives nullptr.
Material* RenderSettings::findMaterial(std::string_view name) {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second.get();
}

}  // namespace eng
