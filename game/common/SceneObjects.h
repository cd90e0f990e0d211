#pragma once
// Showing and hiding scene objects held by handles; a handle whose object is gone does nothing.
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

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
// Enables or disables the animator on the object (a highlight, a cut-scene timeline); an object
// without one is a scene fault, said as a warning.
inline void setAnimatorEnabled(const eng::Handle<eng::Object>& h, bool enabled) {
    eng::Object* o = h.get();
    if (!o) return;
    if (auto* a = o->get<eng::Animator>())
        a->setEnabled(enabled);
    else
        o->world().log().warning(o->path() + " has no Animator to switch");
}

}  // namespace game
