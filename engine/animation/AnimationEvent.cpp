/*
 * Turns an animation event into a registry call. The components are searched in order for the
 * event's method name, and the method's declared argument type picks which of the event's four
 * parameters is passed.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/core/World.h"

namespace eng {

bool deliverAnimationEvent(Object& object, const AnimationEvent& event, std::string_view source) {
    World& world = object.world();
    const Registry& registry = world.registry();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->alive()) continue;
        const ClassInfo* info = registry.infoOf(*c);
        // A component whose class the registry does not know is passed over like one without the
        // method.
        const MethodInfo* m = info ? info->method(event.method) : nullptr;
        if (!m) continue;
        MethodArg arg;
        switch (m->argType) {
            case ArgType::Bool:
                arg = event.boolParameter;
                break;
            case ArgType::Int:
                arg = event.intParameter;
                break;
            case ArgType::Float:
                arg = event.floatParameter;
                break;
            case ArgType::String:
                arg = event.stringParameter;
                break;
            // A method without an argument gets the default-constructed arg.
            default:
                break;
        }
        // The first match ends the search even when its call fails, so a later component with the
        // same method is not tried.
        return registry.call(*c, event.method, arg);
    }
    world.log().error(std::string(source) + " event " + event.method + " on " + object.path() +
                      ": no component has this method");
    return false;
}

}  // namespace eng
