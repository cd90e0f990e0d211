/*
 * Copies material descriptions from scene data into the world's RenderSettings library on wake.
 * Properties that a material already has, but the data does not mention, keep their values.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/render/RenderSettings.h"

namespace eng {

void MaterialLibrary::awake() {
    RenderSettings& rs = world().system<RenderSettings>();
    for (const MaterialData& d : materials) {
        if (d.name.empty()) {
            world().log().error("MaterialLibrary on " + object().path() + ": a material has no name");
            continue;
        }
        Material& m = rs.material(d.name);
        // Written before the colour list, so a "_Color" entry in d.colors wins over d.color.
        m.setColor(d.color);
        for (auto& p : d.floats)
            m.setFloat(p.name, p.value);
        for (auto& p : d.colors)
            m.setColor(p.name, p.value);
        for (auto& p : d.vectors)
            m.setVector(p.name, p.value);
        for (auto& p : d.textures) {
            m.setTexture(p.name, p.texture);
            m.setTextureOffset(p.name, p.offset);
            m.setTextureScale(p.name, p.scale);
        }
    }
    // An empty name leaves the current skybox as it is.
    if (!skybox.empty()) rs.setSkybox(skybox);
}

}  // namespace eng
