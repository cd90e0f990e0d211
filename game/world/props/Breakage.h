#pragma once
// The swap of a breakable: the broken form shows (when the scene gives one), the intact one hides.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace game {

inline void breakInto(const eng::Component& owner, const eng::Handle<eng::Object>& broken,
                      const eng::Handle<eng::Object>& intact, std::string_view intactField) {
    eng::Object& whole = owner.require(intact, intactField);
    if (eng::Object* b = broken.get()) b->setActive(true);
    whole.setActive(false);
}

}  // namespace game
