// The subjects an engine assertion names: a component on its object, or an object by its path.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Assert.h"

namespace eng {

std::string assertSubject(const Component* c) {
    if (!c) return "no component";
    return "component " + c->className() + " on " + c->object().path();
}

std::string assertSubject(const Object* o) {
    if (!o) return "no object";
    return "object " + o->path();
}

}  // namespace eng
