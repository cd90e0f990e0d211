#pragma once
// Registers the tween enums: Ease and RotateMode.
namespace eng {

class Registry;

void registerTweenClasses(Registry& registry);

}  // namespace eng
