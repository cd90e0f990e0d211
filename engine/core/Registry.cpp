#include "engine/core/Registry.h"

#include <algorithm>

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
    if (c.classInfo()) return c.classInfo();
    return find(std::type_index(typeid(c)));
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
    const ClassInfo* info = find(name);
    if (!info || !info->factory) return nullptr;
    auto c = info->factory();
    return c;
}

namespace {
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
    if (!o) {
        if (error) *error = "binding target " + b.targetPath + " is gone";
        return false;
    }
    for (auto& c : o->components()) {
        if (!c->alive()) continue;
        const ClassInfo* info = infoOf(*c);
        if (info && info->isA(b.className)) return call(*c, b.method, b.arg, error);
    }
    if (error) *error = "no " + b.className + " on " + b.targetPath;
    o->world().log().error("binding: no " + b.className + " on " + b.targetPath);
    return false;
}

// ---- codecs -------------------------------------------------------------------------------------

std::string jsonKind(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a bool";
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}

std::string checkFloats(const Json& j, int minCount, int maxCount) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount)
        return "expected a list of " + std::to_string(minCount) + " numbers, got " + jsonKind(j);
    for (auto& e : j)
        if (!e.is_number()) return "expected numbers, got " + jsonKind(e);
    return "";
}

std::vector<float> decodeFloats(const Json& j) {
    std::vector<float> out;
    for (auto& e : j)
        out.push_back(e.get<float>());
    while (out.size() < 4)
        out.push_back(0);
    return out;
}

std::string checkColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::all_of(s.begin() + 1, s.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        return hex ? "" : "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    }
    return checkFloats(j, 3, 4);
}

glm::vec4 decodeColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        auto byte = [&](std::size_t i) {
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    auto f = decodeFloats(j);
    return {f[0], f[1], f[2], j.size() == 4 ? f[3] : 1.0f};
}

std::string checkObjectPath(const Json& j, CheckContext& ctx, const std::string* requiredClass) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an object path, got " + jsonKind(j);
    std::string path = j.get<std::string>();
    const std::vector<std::string>* classes = ctx.classesAt(path);
    if (!classes) return "no object at path " + path;
    if (classes == &CheckContext::kUnchecked) return "";
    if (requiredClass && !requiredClass->empty()) {
        for (auto& c : *classes) {
            const ClassInfo* ci = ctx.registry.find(c);
            if (ci && ci->isA(*requiredClass)) return "";
        }
        return "object " + path + " has no " + *requiredClass;
    }
    return "";
}

std::string checkBinding(const Json& j, CheckContext& ctx) {
    if (!j.is_object()) return "expected a binding {target, class, method, arg}";
    for (auto& [k, v] : j.items())
        if (k != "target" && k != "class" && k != "method" && k != "arg") return "unknown binding key " + k;
    if (!j.contains("target") || !j.contains("class") || !j.contains("method"))
        return "binding needs target, class and method";
    if (!j["class"].is_string() || !j["method"].is_string())
        return "binding class and method must be strings";
    std::string cls = j["class"].get<std::string>();
    const ClassInfo* ci = ctx.registry.find(cls);
    if (!ci) return "unknown class " + cls;
    std::string e = checkObjectPath(j["target"], ctx, &cls);
    if (!e.empty()) return e;
    const MethodInfo* m = ci->method(j["method"].get<std::string>());
    if (!m) return "unknown method " + cls + "." + j["method"].get<std::string>();
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        bool ok = false;
        switch (m->argType) {
            case ArgType::None:
                ok = a.is_null();
                break;
            case ArgType::Bool:
                ok = a.is_boolean();
                break;
            case ArgType::Int:
                ok = a.is_number_integer();
                break;
            case ArgType::Float:
                ok = a.is_number();
                break;
            case ArgType::String:
                ok = a.is_string();
                break;
            case ArgType::Object:
                ok = a.is_null() || checkObjectPath(a, ctx, nullptr).empty();
                break;
        }
        if (!ok)
            return "method " + cls + "." + m->name + " takes " + argTypeName(m->argType) + ", got " +
                   jsonKind(a);
    }
    return "";
}

Binding decodeBinding(const Json& j, LoadContext& ctx) {
    Binding b;
    b.targetPath = j["target"].get<std::string>();
    b.target = Handle<Object>(ctx.resolve(b.targetPath));
    b.className = j["class"].get<std::string>();
    b.method = j["method"].get<std::string>();
    const ClassInfo* ci = ctx.registry.find(b.className);
    const MethodInfo* m = ci ? ci->method(b.method) : nullptr;
    if (j.contains("arg") && m) {
        const Json& a = j["arg"];
        switch (m->argType) {
            case ArgType::None:
                break;
            case ArgType::Bool:
                b.arg = a.get<bool>();
                break;
            case ArgType::Int:
                b.arg = a.get<int>();
                break;
            case ArgType::Float:
                b.arg = a.get<float>();
                break;
            case ArgType::String:
                b.arg = a.get<std::string>();
                break;
            case ArgType::Object:
                if (a.is_string()) b.arg = Handle<Object>(ctx.resolve(a.get<std::string>()));
                break;
        }
    }
    return b;
}

glm::quat eulerDegreesToQuat(glm::vec3 deg) {
    return eulerToQuat(deg);
}

}  // namespace eng
