#pragma once
// Showing and hiding scene objects held by handles; a handle whose object is gone does nothing.
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace game {

inline void setShown(const eng::Handle<eng::Object>& h, bool shown) {
    if (eng::Object* o = h.get()) o->setActive(shown);
}
inline void show(const eng::Handle<eng::Object>& h) {
    setShown(h, true);
}
inline void hide(const eng::Handle<eng::Object>& h) {
    setShown(h, false);
}
// Enables or disables the animator on the object (a highlight, a cut-scene timeline).
inline void setAnimatorEnabled(const eng::Handle<eng::Object>& h, bool enabled) {
    if (eng::Object* o = h.get())
        if (auto* a = o->get<eng::Animator>()) a->setEnabled(enabled);
}

}  // namespace game
