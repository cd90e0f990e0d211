#pragma once
// Registers Camera, Light, Renderer (base), MeshRenderer, LineRenderer, ParticleEffect and
// MaterialLibrary, the material records and the LightType enum.
namespace eng {

class Registry;

void registerRenderClasses(Registry& registry);

}  // namespace eng
