/*
 * Looks up descriptions of classes, records and enums by name or C++ type, creates components from
 * them and calls their methods by name. A binding is first resolved to a live component and then
 * takes the same path as a direct call: find the description, check the argument, run the method
 * under the world's guard. Lookups return pointers to entries the registry owns, or null when
 * nothing matches.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

const char* argTypeName(ArgType t) {
    switch (t) {
        case ArgType::None:
            return "none";
        case ArgType::Bool:
            return "bool";
        case ArgType::Int:
            return "int";
        case ArgType::Float:
            return "float";
        case ArgType::String:
            return "string";
        case ArgType::Object:
            return "object";
    }
    return "?";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const MethodInfo* ClassInfo::method(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}
bool ClassInfo::isA(std::string_view className) const {
    // bases already holds the whole chain, since the builder copies a base's own bases too, so one
    // flat search is enough.
    return name == className || std::find(bases.begin(), bases.end(), className) != bases.end();
}
const FieldInfo* RecordInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}
const ClassInfo* Registry::find(std::type_index type) const {
    // Matches the exact type only; a subclass that is not registered is not found through its
    // base.
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}
const RecordInfo* Registry::findRecord(std::type_index type) const {
    auto it = records_.find(type);
    return it == records_.end() ? nullptr : it->second.get();
}
const std::pair<std::string, std::vector<std::pair<std::string, int>>>* Registry::findEnum(
    std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : &it->second;
}
std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> out;
    for (auto& [n, c] : classes_)
        out.push_back(n);
    return out;
}

const ClassInfo* Registry::infoOf(const Component& c) const {
    // The info held by the component wins; the fallback uses its dynamic type.
    if (c.classInfo()) return c.classInfo();
    return find(std::type_index(typeid(c)));
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
    const ClassInfo* info = find(name);
    // Abstract classes and those without a default constructor are registered without a factory,
    // so they give null just like unknown names.
    if (!info || !info->factory) return nullptr;
    auto c = info->factory();
    return c;
}

namespace {
// Accepts the conversions that argValue makes: an int 3 passes as true for a bool and as 3.0 for a
// float. A float for an int parameter is refused.
bool argMatches(ArgType t, const MethodArg& a) {
    switch (t) {
        case ArgType::None:
            return true;  // a fixed argument given to a method without one is ignored
        case ArgType::Bool:
            return std::holds_alternative<bool>(a) || std::holds_alternative<int>(a);
        case ArgType::Int:
            return std::holds_alternative<int>(a);
        case ArgType::Float:
            return std::holds_alternative<float>(a) || std::holds_alternative<int>(a);
        case ArgType::String:
            return std::holds_alternative<std::string>(a);
        case ArgType::Object:
            return std::holds_alternative<Handle<Object>>(a) || std::holds_alternative<std::monostate>(a);
    }
    return false;
}
}  // namespace

bool Registry::call(Component& c, std::string_view method, const MethodArg& arg, std::string* error) const {
    const ClassInfo* info = infoOf(c);
    const MethodInfo* m = info ? info->method(method) : nullptr;
    if (!m) {
        std::string e = "no method " + c.className() + "." + std::string(method);
        if (error) *error = e;
        c.world().log().error(e);
        return false;
    }
    // An empty argument passes for any type, and the method then receives the default: false, 0,
    // an empty string or a null object.
    if (m->argType != ArgType::None && !argMatches(m->argType, arg) &&
        !std::holds_alternative<std::monostate>(arg)) {
        std::string e = c.className() + "." + std::string(method) + " takes " + argTypeName(m->argType);
        if (error) *error = e;
        c.world().log().error(e);
        return false;
    }
    return c.world().guard(&c, method, [&] { m->call(c, arg); });
}

bool Registry::call(const Binding& b, std::string* error) const {
    Object* o = b.target.get();
    // Without the object there is no world to log to, so this failure is reported only through
    // error.
    if (!o) {
        if (error) *error = "binding target " + b.targetPath + " is gone";
        return false;
    }
    for (auto& c : o->components()) {
        if (!c->alive()) continue;
        const ClassInfo* info = infoOf(*c);
        // A component of a derived class matches as well. The first live match decides: if its
        // call fails, later components are not tried.
        if (info && info->isA(b.className)) return call(*c, b.method, b.arg, error);
    }
    if (error) *error = "no " + b.className + " on " + b.targetPath;
    o->world().log().error("binding: no " + b.className + " on " + b.targetPath);
    return false;
}

}  // namespace eng
