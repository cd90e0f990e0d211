#pragma once
namespace eng {
class Registry;
// Registers the UI classes (Canvas, RectTransform, Graphic, Image, Text, Outline, Selectable, Button,
// Toggle, ToggleGroup, InputField, UiCollider2D), the UI kits (UIParticleBurst, MeshOutline,
// IndicatorTarget, WindowHost, SfxPlayer).
void registerUiClasses(Registry& registry);
}  // namespace eng
