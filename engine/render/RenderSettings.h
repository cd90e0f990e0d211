#pragma once
// The world's render settings: the library of shared materials by name and the scene's skybox.
// Shared materials live as long as the world, so a Material* taken from here stays valid; every
// renderer that uses one sees each write to it. Created by world.system<RenderSettings>().
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace eng {

class RenderSettings : public System {
public:
    explicit RenderSettings(World&) {}

    // The shared material of that name, created empty on first use.
    Material& material(std::string_view name);
    Material* findMaterial(std::string_view name);
    const std::map<std::string, std::unique_ptr<Material>, std::less<>>& materials() const {
        return materials_;
    }

    // The skybox is a shared material, by name ("" for none).
    void setSkybox(std::string_view materialName) { skybox_ = std::string(materialName); }
    Material* skybox() { return skybox_.empty() ? nullptr : &material(skybox_); }
    const std::string& skyboxName() const { return skybox_; }

private:
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
    std::string skybox_;
};

}  // namespace eng
