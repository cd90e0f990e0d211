/*
 * Registers the render components, their material records and the light type enum with the class
 * registry, which ties text keys in data to struct members and methods. One function does it all,
 * with the records and the Renderer base ahead of the classes that refer to them. registerRender()
 * in PresentationClasses.cpp has the same entries, so a key added here is absent there until it is
 * added to both.
 */
#include "engine/render/RenderClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace eng {

void registerRenderClasses(Registry& r) {
    r.enumType<LightType>("LightType", {{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    r.record<MaterialFloat>("MaterialFloat")
        .field("name", &MaterialFloat::name)
        .field("value", &MaterialFloat::value);
    r.record<MaterialColor>("MaterialColor")
        .field("name", &MaterialColor::name)
        .field("value", &MaterialColor::value);
    r.record<MaterialVector>("MaterialVector")
        .field("name", &MaterialVector::name)
        .field("value", &MaterialVector::value);
    r.record<MaterialTexture>("MaterialTexture")
        .field("name", &MaterialTexture::name)
        .field("texture", &MaterialTexture::texture)
        .field("offset", &MaterialTexture::offset)
        .field("scale", &MaterialTexture::scale);
    // "color" is the main "_Color" value, while "colors" lists further colours by property name.
    // MaterialLibrary applies the single value first and the list after it.
    r.record<MaterialData>("MaterialData")
        .field("name", &MaterialData::name)
        .field("color", &MaterialData::color)
        .field("floats", &MaterialData::floats)
        .field("colors", &MaterialData::colors)
        .field("vectors", &MaterialData::vectors)
        .field("textures", &MaterialData::textures);
    r.add<MaterialLibrary>("MaterialLibrary")
        .field("materials", &MaterialLibrary::materials)
        .field("skybox", &MaterialLibrary::skybox);

    r.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth);
    r.add<Light>("Light")
        .field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
    // Must keep the name "Renderer", since the two entries below refer to it as text through
    // base().
    r.add<Renderer>("Renderer").field("material", &Renderer::materialName);
    r.add<MeshRenderer>("MeshRenderer").base("Renderer").field("mesh", &MeshRenderer::mesh);
    r.add<LineRenderer>("LineRenderer")
        .base("Renderer")
        .field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
    // Only these three fields can be set from scene data; the play state and the event log are
    // left out.
    r.add<ParticleEffect>("ParticleEffect")
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("loop", &ParticleEffect::loop)
        .field("duration", &ParticleEffect::duration)
        .method("play", &ParticleEffect::play)
        .method("stop", &ParticleEffect::stop)
        .method("emit", &ParticleEffect::emit);
}

}  // namespace eng
