/*
 * Runs scene bindings by name through the registry, each inside the world's guard. A binding with
 * no argument of its own takes the caller's dynamic value when the method's declared type accepts
 * it; otherwise the call goes out as the scene wrote it.
 */
#include "engine/core/Bindings.h"

#include "engine/core/World.h"

namespace eng {

namespace {

bool argFits(ArgType t, const MethodArg& a) {
    switch (t) {
        case ArgType::Bool:
            return std::holds_alternative<bool>(a);
        case ArgType::Int:
            return std::holds_alternative<int>(a);
        case ArgType::Float:
            return std::holds_alternative<float>(a);
        case ArgType::String:
            return std::holds_alternative<std::string>(a);
        case ArgType::Object:
            return std::holds_alternative<Handle<Object>>(a);
        // A method without an argument never receives the dynamic one.
        case ArgType::None:
            return false;
    }
    return false;
}

}  // namespace

void runBindings(Component& owner, std::string_view what, const std::vector<Binding>& bindings,
                 const MethodArg& dynamicArg) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a handler may change the bindings
    const std::vector<Binding> copy = bindings;
    World& world = owner.world();
    for (const Binding& b : copy) {
        // Tested before each binding, since the previous one may have destroyed the owner.
        if (!owner.alive()) return;
        Binding call = b;
        // monostate means no argument was set. A toggle's true reaches a Bool method this way, but
        // an argument fixed to false in the scene stays false.
        if (std::holds_alternative<std::monostate>(call.arg) &&
            !std::holds_alternative<std::monostate>(dynamicArg)) {
            const ClassInfo* ci = world.registry().find(call.className);
            const MethodInfo* m = ci ? ci->method(call.method) : nullptr;
            if (m && argFits(m->argType, dynamicArg)) call.arg = dynamicArg;
        }
        world.guard(&owner, what, [&] {
            std::string error;
            if (!world.registry().call(call, &error) && !call.target.get())
                world.log().error(owner.className() + "." + std::string(what) + ": " + error);
        });
    }
}

}  // namespace eng
