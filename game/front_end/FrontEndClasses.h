#pragma once
namespace eng {
class Registry;
}
// Registers the front end's classes: audio and settings, the coin balance, the first screen and menus.
void registerFrontEndClasses(eng::Registry& registry);
