#pragma once
// The keys and mouse actions that stand in for the touch controls in the window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/window/KeyBinding.h"

namespace play {

const std::vector<eng::KeyBinding>& keyBindings();
// One line per binding: INDENT, the keys, then what they do.
std::string keyBindingsText(std::string_view indent);

}  // namespace play
