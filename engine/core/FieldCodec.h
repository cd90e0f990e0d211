/*
 * Turns each C++ field type into code that vets a JSON value and code that decodes it, chosen at
 * compile time from the type. makeField wraps both as type-erased functions in a FieldInfo,
 * together with the accessor that finds the field inside its holder. checkValue answers with an
 * empty string for a good value or a message for a bad one. decodeValue takes the same branches
 * but trusts its input, so it must run only on JSON that passed the check for the same type. Lists
 * and records recurse, and enums and records need their registry entries before a value is
 * checked.
 */
#pragma once
// Reading field values from scene JSON: the check and decode of every field type, and the
// registration of fields. Included by the files that register fields and by the scene loader.
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

namespace eng {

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
std::string checkValue(const Json& j, CheckContext& ctx);
template <class V>
V decodeValue(const Json& j, LoadContext& ctx);

// `access` turns an untyped holder pointer into a pointer to the field. The lambdas below keep
// copies of it, so the FieldInfo can outlive this call, but they must be given a holder of the
// type `access` expects.
template <class V>
FieldInfo makeField(std::string name, std::function<V*(void*)> access) {
    FieldInfo f;
    f.name = std::move(name);
    // Checking takes no holder, so a value can be vetted before the object that will receive it
    // exists.
    f.check = [](const Json& j, CheckContext& ctx) { return checkValue<V>(j, ctx); };
    // The whole field is replaced: a list is not appended to, and record members the JSON leaves
    // out end up at their defaults.
    f.apply = [access](void* h, const Json& j, LoadContext& ctx) { *access(h) = decodeValue<V>(j, ctx); };
    // Only handles and lists of handles get a `target`, which reports the object a reference leads
    // to. For a component that is the object owning it.
    if constexpr (IsHandle<V>::value) {
        // A single handle has no elements, so the index is ignored.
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
                // With three elements, -1 and 3 both read as no target. The size is cast so the
                // comparison stays signed.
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

template <class V>
struct FieldCodec {
    // As a class template this can be partially specialised for a family of types, which the
    // function template makeField cannot.
    static FieldInfo make(std::string name, std::function<V*(void*)> access) {
        return makeField<V>(std::move(name), std::move(access));
    }
};

// ---- codec implementations ---------------------------------------------------------------------

// An integer of a type with `digits` value bits: written as an integer, or as a number with no
// fraction, within the type's range (named by `range` in the message) before any narrowing.
std::string checkInteger(const Json& j, bool isSigned, int digits, const std::string& range);
// A finite number within +-max.
std::string checkNumber(const Json& j, double max);
std::string checkEnumIndex(const Json& j,
                           const std::pair<std::string, std::vector<std::pair<std::string, int>>>& e);
std::string checkFloats(const Json& j, int minCount, int maxCount);
std::vector<float> decodeFloats(const Json& j);
std::string checkColor(const Json& j);
glm::vec4 decodeColor(const Json& j);
// A null `requiredClass` is passed for handles to objects. Handles to components pass a class
// name, which is empty when the target type is not registered.
std::string checkObjectPath(const Json& j, CheckContext& ctx, const std::string* requiredClass);
std::string checkBinding(const Json& j, CheckContext& ctx);
Binding decodeBinding(const Json& j, LoadContext& ctx);
glm::quat eulerDegreesToQuat(glm::vec3 deg);

template <class V>
std::string checkValue(const Json& j, CheckContext& ctx) {
    // Must come before the integral branch, because is_integral_v is true for bool as well.
    if constexpr (std::is_same_v<V, bool>) {
        return j.is_boolean() ? "" : "expected a bool, got " + jsonKind(j);
    } else if constexpr (std::is_integral_v<V>) {
        // `digits` leaves out the sign bit: int8_t passes 7 with the range text "-128..127",
        // uint8_t passes 8 with "0..255".
        return checkInteger(j, std::is_signed_v<V>, std::numeric_limits<V>::digits,
                            std::to_string(std::numeric_limits<V>::min()) + ".." +
                                std::to_string(std::numeric_limits<V>::max()));
    } else if constexpr (std::is_floating_point_v<V>) {
        // For a float field the bound is about 3.4e38, so 1e39 is caught here instead of failing
        // to fit when narrowed.
        return checkNumber(j, static_cast<double>(std::numeric_limits<V>::max()));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return j.is_string() ? "" : "expected a string, got " + jsonKind(j);
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return checkFloats(j, 2, 2);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return checkFloats(j, 3, 3);
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        // A vec4 field is read as a colour, not as a plain list of four numbers.
        return checkColor(j);
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        // Rotations are written as three Euler angles in degrees, not as four quaternion
        // components.
        return checkFloats(j, 3, 3);
    } else if constexpr (IsHandle<V>::value) {
        using Target = typename IsHandle<V>::Target;
        if constexpr (std::is_base_of_v<Object, Target>) {
            return checkObjectPath(j, ctx, nullptr);
        } else {
            // A component reference is either a bare path or an object with a path and an optional
            // class. Without a class, the registered name of Target is what the path check is
            // given.
            const ClassInfo* ci = ctx.registry.find(typeid(Target));
            std::string cls = ci ? ci->name : std::string();
            if (j.is_object()) {
                if (!j.contains("path")) return "expected {\"path\": ...}";
                if (j.contains("class")) {
                    if (!j["class"].is_string()) return "class must be a string";
                    const ClassInfo* named = ctx.registry.find(j["class"].get<std::string>());
                    if (!named) return "unknown class " + j["class"].get<std::string>();
                    // The named class may narrow the field's type but not leave it. This test is
                    // skipped when Target itself is not registered.
                    if (ci && !named->isA(ci->name)) return "class " + named->name + " is not a " + ci->name;
                    cls = named->name;
                }
                return checkObjectPath(j["path"], ctx, &cls);
            }
            return checkObjectPath(j, ctx, &cls);
        }
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) return "expected a list, got " + jsonKind(j);
        // The first bad element ends the check, and each level adds its own prefix: a wrong third
        // entry in a record's field "tags" reads "tags: [2]: expected a string, got ...". An empty
        // list passes.
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string e = checkValue<typename IsVector<V>::Elem>(j[i], ctx);
            if (!e.empty()) return "[" + std::to_string(i) + "]: " + e;
        }
        return "";
    } else if constexpr (std::is_enum_v<V>) {
        // The entry pairs the enum's name with its list of value names and numbers. JSON may give
        // either a number or a name, and names must match exactly, including case.
        auto* e = ctx.registry.findEnum(typeid(V));
        if (!e) return "enum type not registered";
        if (j.is_number()) return checkEnumIndex(j, *e);
        if (!j.is_string()) return "expected an enum name, got " + jsonKind(j);
        for (auto& [n, v] : e->second)
            if (n == j.get<std::string>()) return "";
        return "unknown " + e->first + " value \"" + j.get<std::string>() + "\"";
    } else if constexpr (std::is_same_v<V, Binding>) {
        return checkBinding(j, ctx);
    } else {
        // Any type not handled above is taken to be a registered record. Omitted fields are
        // accepted, so {} passes, but one unknown key rejects the whole record.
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
        // checked: an integer in V's range, possibly written with a zero fraction
        if (j.is_number_float()) return static_cast<V>(j.get<double>());
        return j.get<V>();
    } else if constexpr (std::is_floating_point_v<V>) {
        return j.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return j.get<std::string>();
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        auto f = decodeFloats(j);
        // Indexing is unguarded here and below; it relies on the element counts checkValue
        // demanded.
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
        // Both written forms meet here as one path value. operator[] on a const Json needs the key
        // to exist, so the object form must carry "path".
        const Json& p = j.is_object() ? j["path"] : j;
        if (p.is_null()) return V();
        Object* o = ctx.resolve(p.get<std::string>());
        // A path that resolves to nothing gives an empty handle, not an error.
        if (!o) return V();
        if constexpr (std::is_base_of_v<Object, Target>) {
            return V(o);
        } else {
            if (j.is_object() && j.contains("class")) {
                const ClassInfo* ci = ctx.registry.find(j["class"].get<std::string>());
                // The first live component of the named class, or of one derived from it, wins. If
                // none matches, the lookup by Target below decides.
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
        // Going through double lets 2 and 2.0 select the same enumerator.
        if (j.is_number()) return static_cast<V>(static_cast<int>(j.get<double>()));
        // Used without a null test, because checkValue has already refused unregistered enums.
        auto* e = ctx.registry.findEnum(typeid(V));
        for (auto& [n, v] : e->second)
            if (n == j.get<std::string>()) return static_cast<V>(v);
        return V{};
    } else if constexpr (std::is_same_v<V, Binding>) {
        return decodeBinding(j, ctx);
    } else {
        // Starts from a default record and applies just the keys present, with `out` itself as the
        // holder. The unguarded field lookup depends on checkValue having refused unknown keys.
        V out{};
        const RecordInfo* r = ctx.registry.findRecord(typeid(V));
        for (auto& [k, v] : j.items())
            r->field(k)->apply(&out, v, ctx);
        return out;
    }
}

}  // namespace eng
