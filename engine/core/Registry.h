#pragma once
// The class registry: each component class registers its name, a factory, its scene-set fields
// (typed) and its by-name methods. Scene files, delayed calls, animation events, button bindings
// and the play driver all go through it.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

using Json = nlohmann::json;
class Registry;

// Argument of a by-name method: none, bool, int, float, string or object.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>>;
enum class ArgType { None, Bool, Int, Float, String, Object };
const char* argTypeName(ArgType t);

// A button binding or animation event target: method on a class on an object, with a fixed argument.
struct Binding {
    Handle<Object> target;
    std::string targetPath;
    std::string className;
    std::string method;
    MethodArg arg;
};

// Validation of a field value before anything is created.
struct CheckContext {
    const Registry& registry;
    // The classes of the object at a path in the file being loaded; nullptr when there is no such object.
    std::function<const std::vector<std::string>*(std::string_view path)> classesAt;
};

// Resolution while fields are applied: object paths of the file being loaded (or live scene paths).
struct LoadContext {
    const Registry& registry;
    std::function<Object*(std::string_view path)> resolve;
};

struct FieldInfo {
    std::string name;
    std::function<std::string(const Json&, CheckContext&)> check;  // empty text when valid
    std::function<void(void* holder, const Json&, LoadContext&)> apply;
    // For reference fields: the object referred to (index into list fields); nullptr otherwise.
    std::function<Object*(void* holder, int index)> target;
};

struct MethodInfo {
    std::string name;
    ArgType argType = ArgType::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::string> bases;  // names of registered bases, nearest first

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    bool isA(std::string_view className) const;
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view n) const;
};

// ---- field codecs -------------------------------------------------------------------------------

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Elem = T;
};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

std::string jsonKind(const Json& j);

template <class V>
struct FieldCodec;

template <class V>
std::string checkValue(const Json& j, CheckContext& ctx);
template <class V>
V decodeValue(const Json& j, LoadContext& ctx);

class Registry {
public:
    template <class T>
    class ClassBuilder;
    template <class T>
    class RecordBuilder;

    template <class T>
    ClassBuilder<T> add(const std::string& name);
    template <class T>
    RecordBuilder<T> record(std::string name);
    template <class E>
    void enumType(std::string name, std::vector<std::pair<std::string, int>> values) {
        enums_[typeid(E)] = {std::move(name), std::move(values)};
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    const RecordInfo* findRecord(std::type_index type) const;
    const std::pair<std::string, std::vector<std::pair<std::string, int>>>* findEnum(std::type_index t) const;
    std::vector<std::string> classNames() const;

    // Creates a component by class name; nullptr for an unknown name.
    std::unique_ptr<Component> create(std::string_view name) const;

    // Calls a by-name method; logs and returns false when the method is unknown or the argument has
    // the wrong type. A method returning a routine is started as a routine.
    bool call(Component& c, std::string_view method, const MethodArg& arg,
              std::string* error = nullptr) const;
    // Runs a binding: the first live component of its class on its target object.
    bool call(const Binding& b, std::string* error = nullptr) const;

    const ClassInfo* infoOf(const Component& c) const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
    std::unordered_map<std::type_index, std::unique_ptr<RecordInfo>> records_;
    std::unordered_map<std::type_index, std::pair<std::string, std::vector<std::pair<std::string, int>>>>
        enums_;
};

template <class V>
FieldInfo makeField(std::string name, std::function<V*(void*)> access) {
    FieldInfo f;
    f.name = std::move(name);
    f.check = [](const Json& j, CheckContext& ctx) { return checkValue<V>(j, ctx); };
    f.apply = [access](void* h, const Json& j, LoadContext& ctx) { *access(h) = decodeValue<V>(j, ctx); };
    if constexpr (IsHandle<V>::value) {
        f.target = [access](void* h, int) -> Object* {
            auto* p = access(h)->get();
            if (!p) return nullptr;
            if constexpr (std::is_base_of_v<Object, typename IsHandle<V>::Target>)
                return p;
            else
                return &p->object();
        };
    } else if constexpr (IsVector<V>::value) {
        using E = typename IsVector<V>::Elem;
        if constexpr (IsHandle<E>::value) {
            f.target = [access](void* h, int i) -> Object* {
                auto& v = *access(h);
                if (i < 0 || i >= static_cast<int>(v.size())) return nullptr;
                auto* p = v[i].get();
                if (!p) return nullptr;
                if constexpr (std::is_base_of_v<Object, typename IsHandle<E>::Target>)
                    return p;
                else
                    return &p->object();
            };
        }
    }
    return f;
}

template <class T>
class Registry::ClassBuilder {
public:
    ClassBuilder(Registry& r, ClassInfo& info) : r_(r), info_(info) {}

    // Inherit fields and methods of a registered base class.
    ClassBuilder& base(std::string_view name) {
        const ClassInfo* b = r_.find(name);
        if (!b) throw std::logic_error("unknown base class " + std::string(name));
        info_.bases.push_back(b->name);
        for (auto& n : b->bases)
            info_.bases.push_back(n);
        for (auto& f : b->fields)
            info_.fields.push_back(f);
        for (auto& m : b->methods)
            info_.methods.push_back(m);
        return *this;
    }

    template <class V, class C>
    ClassBuilder& field(std::string name, V C::*member) {
        std::erase_if(info_.fields, [&](const FieldInfo& f) { return f.name == name; });
        info_.fields.push_back(makeField<V>(name, [member](void* h) -> V* {
            auto* t = dynamic_cast<C*>(static_cast<Component*>(h));
            return &(t->*member);
        }));
        return *this;
    }

    template <class R, class C, class... A>
    ClassBuilder& method(const std::string& name, R (C::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "by-name methods take at most one argument");
        MethodInfo m;
        m.name = name;
        if constexpr (sizeof...(A) == 0) {
            m.argType = ArgType::None;
            m.call = [fn](Component& c, const MethodArg&) {
                invokeMember<R, C>(c, [&](C& t) { return (t.*fn)(); });
            };
        } else {
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            m.argType = argTypeOf<Arg>();
            m.call = [fn](Component& c, const MethodArg& a) {
                Arg v = argValue<Arg>(a);
                invokeMember<R, C>(c, [&](C& t) { return (t.*fn)(v); });
            };
        }
        std::erase_if(info_.methods, [&](const MethodInfo& x) { return x.name == name; });
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    template <class R, class C, class F>
    static void invokeMember(Component& c, F&& f) {
        auto* t = dynamic_cast<C*>(&c);
        if (!t) return;
        if constexpr (std::is_same_v<R, Routine>)
            c.startRoutine(f(*t));
        else
            f(*t);
    }

    template <class Arg>
    static constexpr ArgType argTypeOf() {
        if constexpr (std::is_same_v<Arg, bool>)
            return ArgType::Bool;
        else if constexpr (std::is_integral_v<Arg>)
            return ArgType::Int;
        else if constexpr (std::is_floating_point_v<Arg>)
            return ArgType::Float;
        else if constexpr (std::is_same_v<Arg, std::string>)
            return ArgType::String;
        else if constexpr (std::is_same_v<Arg, Object*> || std::is_same_v<Arg, Handle<Object>>)
            return ArgType::Object;
        else
            static_assert(sizeof(Arg) == 0, "unsupported by-name argument type");
    }
    template <class Arg>
    static Arg argValue(const MethodArg& a) {
        if constexpr (std::is_same_v<Arg, bool>) {
            if (auto* b = std::get_if<bool>(&a)) return *b;
            if (auto* i = std::get_if<int>(&a)) return *i != 0;
            return false;
        } else if constexpr (std::is_integral_v<Arg>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<Arg>(*f);
            return 0;
        } else if constexpr (std::is_floating_point_v<Arg>) {
            if (auto* f = std::get_if<float>(&a)) return *f;
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            return 0;
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            return {};
        } else if constexpr (std::is_same_v<Arg, Object*>) {
            if (auto* h = std::get_if<Handle<Object>>(&a)) return h->get();
            return nullptr;
        } else {
            if (auto* h = std::get_if<Handle<Object>>(&a)) return *h;
            return {};
        }
    }

    Registry& r_;
    ClassInfo& info_;
};

template <class T>
class Registry::RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    template <class V>
    RecordBuilder& field(std::string name, V T::*member) {
        info_.fields.push_back(
            makeField<V>(name, [member](void* h) -> V* { return &(static_cast<T*>(h)->*member); }));
        return *this;
    }

private:
    RecordInfo& info_;
};

template <class T>
Registry::ClassBuilder<T> Registry::add(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    // registering a name again starts its entry afresh, in place, so live components keep their info
    auto& slot = classes_[name];
    if (!slot) slot = std::make_unique<ClassInfo>();
    ClassInfo& ref = *slot;
    ref = ClassInfo{};
    ref.name = name;
    ref.type = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        ref.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    byType_[typeid(T)] = &ref;
    return ClassBuilder<T>(*this, ref);
}

template <class T>
Registry::RecordBuilder<T> Registry::record(std::string name) {
    auto info = std::make_unique<RecordInfo>();
    info->name = std::move(name);
    RecordInfo& ref = *info;
    records_[typeid(T)] = std::move(info);
    return RecordBuilder<T>(ref);
}

// ---- codec implementations ---------------------------------------------------------------------

std::string checkFloats(const Json& j, int minCount, int maxCount);
std::vector<float> decodeFloats(const Json& j);
std::string checkColor(const Json& j);
glm::vec4 decodeColor(const Json& j);
std::string checkObjectPath(const Json& j, CheckContext& ctx, const std::string* requiredClass);
std::string checkBinding(const Json& j, CheckContext& ctx);
Binding decodeBinding(const Json& j, LoadContext& ctx);
glm::quat eulerDegreesToQuat(glm::vec3 deg);

template <class V>
std::string checkValue(const Json& j, CheckContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        return j.is_boolean() ? "" : "expected a bool, got " + jsonKind(j);
    } else if constexpr (std::is_integral_v<V>) {
        if (j.is_number_integer()) return "";
        if (j.is_number_float() &&
            j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>())))
            return "";
        return "expected an integer, got " + jsonKind(j);
    } else if constexpr (std::is_floating_point_v<V>) {
        return j.is_number() ? "" : "expected a number, got " + jsonKind(j);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return j.is_string() ? "" : "expected a string, got " + jsonKind(j);
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return checkFloats(j, 2, 2);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return checkFloats(j, 3, 3);
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return checkColor(j);
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        return checkFloats(j, 3, 3);
    } else if constexpr (IsHandle<V>::value) {
        using Target = typename IsHandle<V>::Target;
        if constexpr (std::is_base_of_v<Object, Target>) {
            return checkObjectPath(j, ctx, nullptr);
        } else {
            const ClassInfo* ci = ctx.registry.find(typeid(Target));
            std::string cls = ci ? ci->name : std::string();
            if (j.is_object()) {
                if (!j.contains("path")) return "expected {\"path\": ...}";
                if (j.contains("class")) {
                    if (!j["class"].is_string()) return "class must be a string";
                    const ClassInfo* named = ctx.registry.find(j["class"].get<std::string>());
                    if (!named) return "unknown class " + j["class"].get<std::string>();
                    if (ci && !named->isA(ci->name)) return "class " + named->name + " is not a " + ci->name;
                    cls = named->name;
                }
                return checkObjectPath(j["path"], ctx, &cls);
            }
            return checkObjectPath(j, ctx, &cls);
        }
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) return "expected a list, got " + jsonKind(j);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string e = checkValue<typename IsVector<V>::Elem>(j[i], ctx);
            if (!e.empty()) return "[" + std::to_string(i) + "]: " + e;
        }
        return "";
    } else if constexpr (std::is_enum_v<V>) {
        auto* e = ctx.registry.findEnum(typeid(V));
        if (!e) return "enum type not registered";
        if (j.is_number_integer()) return "";
        if (!j.is_string()) return "expected an enum name, got " + jsonKind(j);
        for (auto& [n, v] : e->second)
            if (n == j.get<std::string>()) return "";
        return "unknown " + e->first + " value \"" + j.get<std::string>() + "\"";
    } else if constexpr (std::is_same_v<V, Binding>) {
        return checkBinding(j, ctx);
    } else {
        const RecordInfo* r = ctx.registry.findRecord(typeid(V));
        if (!r) return "record type not registered";
        if (!j.is_object()) return "expected a " + r->name + " record, got " + jsonKind(j);
        for (auto& [k, v] : j.items()) {
            const FieldInfo* f = r->field(k);
            if (!f) return "unknown field " + r->name + "." + k;
            std::string e = f->check(v, ctx);
            if (!e.empty()) return k + ": " + e;
        }
        return "";
    }
}

template <class V>
V decodeValue(const Json& j, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<V>(j.get<double>());
    } else if constexpr (std::is_floating_point_v<V>) {
        return j.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return j.get<std::string>();
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        auto f = decodeFloats(j);
        return {f[0], f[1]};
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        auto f = decodeFloats(j);
        return {f[0], f[1], f[2]};
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return decodeColor(j);
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        auto f = decodeFloats(j);
        return eulerDegreesToQuat({f[0], f[1], f[2]});
    } else if constexpr (IsHandle<V>::value) {
        using Target = typename IsHandle<V>::Target;
        const Json& p = j.is_object() ? j["path"] : j;
        if (p.is_null()) return V();
        Object* o = ctx.resolve(p.get<std::string>());
        if (!o) return V();
        if constexpr (std::is_base_of_v<Object, Target>) {
            return V(o);
        } else {
            if (j.is_object() && j.contains("class")) {
                const ClassInfo* ci = ctx.registry.find(j["class"].get<std::string>());
                for (auto& c : o->components())
                    if (c->alive() && ci && c->classInfo() && c->classInfo()->isA(ci->name))
                        return V(dynamic_cast<Target*>(c.get()));
            }
            return V(o->get<Target>());
        }
    } else if constexpr (IsVector<V>::value) {
        V out;
        for (auto& e : j)
            out.push_back(decodeValue<typename IsVector<V>::Elem>(e, ctx));
        return out;
    } else if constexpr (std::is_enum_v<V>) {
        if (j.is_number_integer()) return static_cast<V>(j.get<int>());
        auto* e = ctx.registry.findEnum(typeid(V));
        for (auto& [n, v] : e->second)
            if (n == j.get<std::string>()) return static_cast<V>(v);
        return V{};
    } else if constexpr (std::is_same_v<V, Binding>) {
        return decodeBinding(j, ctx);
    } else {
        V out{};
        const RecordInfo* r = ctx.registry.findRecord(typeid(V));
        for (auto& [k, v] : j.items())
            r->field(k)->apply(&out, v, ctx);
        return out;
    }
}

}  // namespace eng
