/*
 * Resolves a renderer's material name against the shared library and makes its private copy on
 * demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSettings.h"

namespace eng {

Material* Renderer::sharedMaterial() {
    if (materialName.empty()) return nullptr;
    return &world().system<RenderSettings>().material(materialName);
}

void Renderer::setSharedMaterial(std::string_view name) {
    materialName = std::string(name);
    instance_.reset();
}

Material& Renderer::material() {
    if (!instance_) {
        Material* shared = sharedMaterial();
        // The copy takes the shared material's revision along, so the instance counts on from that
        // number and not from 0.
        instance_ = std::make_unique<Material>(shared ? *shared : Material("Default"));
        instance_->name += " (Instance)";
    }
    return *instance_;
}

}  // namespace eng
