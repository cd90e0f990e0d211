#pragma once
// Scene bindings ({target, class, method, arg}) run by name, as buttons, toggles, touch buttons and
// window hosts wire them in scene data.
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace eng {

// Runs `bindings` for `owner` in scene order, each in the world's guard. A binding without a fixed
// argument whose method takes an argument of the dynamic argument's type receives the dynamic
// argument (a toggle's state, a field's text). Stops when the owner dies.
void runBindings(Component& owner, std::string_view what, const std::vector<Binding>& bindings,
                 const MethodArg& dynamicArg = {});

}  // namespace eng
