/*
 * Shows one named window at a time, with open_ remembering which. Opening and closing both switch
 * the objects first and run the bindings last, so handlers see the finished state.
 */
#include "engine/ui/WindowHost.h"

#include "engine/core/Bindings.h"
#include "engine/core/World.h"

namespace eng {

// `windows` takes precedence over a child of the same name; handles that no longer resolve are
// skipped.
Object* WindowHost::window(const std::string& name) const {
    for (auto& h : windows)
        if (Object* o = h.get(); o && o->name == name) return o;
    if (Transform* t = transform().find(name)) return &t->object();
    return nullptr;
}

bool WindowHost::open(const std::string& name) {
    Object* w = window(name);
    if (!w) {
        world().log().error("WindowHost on " + object().path() + ": no window " + name);
        return false;
    }
    // Opening the window that is already open skips this, but onOpen still runs.
    if (Object* cur = open_.get(); cur && cur != w) cur->setActive(false);
    open_ = w->handle();
    if (Object* m = menu.get()) m->setActive(false);
    w->setActive(true);
    runBindings(*this, "onOpen", onOpen, MethodArg(name));
    return true;
}

void WindowHost::close() {
    Object* w = open_.get();
    if (!w) return;
    // Copied because deactivating the window may run code that destroys it, and onClose still
    // needs the name.
    std::string name = w->name;
    open_ = {};
    w->setActive(false);
    if (Object* m = menu.get()) m->setActive(true);
    runBindings(*this, "onClose", onClose, MethodArg(name));
}

std::string WindowHost::openWindowName() const {
    Object* w = open_.get();
    return w ? w->name : std::string();
}

}  // namespace eng
