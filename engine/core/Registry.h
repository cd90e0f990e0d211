#pragma once
// The class registry: each component class registers its name, a factory, its scene-set fields
// (typed) and its by-name methods. Scene files, delayed calls, animation events, button bindings
// and the play driver all go through it. Field values are read from JSON by the codecs in
// engine/core/FieldCodec.h, included only where fields are registered or scenes are read.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
// The JSON check and decode of a field type V: defined in engine/core/FieldCodec.h.
template <class V>
struct FieldCodec;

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
    // Returned by classesAt for a path that cannot be checked here (a prefab's reference into the
    // scene that will hold it): any class is accepted.
    static inline const std::vector<std::string> kUnchecked{};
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
    // For reference fields: classes the object referred to must have (checked by the scene checker).
    std::vector<std::string> targetNeeds;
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
    std::vector<std::string> needs;  // classes that must be on the same object (checked by the scene checker)

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    bool isA(std::string_view className) const;
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view n) const;
};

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

    // A joint between two engine modules, set by engine/all: a value of type J that the lower
    // module reads (nav's collider shapes, say). Null when not set.
    template <class J>
    void setJoint(J joint) {
        joints_[typeid(J)] = std::make_shared<const J>(std::move(joint));
    }
    template <class J>
    const J* joint() const {
        auto it = joints_.find(typeid(J));
        return it == joints_.end() ? nullptr : static_cast<const J*>(it->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<const void>> joints_;
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
    std::unordered_map<std::type_index, std::unique_ptr<RecordInfo>> records_;
    std::unordered_map<std::type_index, std::pair<std::string, std::vector<std::pair<std::string, int>>>>
        enums_;
};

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
        for (auto& n : b->needs)
            info_.needs.push_back(n);
        return *this;
    }

    // The class works only with a component of class `other` on its own object.
    ClassBuilder& needs(std::string other) {
        info_.needs.push_back(std::move(other));
        return *this;
    }
    // The reference field registered last must name an object with a component of class `other`.
    ClassBuilder& targetNeeds(std::string other) {
        if (info_.fields.empty()) throw std::logic_error("targetNeeds before any field of " + info_.name);
        info_.fields.back().targetNeeds.push_back(std::move(other));
        return *this;
    }

    // A scene-set field. Its codec is in engine/core/FieldCodec.h, which a file registering fields
    // includes (without it, FieldCodec<V> is an incomplete type here).
    template <class V, class C>
    ClassBuilder& field(std::string name, V C::*member) {
        std::erase_if(info_.fields, [&](const FieldInfo& f) { return f.name == name; });
        info_.fields.push_back(FieldCodec<V>::make(std::move(name), [member](void* h) -> V* {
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
        info_.fields.push_back(FieldCodec<V>::make(
            std::move(name), [member](void* h) -> V* { return &(static_cast<T*>(h)->*member); }));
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
        ref.factory = [] { return std::unique_ptr<Component>(makeComponent<T>()); };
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

}  // namespace eng
