#pragma once
// Base of the drawn components: a shared material (by name, from the RenderSettings library) and a
// material instance of its own.
//
// material() clones the shared material into an instance on first access ("<name> (Instance)") and
// returns that same instance from then on; writes to it touch no other renderer. sharedMaterial()
// never clones. Setting the shared material drops the instance, so the next material() clones the
// new one. A renderer with no material clones an empty one named "Default".
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer : public Component {
public:
    std::string materialName;  // scene field "material"

    // The library material (nullptr when none is named). Valid as long as the world.
    Material* sharedMaterial();
    void setSharedMaterial(std::string_view name);
    // This renderer's own instance; valid until the shared material changes or the renderer dies.
    Material& material();
    bool hasMaterialInstance() const { return instance_ != nullptr; }

protected:
    Renderer() = default;

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace eng
