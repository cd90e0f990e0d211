/*
 * Checks and decodes JSON field values for scene data. The check functions return an empty string
 * for a good value and otherwise the error text, so callers can pass the text on or prefix it. The
 * decoders report no errors of their own and lean on the checks having passed. Bindings combine
 * both sides: the registry supplies the method's argument type, which selects the check and later
 * the type stored in the binding.
 */
#include "engine/core/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

// ---- field codecs -------------------------------------------------------------------------------------

std::string jsonKind(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a bool";
    // Integers also answer true to is_number, so they are tested first.
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}

// digits counts value bits without the sign: 31 for an int. range is only text for the message.
std::string checkInteger(const Json& j, bool isSigned, int digits, const std::string& range) {
    auto outOfRange = [&] { return j.dump() + " is out of range (" + range + ")"; };
    // Unsigned values also count as integers, so this branch comes first; one above the long long
    // maximum would be misread by the signed branch.
    if (j.is_number_unsigned()) {
        // digits < 64: the largest value is 2^digits - 1
        if (digits < 64 && j.get<unsigned long long>() >> digits) return outOfRange();
        return "";
    }
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        if (v < 0 && !isSigned) return outOfRange();
        // For 31 digits 2147483648 is refused and -2147483648 accepted. The digits < 63 test comes
        // first because 1LL << 63 does not fit a long long; with 63 digits every long long is in
        // range.
        if (digits < 63 && (v >= (1LL << digits) || v < -(1LL << digits))) return outOfRange();
        return "";
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // A float with no fraction passes as an integer: 3.0 is accepted, 3.5 is not.
        if (!std::isfinite(d) || d != std::trunc(d)) return "expected an integer, got " + j.dump();
        const double limit = std::ldexp(1.0, digits);  // one past the largest value
        // The limit is a power of two and so exact as a double, which 2^63 - 1 would not be; hence
        // >= at the top and < at the bottom.
        if (d >= limit || d < (isSigned ? -limit : 0.0)) return outOfRange();
        return "";
    }
    return "expected an integer, got " + jsonKind(j);
}

std::string checkNumber(const Json& j, double max) {
    if (!j.is_number()) return "expected a number, got " + jsonKind(j);
    double d = j.get<double>();
    // NaN would slip past the comparison with max, so finiteness is tested as well.
    if (!std::isfinite(d) || std::fabs(d) > max) return j.dump() + " is out of range";
    return "";
}

std::string checkEnumIndex(const Json& j,
                           const std::pair<std::string, std::vector<std::pair<std::string, int>>>& e) {
    std::string err = checkInteger(j, true, 31, "an int");
    if (!err.empty()) return err;
    // Read as a double because checkInteger also lets 3.0 through; a double holds every 32-bit int
    // exactly.
    const int v = static_cast<int>(j.get<double>());
    for (auto& [n, value] : e.second)
        if (value == v) return "";
    return "no " + e.first + " value " + j.dump();
}

std::string checkFloats(const Json& j, int minCount, int maxCount) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount)
        return "expected a list of " + std::to_string(minCount) + " numbers, got " + jsonKind(j);
    for (auto& e : j) {
        if (!e.is_number()) return "expected numbers, got " + jsonKind(e);
        // Bounded by the float maximum, since decodeFloats narrows each number to float.
        std::string err = checkNumber(e, static_cast<double>(std::numeric_limits<float>::max()));
        if (!err.empty()) return err;
    }
    return "";
}

std::vector<float> decodeFloats(const Json& j) {
    std::vector<float> out;
    for (auto& e : j)
        out.push_back(e.get<float>());
    // Padded with zeros to at least four entries, so callers may index up to [3] whatever the
    // list's length.
    while (out.size() < 4)
        out.push_back(0);
    return out;
}

std::string checkColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Seven characters are # with three byte pairs, nine add the alpha pair.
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
        // i is the position of a pair's first digit, with # at 0. "#FF8000" gives 1, 128/255
        // (about 0.502) and 0, with alpha 1.
        auto byte = [&](std::size_t i) {
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    auto f = decodeFloats(j);
    // Alpha depends on the JSON list's size, not on f, whose padding would make a three-number
    // colour fully transparent.
    return {f[0], f[1], f[2], j.size() == 4 ? f[3] : 1.0f};
}

// Null passes as "no object". A null or empty requiredClass accepts an object of any class.
std::string checkObjectPath(const Json& j, CheckContext& ctx, const std::string* requiredClass) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an object path, got " + jsonKind(j);
    std::string path = j.get<std::string>();
    const std::vector<std::string>* classes = ctx.classesAt(path);
    if (!classes) return "no object at path " + path;
    // Compared by address: kUnchecked is a marker, not a list to search, and it skips the class
    // test.
    if (classes == &CheckContext::kUnchecked) return "";
    if (requiredClass && !requiredClass->empty()) {
        for (auto& c : *classes) {
            const ClassInfo* ci = ctx.registry.find(c);
            // One component is enough, and isA lets a derived class satisfy the requirement.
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
    // Presence is settled before the lookups below, because indexing a const object by a missing
    // key is undefined.
    if (!j.contains("target") || !j.contains("class") || !j.contains("method"))
        return "binding needs target, class and method";
    if (!j["class"].is_string() || !j["method"].is_string())
        return "binding class and method must be strings";
    std::string cls = j["class"].get<std::string>();
    const ClassInfo* ci = ctx.registry.find(cls);
    if (!ci) return "unknown class " + cls;
    // The target must carry the binding's class, so the class is looked up first and passed along.
    std::string e = checkObjectPath(j["target"], ctx, &cls);
    if (!e.empty()) return e;
    const MethodInfo* m = ci->method(j["method"].get<std::string>());
    if (!m) return "unknown method " + cls + "." + j["method"].get<std::string>();
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        // ok says whether the JSON type matches; range holds the error for a value of the right
        // type that does not fit.
        bool ok = false;
        std::string range;
        switch (m->argType) {
            case ArgType::None:
                ok = a.is_null();
                break;
            case ArgType::Bool:
                ok = a.is_boolean();
                break;
            case ArgType::Int:
                // Stricter than checkInteger alone: 3.0 is refused here, as decoding expects an
                // integer.
                ok = a.is_number_integer();
                if (ok) range = checkInteger(a, true, 31, "-2147483648..2147483647");
                break;
            case ArgType::Float:
                ok = a.is_number();
                if (ok) range = checkNumber(a, static_cast<double>(std::numeric_limits<float>::max()));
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
        if (!range.empty()) return "method " + cls + "." + m->name + " argument " + range;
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
    // With an unknown class or method there is no type to decode by, so the argument stays empty.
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
                // A null leaves the argument empty, which runBindings treats as not fixed.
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
