/*
 * Turns JSON scene and prefab files into live objects and holds the lists that own them. Reading
 * comes first: SceneReader expands prefab instances and overrides into a SpecTree and collects
 * errors, and a file's tree goes on to SceneBuilder only if there were none. The builder creates
 * the objects, then sets their fields, and the caller activates them. Load requests wait in
 * pending_ or async_ until applyPending runs, while loadNow loads at once. Built objects keep a
 * link to their spec node, which clone uses to build copies, and dead objects stay in the owning
 * lists until sweepDead or an unload removes them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSpec.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Returns false with a message that starts with the path when the file can't be opened or parsed;
// error may be null.
bool readJsonFile(const std::string& path, Json& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot open file";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        // The last two arguments make the parser throw on bad input and skip comments, so a syntax
        // error ends in the catch below.
        out = Json::parse(ss.str(), nullptr, true, true);
    } catch (const std::exception& e) {
        if (error) *error = path + ": " + e.what();
        return false;
    }
    return true;
}

// A key missing from this list is reported as unknown, so a new key that readObject handles has to
// be added here too.
const char* kObjectKeys[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                             "scale", "components", "children", "prefab", "overrides"};
// "path" and "class" choose the target and the others carry values. Components and children can't
// be overridden as a whole.
const char* kOverrideKeys[] = {"path", "class", "enabled",  "fields",   "active",
                               "tag",  "layer", "position", "rotation", "scale"};

// end points one past the last key, as std::end gives it.
bool knownKey(const std::string& k, const char* const* begin, const char* const* end) {
    for (auto* it = begin; it != end; ++it)
        if (k == *it) return true;
    return false;
}

// An integer in [lo, hi], written as an integer or as a float with no fraction.
bool intInRange(const Json& j, long long lo, long long hi) {
    // This test must come first, because is_number_integer is true for unsigned values too and
    // reading a huge one as signed would wrap it. The cast of hi relies on hi not being negative.
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        return u <= static_cast<unsigned long long>(hi) &&
               (lo <= 0 || u >= static_cast<unsigned long long>(lo));
    }
    if (j.is_number_integer()) return j.get<long long>() >= lo && j.get<long long>() <= hi;
    // With the range 0..31, 31.0 passes and 31.5 fails because truncation changes it. NaN and
    // infinities are refused by isfinite.
    if (j.is_number_float()) {
        double d = j.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(lo) &&
               d <= static_cast<double>(hi);
    }
    return false;
}

// Expects a value that checkFloats(j, 3, 3) has accepted, since three elements are indexed without
// a test.
glm::vec3 vec3Of(const Json& j) {
    auto f = decodeFloats(j);
    return {f[0], f[1], f[2]};
}

// The newline goes in front of a line once there is text, so the result has none at the end.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) {
        if (!out.empty()) out += "\n";
        out += l;
    }
    return out;
}

}  // namespace

// ---- spec tree ----------------------------------------------------------------------------------

const SpecNode* SpecNode::child(std::string_view n) const {
    // Names need not be unique among siblings; the first match in file order wins.
    for (auto& c : children)
        if (c->name == n) return c.get();
    return nullptr;
}

// Goes down one name per step and skips empty and "." parts, so "A//./B" visits A, then B. An
// empty path gives this node itself. There is no step upwards: ".." is looked up as a child name,
// which readObject refuses, so the result is null.
const SpecNode* SpecNode::find(std::string_view relative) const {
    const SpecNode* cur = this;
    while (!relative.empty() && cur) {
        auto slash = relative.find('/');
        std::string_view part = relative.substr(0, slash);
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        cur = cur->child(part);
    }
    return cur;
}

// A component of unknown class has no info and matches by its exact name only; a known one also
// matches through isA.
bool SpecNode::has(std::string_view className) const {
    for (auto& c : components)
        if (c.className == className || (c.info && c.info->isA(className))) return true;
    return false;
}

const SpecNode* SpecTree::findAbsolute(std::string_view path) const {
    // A bare "/" names nothing. For "/A/B/C" the root name is A and B/C is looked up below it.
    if (path.size() < 2 || path[0] != '/') return nullptr;
    std::string_view rest = path.substr(1);
    auto slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // The first root with the name decides; later roots of the same name are not tried if the rest
    // of the path is missing under it.
    for (auto& r : roots)
        if (r->name == rootName) return r->find(tail);
    return nullptr;
}

// Turns a path into a node as seen from the file in which it was written, which scope identifies.
// Null means this tree has no such node; callers may then look among live objects.
const SpecNode* SpecTree::resolve(std::string_view path, int scope) const {
    if (path.empty()) return nullptr;
    // A prefab's own tree has no place in a scene yet, so absolute paths name nothing in it.
    if (path[0] == '/') return scene ? findAbsolute(path) : nullptr;
    std::string_view rel = path;
    if (rel == ".")
        rel = {};
    else if (rel.rfind("./", 0) == 0)
        rel = rel.substr(2);
    // The scene file's own scope has no root object, so "A/B" written there is tried as "/A/B" and
    // "." names nothing. In a prefab's scope the same "A/B" starts below the instance's root and
    // "." is that root.
    const SpecNode* root = scopes[static_cast<std::size_t>(scope)].root;
    if (!root) return scene && !rel.empty() ? findAbsolute("/" + std::string(rel)) : nullptr;
    return root->find(rel);
}

// ---- reading: expands prefab instances and applies overrides, collecting every error ---------------

class SceneReader {
public:
    // The tree and the error list belong to the caller and must outlive the reader. Errors are
    // only appended, so the list may already hold some.
    SceneReader(World& world, SceneManager& manager, SpecTree& tree, std::vector<std::string>& errors)
        : world_(world), manager_(manager), tree_(tree), errors_(errors) {}

    // Scope 0 is the scene file itself. Its null root is what makes SpecTree::resolve treat
    // relative paths as starting at the scene's roots.
    void readObjects(const Json& objects) {
        tree_.scopes.push_back({tree_.file, nullptr});
        if (!objects.is_array()) return error(tree_.file, "", "", "\"objects\" must be a list");
        std::vector<std::string> chain;
        // A root that can't be read is left out and the next ones are still read, so one pass
        // reports the faults of the whole list.
        for (auto& spec : objects)
            if (auto n = readObject(spec, 0, nullptr, "", chain, nullptr))
                tree_.roots.push_back(std::move(n));
    }

    void readPrefab(const Json& spec, const std::string& prefabFile) {
        tree_.scene = false;
        tree_.scopes.push_back({tree_.file, nullptr});
        // The chain starts with this file, so an instance of it anywhere below is recognised as
        // including itself.
        std::vector<std::string> chain{prefabFile};
        if (auto n = readObject(spec, 0, nullptr, "", chain, nullptr)) {
            // The scope gets its root only now because the node did not exist before. Moving the
            // unique_ptr into roots leaves the node at the same address.
            tree_.scopes[0].root = n.get();
            tree_.roots.push_back(std::move(n));
        }
    }

    // Checks every field value of the tree (paths, types, bindings) once it is complete.
    void checkFields() {
        // A path may name an object further down the file, and an override may have replaced a
        // value, so no field is checked while reading is still going on.
        for (auto& r : tree_.roots)
            checkNode(*r);
    }

private:
    // Builds lines such as "a.json: /Room/Door: layer: MESSAGE". An empty path is shown as "/" and
    // an empty field is left out.
    void error(const std::string& file, const std::string& path, const std::string& field,
               const std::string& msg) {
        std::string e = file + ": " + (path.empty() ? std::string("/") : path);
        if (!field.empty()) e += ": " + field;
        e += ": " + msg;
        errors_.push_back(std::move(e));
    }
    const std::string& fileOf(int scope) const { return tree_.scopes[static_cast<std::size_t>(scope)].file; }

    // Reads one object with its subtree. Null means it has no usable name or its prefab failed;
    // other faults are reported and the node is still returned. rename is set for the root of a
    // prefab, which takes the instance's name in place of the one in its file.
    std::unique_ptr<SpecNode> readObject(const Json& spec, int scope, const SpecNode* parent,
                                         const std::string& parentPath, std::vector<std::string>& chain,
                                         const std::string* rename) {
        // A copy, so the name stays valid while nested instances append to tree_.scopes.
        const std::string file = fileOf(scope);
        if (!spec.is_object()) {
            error(file, parentPath, "", "an object must be a JSON object");
            return nullptr;
        }
        std::string name;
        if (rename) {
            name = *rename;
        } else {
            if (!spec.contains("name") || !spec["name"].is_string()) {
                error(file, parentPath, "name", "every object needs a string name");
                return nullptr;
            }
            name = spec["name"].get<std::string>();
            // Paths use "/" as the separator and treat "." as the current object, so an object
            // with such a name could not be reached.
            if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
                error(file, parentPath, "name", "invalid object name \"" + name + "\"");
                return nullptr;
            }
        }
        const std::string path = parentPath + "/" + name;
        for (auto& [k, v] : spec.items())
            if (!knownKey(k, std::begin(kObjectKeys), std::end(kObjectKeys)))
                error(file, path, k, "unknown object key");

        std::unique_ptr<SpecNode> node;
        if (spec.contains("prefab")) {
            // The node comes back complete from the prefab file, already under the instance's
            // name; the steps below lay the instance's own keys over it.
            node = readInstance(spec, scope, parent, parentPath, name, chain);
            if (!node) return nullptr;
        } else {
            node = std::make_unique<SpecNode>();
            node->name = name;
            node->path = path;
            node->file = file;
            node->parent = parent;
            node->tree = &tree_;
            if (spec.contains("overrides"))
                error(file, path, "overrides", "overrides apply only to a prefab instance");
        }
        // These run for plain objects and instances alike. On an instance, properties replace the
        // prefab's values, while components and children are added after the prefab's own.
        readProps(spec, *node, file);
        readComponents(spec, *node, scope);
        if (spec.contains("children")) {
            if (!spec["children"].is_array()) {
                error(file, path, "children", "expected a list");
            } else {
                for (auto& ch : spec["children"])
                    if (auto c = readObject(ch, scope, node.get(), path, chain, nullptr))
                        node->children.push_back(std::move(c));
            }
        }
        // Overrides come last so they can also reach children and components the instance itself
        // adds, and they win. With layer 3 in the prefab, 5 on the instance and 7 in an override
        // for ".", the node ends with 7.
        if (spec.contains("prefab") && spec.contains("overrides"))
            readOverrides(spec["overrides"], *node, scope);
        return node;
    }

    // Expands a prefab in place: its file is read by readObject under a new scope, as if its
    // object stood where the instance is. Null means that an error has been added.
    std::unique_ptr<SpecNode> readInstance(const Json& spec, int scope, const SpecNode* parent,
                                           const std::string& parentPath, const std::string& name,
                                           std::vector<std::string>& chain) {
        const std::string file = fileOf(scope);
        const std::string path = parentPath + "/" + name;
        if (!spec["prefab"].is_string()) {
            error(file, path, "prefab", "expected a prefab name");
            return nullptr;
        }
        const std::string prefab = spec["prefab"].get<std::string>();
        std::string perr, prefabFile;
        std::shared_ptr<const Json> doc = manager_.prefabDoc(prefab, &prefabFile, &perr);
        if (!doc) {
            error(file, path, "prefab", perr);
            return nullptr;
        }
        // The chain holds files, not names, because "Door" and "prefabs/Door" lead to the same
        // file. The message spells out the loop, such as "A -> B -> A".
        if (std::find(chain.begin(), chain.end(), prefabFile) != chain.end()) {
            std::string text;
            for (auto& c : chain)
                text += manager_.prefabName(c) + " -> ";
            error(file, path, "prefab", "prefab includes itself: " + text + manager_.prefabName(prefabFile));
            return nullptr;
        }
        // The fields read below point into this document, so the tree shares its ownership and
        // keeps it alive.
        tree_.docs.push_back(doc);
        // Two instances of one prefab get two scopes, so a relative path in one finds the objects
        // of that instance and not those of the other.
        tree_.scopes.push_back({prefabFile, nullptr});
        const int inner = static_cast<int>(tree_.scopes.size()) - 1;
        chain.push_back(prefabFile);
        auto node = readObject(*doc, inner, parent, parentPath, chain, &name);
        // The chain lists only the files that enclose the current one, so the same prefab may
        // appear again beside this instance.
        chain.pop_back();
        if (!node) return nullptr;
        // When a prefab's root is itself an instance, the inner call sets its name first and this
        // outer one replaces it. The same node then serves as root of both scopes.
        node->prefab = prefab;
        tree_.scopes[static_cast<std::size_t>(inner)].root = node.get();
        return node;
    }

    // Used for objects, instances and overrides alike. A missing key leaves the node's value as it
    // was, and so does a bad one, which also adds an error.
    void readProps(const Json& spec, SpecNode& node, const std::string& file) {
        const std::string& path = node.path;
        if (spec.contains("tag")) {
            if (spec["tag"].is_string())
                node.tag = spec["tag"].get<std::string>();
            else
                error(file, path, "tag", "expected a string");
        }
        if (spec.contains("layer")) {
            // The value may be written as 5 or 5.0, so it is read as a double and then converted;
            // the range test has made sure that nothing is lost.
            if (intInRange(spec["layer"], 0, 31))
                node.layer = static_cast<int>(spec["layer"].get<double>());
            else
                error(file, path, "layer", "expected a layer 0..31, got " + spec["layer"].dump());
        }
        if (spec.contains("active")) {
            if (spec["active"].is_boolean())
                node.active = spec["active"].get<bool>();
            else
                error(file, path, "active", "expected a bool");
        }
        // vec3Of indexes three numbers blindly, so it runs only after checkFloats has nothing to
        // report.
        auto vec = [&](const char* key, std::optional<glm::vec3>& out, const char* what) {
            if (!spec.contains(key)) return;
            if (checkFloats(spec[key], 3, 3).empty())
                out = vec3Of(spec[key]);
            else
                error(file, path, key, what);
        };
        vec("position", node.position, "expected [x, y, z]");
        vec("rotation", node.rotation, "expected Euler degrees [x, y, z]");
        vec("scale", node.scale, "expected [x, y, z]");
    }

    void readComponents(const Json& spec, SpecNode& node, int scope) {
        const std::string file = fileOf(scope);
        if (!spec.contains("components")) return;
        if (!spec["components"].is_array()) return error(file, node.path, "components", "expected a list");
        for (auto& c : spec["components"]) {
            if (!c.is_object() || !c.contains("class") || !c["class"].is_string()) {
                error(file, node.path, "components", "every component needs a string \"class\"");
                continue;
            }
            SpecComponent sc;
            sc.className = c["class"].get<std::string>();
            sc.file = file;
            // An unknown class is reported, yet the component is kept, so overrides and
            // SpecNode::has still find it by name.
            sc.info = world_.registry().find(sc.className);
            if (!sc.info)
                error(file, node.path, sc.className, "unknown class " + sc.className);
            else if (!sc.info->factory)
                error(file, node.path, sc.className,
                      "class " + sc.className + " cannot be created from a file");
            for (auto& [k, v] : c.items()) {
                if (k == "class") continue;
                if (k == "enabled") {
                    if (v.is_boolean())
                        sc.enabled = v.get<bool>();
                    else
                        error(file, node.path, sc.className + ".enabled", "expected a bool");
                    continue;
                }
                // Without class info no field name can be judged, so the fields are dropped; the
                // unknown class has already been reported.
                if (!sc.info) continue;
                // The stored field points at the JSON value inside the tree's document and
                // remembers the scope, so that paths in the value are resolved from the file that
                // wrote it.
                const FieldInfo* f = sc.info->field(k);
                if (!f)
                    error(file, node.path, sc.className + "." + k, "unknown field");
                else
                    sc.fields.push_back({k, f, &v, scope});
            }
            node.components.push_back(std::move(sc));
        }
    }

    // Applies the list in order to the expanded instance, so a later entry wins over an earlier
    // one for the same value. A faulty entry is reported and the rest still run.
    void readOverrides(const Json& list, SpecNode& instance, int scope) {
        const std::string file = fileOf(scope);
        if (!list.is_array()) return error(file, instance.path, "overrides", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& o = list[i];
            // The index counts from 0, so the second entry is reported as overrides[1].
            const std::string where = "overrides[" + std::to_string(i) + "]";
            if (!o.is_object() || !o.contains("path") || !o["path"].is_string()) {
                error(file, instance.path, where,
                      "expected {\"path\": ..., \"class\": ..., \"fields\": {...}}");
                continue;
            }
            for (auto& [k, v] : o.items())
                if (!knownKey(k, std::begin(kOverrideKeys), std::end(kOverrideKeys)))
                    error(file, instance.path, where + "." + k, "unknown override key");
            const std::string rel = o["path"].get<std::string>();
            // "." means the instance's root; an empty or absolute path is refused. find is const,
            // but the nodes belong to the tree this reader is filling in, so they may be changed.
            auto* target = const_cast<SpecNode*>(rel.empty() || rel[0] == '/' ? nullptr : instance.find(rel));
            if (!target) {
                error(
                    file, instance.path, where,
                    "no object \"" + rel + "\" in prefab " + instance.prefab + " (paths are relative to it)");
                continue;
            }
            // Object properties are applied even when the entry also names a class; "class"
            // matters only for "enabled" and "fields".
            readProps(o, *target, file);
            if (!o.contains("class")) {
                if (o.contains("fields") || o.contains("enabled"))
                    error(file, target->path, where, "fields and enabled need a \"class\"");
                continue;
            }
            if (!o["class"].is_string()) {
                error(file, target->path, where + ".class", "expected a string");
                continue;
            }
            const std::string cls = o["class"].get<std::string>();
            SpecComponent* comp = nullptr;
            // The first component that has the class name or answers to it through isA is taken;
            // further matches on the same object stay unchanged.
            for (auto& c : target->components)
                if (!comp && (c.className == cls || (c.info && c.info->isA(cls)))) comp = &c;
            if (!comp) {
                error(file, target->path, cls, "no " + cls + " on this object to override");
                continue;
            }
            if (o.contains("enabled")) {
                if (o["enabled"].is_boolean())
                    comp->enabled = o["enabled"].get<bool>();
                else
                    error(file, target->path, cls + ".enabled", "expected a bool");
            }
            if (!o.contains("fields")) continue;
            if (!o["fields"].is_object()) {
                error(file, target->path, where + ".fields", "expected an object of field values");
                continue;
            }
            for (auto& [k, v] : o["fields"].items()) {
                // A component of unknown class has no info, so the fields given for it are
                // reported as unknown.
                const FieldInfo* f = comp->info ? comp->info->field(k) : nullptr;
                if (!f) {
                    error(file, target->path, cls + "." + k, "unknown field");
                    continue;
                }
                // The earlier value is removed first, so one entry per field is left to check and
                // apply. The new entry carries the scope of the overriding file: a relative path
                // in it starts there, not in the prefab.
                std::erase_if(comp->fields, [&key = k](const SpecField& x) { return x.name == key; });
                comp->fields.push_back({k, f, &v, scope});
            }
        }
    }

    // Gives the class names found at a path for FieldInfo::check: a list, kUnchecked where the
    // path can't be judged here, or null where nothing was found. It looks at prefabs first, then
    // this tree, then live objects.
    const std::vector<std::string>* classesAt(std::string_view path, int scope) {
        if (path.rfind("prefab:", 0) == 0) {
            std::string perr;
            // Asking for the prefab loads it if it has not been loaded yet. The 7 is the length of
            // "prefab:".
            Object* t = manager_.prefab(path.substr(7), &perr);
            // A prefab that is still being read, as when two prefabs refer to each other, has no
            // object to inspect yet, so the reference is let through unchecked.
            if (!t) return manager_.prefabLoading(path.substr(7)) ? &CheckContext::kUnchecked : nullptr;
            auto& list = classLists_.emplace_back();
            for (auto& c : t->components())
                if (c->classInfo()) list.push_back(c->classInfo()->name);
            return &list;
        }
        // Nodes of this tree come before live objects of the same path, since those may belong to
        // a scene that is about to be replaced.
        if (const SpecNode* n = tree_.resolve(path, scope)) {
            auto& list = classLists_.emplace_back();
            for (auto& c : n->components)
                list.push_back(c.className);
            return &list;
        }
        if (!path.empty() && path[0] == '/') {
            // A scene may also refer to objects that are already live, such as those kept in the
            // persistent scene.
            if (Object* live = world_.find(path)) {
                auto& list = classLists_.emplace_back();
                for (auto& c : live->components())
                    if (c->alive() && c->classInfo()) list.push_back(c->classInfo()->name);
                return &list;
            }
            // a prefab's reference into the scene that will hold it is checked there
            if (!tree_.scene) return &CheckContext::kUnchecked;
            // The path was written in a prefab file but is missing from this scene, so checkNode
            // adds the scene's name to the error.
            if (fileOf(scope) != tree_.file) inScene_ = true;
        }
        return nullptr;
    }

    void checkNode(const SpecNode& node) {
        for (auto& comp : node.components) {
            for (auto& f : comp.fields) {
                const int scope = f.scope;
                CheckContext ctx{world_.registry(),
                                 [this, scope](std::string_view p) { return classesAt(p, scope); }};
                // classesAt sets the flag while check runs, so it is cleared before each field to
                // keep one field's result out of the next message.
                inScene_ = false;
                std::string e = f.info->check(*f.value, ctx);
                if (e.empty()) continue;
                if (inScene_) e += " (in scene " + tree_.file + ")";
                // The error is filed under the source of the value, which for an override differs
                // from the file that declares the component.
                error(fileOf(scope), node.path, comp.className + "." + f.name, e);
            }
        }
        for (auto& c : node.children)
            checkNode(*c);
    }

    World& world_;
    SceneManager& manager_;
    SpecTree& tree_;
    std::vector<std::string>& errors_;
    // classesAt hands out pointers to these lists; a deque does not move its elements when one is
    // appended, so earlier pointers stay valid as long as the reader.
    std::deque<std::vector<std::string>> classLists_;
    bool inScene_ = false;  // the last check failed on a path the holding scene lacks
};

// ---- building -------------------------------------------------------------------------------------

// Creates objects from a checked tree (a scene, a prefab template or a clone).
class SceneBuilder {
public:
    // One builder serves one build: call build for the roots first and applyFields once
    // afterwards, since built_ and pending_ carry the state between the two.
    SceneBuilder(World& world, SceneManager& manager, std::shared_ptr<const SpecTree> tree)
        : world_(world), manager_(manager), tree_(std::move(tree)) {}

    // Creates the object, its components and its children from the node, in file order. Fields are
    // only queued and nothing is activated here. Without a parent, scene must be set, because its
    // root list takes ownership.
    Object* build(const SpecNode& node, Scene* scene, Object* parent) {
        auto obj = std::make_unique<Object>(world_, node.name);
        Object* o = obj.get();
        // The object is linked to its parent and scene and given an owner before any component is
        // added. o stays valid after the move, since only the owning pointer changes hands.
        o->parent_ = parent;
        o->scene_ = scene;
        if (parent)
            parent->children_.push_back(std::move(obj));
        else
            scene->roots_.push_back(std::move(obj));
        // This shared_ptr points at the node but shares ownership of the whole tree, so the tree
        // and its documents live as long as an object built from them.
        o->source_ = std::shared_ptr<const SpecNode>(tree_, &node);
        built_[&node] = o;
        if (node.tag) o->tag = *node.tag;
        if (node.layer) o->layer = *node.layer;
        // Just sets the flag; activation is left to the caller, through activateTree.
        if (node.active) o->activeSelf_ = *node.active;
        if (node.position) o->transform_.setLocalPosition(*node.position);
        if (node.rotation) o->transform_.setLocalRotation(eulerToQuat(*node.rotation));
        if (node.scale) o->transform_.setLocalScale(*node.scale);
        for (auto& sc : node.components) {
            auto comp = world_.registry().create(sc.className);
            // A component the registry can't create is skipped together with its fields.
            if (!comp) continue;
            Component* raw = comp.get();
            // Class info and the enabled flag are set before addComponent, so they are in place
            // when the object receives the component.
            raw->classInfo_ = sc.info;
            if (sc.enabled) raw->enabled_ = *sc.enabled;
            o->addComponent(std::move(comp));
            for (auto& f : sc.fields)
                pending_.push_back({raw, &f});
        }
        for (auto& ch : node.children)
            build(*ch, scene, o);
        return o;
    }

    // Sets the field values once every object of the build exists, so references reach objects
    // built later in the same load.
    void applyFields() {
        // The queue is taken over by a local, so a second call finds nothing to apply; clear()
        // gives the moved-from vector a definite state.
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& p : pending) {
            // The field's own scope goes into the resolver, so two fields of one component can
            // resolve the same relative path differently if one came from an override.
            const int scope = p.field->scope;
            LoadContext ctx{world_.registry(),
                            [this, scope](std::string_view path) { return resolve(path, scope); }};
            world_.guard(p.component, p.field->name,
                         [&] { p.field->info->apply(p.component, *p.field->value, ctx); });
        }
    }

private:
    // Neither pointer owns anything: the object holds the component, and the tree held by the
    // builder keeps the field.
    struct PendingField {
        Component* component;
        const SpecField* field;
    };

    // Finds the live object for a path in a field value: a prefab template, an object of this
    // build, or one that already exists in the world.
    Object* resolve(std::string_view path, int scope) {
        if (path.rfind("prefab:", 0) == 0) return manager_.prefab(path.substr(7), nullptr);
        if (const SpecNode* n = tree_->resolve(path, scope)) {
            // When "/Room/Chair" is cloned and refers to "/Room/Lamp", the lamp's node is in the
            // tree but not in built_, so the live lamp is looked up by its path. Had the whole
            // Room been cloned, the lamp's copy would be found here.
            auto it = built_.find(n);
            if (it != built_.end()) return it->second;
            // a clone of part of a scene: references outside it keep pointing at the originals
            return tree_->scene ? world_.find(n->path) : nullptr;
        }
        // The tree has no such node, so an absolute path can still name a live object of another
        // scene.
        if (!path.empty() && path[0] == '/') return world_.find(path);
        return nullptr;
    }

    World& world_;
    SceneManager& manager_;
    std::shared_ptr<const SpecTree> tree_;
    std::map<const SpecNode*, Object*> built_;
    std::vector<PendingField> pending_;
};

// ---- SceneManager -------------------------------------------------------------------------------

SceneManager::SceneManager(World& world) : world_(world) {
    // Neither of these two scenes is in scenes_, so a scene load, which empties that list, leaves
    // persistent objects and prefab templates alone.
    persistent_ = std::make_unique<Scene>();
    persistent_->buildIndex = Scene::kPersistent;
    persistent_->name = "DontDestroyOnLoad";
    templates_ = std::make_unique<Scene>();
    templates_->buildIndex = Scene::kTemplates;
    templates_->name = "Prefabs";
}

SceneManager::~SceneManager() = default;

// A path that starts with "/" is used as it is; other paths are taken from the scene root.
std::string SceneManager::resolveFile(const std::string& file) const {
    if (!file.empty() && file[0] == '/') return file;
    return root_ + "/" + file;
}

// Entries are collected in a local table that replaces table_ only after the whole file has
// passed, so a faulty file leaves the previous table in use.
bool SceneManager::loadBuildTable(const std::string& file, std::string* error) {
    Json doc;
    if (!readJsonFile(file, doc, error)) return false;
    std::vector<BuildEntry> table;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        if (error) *error = file + ": expected {\"scenes\": [...]}";
        return false;
    }
    for (auto& s : doc["scenes"]) {
        if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer() ||
            !s.contains("name") || !s["name"].is_string() || !s.contains("file") || !s["file"].is_string()) {
            if (error) *error = file + ": every scene needs index, name and file";
            return false;
        }
        BuildEntry e;
        e.name = s["name"].get<std::string>();
        // The range is tested before the conversion to int. Negative numbers are refused here,
        // which keeps them free for the special scenes.
        if (!intInRange(s["index"], 0, std::numeric_limits<int>::max())) {
            if (error)
                *error =
                    file + ": " + e.name + ": index: expected a build index 0.., got " + s["index"].dump();
            return false;
        }
        e.index = s["index"].get<int>();
        e.file = s["file"].get<std::string>();
        if (s.contains("aliases")) {
            if (!s["aliases"].is_array() || !std::all_of(s["aliases"].begin(), s["aliases"].end(),
                                                         [](const Json& a) { return a.is_string(); })) {
                if (error) *error = file + ": " + e.name + ": aliases: expected a list of names";
                return false;
            }
            for (auto& a : s["aliases"])
                e.aliases.push_back(a.get<std::string>());
        }
        table.push_back(std::move(e));
    }
    table_ = std::move(table);
    return true;
}

// Returns the first entry with the index. The pointer goes into table_, so it is not valid after
// another loadBuildTable.
const BuildEntry* SceneManager::entry(int index) const {
    for (auto& e : table_)
        if (e.index == index) return &e;
    return nullptr;
}

// Name and aliases are tried entry by entry, so an alias of an earlier entry wins over the name of
// a later one.
const BuildEntry* SceneManager::entry(std::string_view name) const {
    for (auto& e : table_) {
        if (e.name == name) return &e;
        for (auto& a : e.aliases)
            if (a == name) return &e;
    }
    return nullptr;
}

// Only records the request; true means the index is known, not that the scene has loaded. A second
// request before applyPending replaces the first.
bool SceneManager::loadScene(int index) {
    if (!entry(index)) {
        world_.log().error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    const BuildEntry* e = entry(name);
    if (!e) {
        world_.log().error("Scene '" + std::string(name) + "' couldn't be loaded");
        return false;
    }
    pending_ = e->index;
    return true;
}

// The result is not null even for an unknown index: that operation is marked done at once and is
// not queued, so a caller waiting for it does not wait for good.
std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int index) {
    auto op = std::make_shared<AsyncLoad>();
    if (!entry(index)) {
        world_.log().error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
        op->done_ = true;
        return op;
    }
    op->index = index;
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
    const BuildEntry* e = entry(name);
    if (!e) {
        world_.log().error("Scene '" + std::string(name) + "' couldn't be loaded");
        auto op = std::make_shared<AsyncLoad>();
        op->done_ = true;
        return op;
    }
    // An alias ends up at its entry's index here, so both overloads queue in the same way.
    return loadSceneAsync(e->index);
}

void SceneManager::applyPending() {
    // async loads: progress up to 0.9 while loading, then wait for activation
    for (auto& op : async_) {
        if (op->done_) continue;
        // Starting from 0, three calls give 0.3, 0.6 and 0.9. The cap makes the last value exactly
        // 0.9f, so the next call takes the other branch.
        if (op->progress_ < 0.9f) {
            // Only one scene can be pending, so a second finished operation waits for a later
            // call, and a plain loadScene made earlier goes ahead of both.
            op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        } else if (op->allowSceneActivation && !pending_) {
            pending_ = op->index;
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(async_, [](auto& op) { return op->done_; });
    if (!pending_) return;
    int index = *pending_;
    // Cleared before the load, so a request made while the new scene starts up is kept for the
    // next call.
    pending_.reset();
    std::string error;
    if (!performLoad(index, &error)) world_.log().error(error);
}

// Loads without waiting for applyPending and drops a request that was pending; queued async loads
// stay. A failure is both logged and copied to error.
bool SceneManager::loadNow(int index, std::string* error) {
    pending_.reset();
    std::string e;
    bool ok = performLoad(index, &e);
    if (!ok) {
        world_.log().error(e);
        if (error) *error = e;
    }
    return ok;
}

// Null means the file can't be read or has neither shape. Otherwise the tree is returned even if
// errors were added, so that the checker can go on with it; a caller that wants to build must look
// at the error list first.
std::shared_ptr<const SpecTree> SceneManager::readTree(const std::string& path,
                                                       std::vector<std::string>& errors) {
    auto doc = std::make_shared<Json>();
    std::string err;
    if (!readJsonFile(path, *doc, &err)) {
        errors.push_back(err);
        return nullptr;
    }
    auto tree = std::make_shared<SpecTree>();
    tree->file = path;
    tree->docs.push_back(doc);
    SceneReader reader(world_, *this, *tree, errors);
    // "objects" is tested before "name", so a file with both is read as a scene.
    if (doc->is_object() && doc->contains("objects")) {
        reader.readObjects((*doc)["objects"]);
    } else if (doc->is_object() && doc->contains("name")) {
        reader.readPrefab(*doc, path);  // a prefab or place file: one object
    } else {
        errors.push_back(path + ": expected {\"objects\": [...]} or one object");
        return nullptr;
    }
    reader.checkFields();
    return tree;
}

// Stricter than readTree: one error is enough to return null, and a file holding a single object
// is refused as well.
std::shared_ptr<const SpecTree> SceneManager::readScene(const std::string& path, std::string* error) {
    std::vector<std::string> errors;
    auto tree = readTree(path, errors);
    if (tree && !tree->scene) errors.push_back(path + ": expected {\"objects\": [...]}");
    if (!errors.empty()) {
        if (error) *error = joinLines(errors);
        return nullptr;
    }
    return tree;
}

// Expects a tree without errors. The new scene goes to the back of scenes_, so it becomes the
// active one only if the list was empty.
Scene* SceneManager::buildScene(const std::shared_ptr<const SpecTree>& tree, int index, std::string name,
                                const std::string& path) {
    auto scene = std::make_unique<Scene>();
    scene->buildIndex = index;
    scene->name = std::move(name);
    scene->file = path;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    SceneBuilder builder(world_, *this, tree);
    // Kept apart from the scene's own root list, so the loop below isn't disturbed if activation
    // changes that list.
    std::vector<Object*> roots;
    for (auto& r : tree->roots)
        roots.push_back(builder.build(*r, raw, nullptr));
    builder.applyFields();
    // Activation waits until the whole scene exists and its fields are set. A root that is no
    // longer alive by its turn is skipped.
    for (Object* r : roots)
        if (r->alive()) world_.activateTree(*r);
    world_.sceneLoadedNotify(*raw);
    return raw;
}

bool SceneManager::performLoad(int index, std::string* error) {
    const BuildEntry* e = entry(index);
    if (!e) {
        if (error) *error = "no scene with build index " + std::to_string(index);
        return false;
    }
    const std::string path = resolveFile(e->file);
    // The new file is read and checked in full before anything is destroyed.
    auto tree = readScene(path, error);
    if (!tree) return false;  // the current scene stays
    // single mode: unload every non-persistent scene
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            world_.destroy(r.get());
    // Runs while the destroyed objects still exist in memory; scenes_.clear() then frees them.
    world_.forgetDead();
    scenes_.clear();
    buildScene(tree, e->index, e->name, path);
    return true;
}

// Adds the scene beside those already loaded and does not consult the build table; index and name
// are the caller's choice.
Scene* SceneManager::loadFile(const std::string& path, int index, std::string name, std::string* error) {
    auto tree = readScene(path, error);
    if (!tree) return nullptr;
    return buildScene(tree, index, std::move(name), path);
}

// Builds no scene from the file, although checking its fields can load prefabs that they name.
bool SceneManager::validateFile(const std::string& path, std::string* error) {
    return readScene(path, error) != nullptr;
}

// Turns a prefab name into a file path, or returns an empty string for a name it refuses. The file
// itself need not exist.
std::string SceneManager::prefabFile(std::string_view name, std::string* error) const {
    std::string n(name);
    bool ok = !n.empty() && n[0] != '/' && n.back() != '/' && n.find('\\') == std::string::npos &&
              n.find("//") == std::string::npos;
    // Checks the name part by part: "places/House" gives "places", then "House", and ends. A "."
    // or ".." part is refused, so a name can't climb out of the scene root.
    for (std::size_t start = 0; ok && start < n.size();) {
        std::size_t slash = n.find('/', start);
        std::string part = n.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        ok = part != "." && part != "..";
        start = slash == std::string::npos ? n.size() : slash + 1;
    }
    if (!ok) {
        if (error) *error = "invalid prefab name \"" + n + "\"";
        return {};
    }
    // "Name" is a prefab under prefabs/; "folder/Name" is relative to the scene root ("places/House")
    return resolveFile((n.find('/') == std::string::npos ? "prefabs/" : "") + n + ".json");
}

// Undoes prefabFile for messages: under the root, prefabs/Door.json becomes "Door" and
// places/House.json becomes "places/House".
std::string SceneManager::prefabName(const std::string& file) const {
    std::string n = file;
    const std::string root = root_ + "/";
    if (n.rfind(root, 0) == 0) n = n.substr(root.size());
    // 8 is the length of "prefabs/". Other folders are kept, because they are part of the name.
    if (n.rfind("prefabs/", 0) == 0) n = n.substr(8);
    if (n.size() > 5 && n.compare(n.size() - 5, 5, ".json") == 0) n.resize(n.size() - 5);
    return n;
}

std::shared_ptr<const Json> SceneManager::prefabDoc(std::string_view name, std::string* file,
                                                    std::string* error) {
    std::string path = prefabFile(name, error);
    if (path.empty()) return nullptr;
    // The path is handed back before the file is read, so it is set even if reading then fails.
    if (file) *file = path;
    // Keyed by path, so two names for one file share a document. Failures are not stored and the
    // next call tries the file again; a stored document is not read anew.
    auto it = prefabDocs_.find(path);
    if (it != prefabDocs_.end()) return it->second;
    auto doc = std::make_shared<Json>();
    if (!readJsonFile(path, *doc, error)) return nullptr;
    if (!doc->is_object()) {
        if (error) *error = path + ": a prefab file is one object";
        return nullptr;
    }
    prefabDocs_[path] = doc;
    return doc;
}

bool SceneManager::prefabLoading(std::string_view name) const {
    // A name that prefabFile refuses gives an empty path, which is not in loading_, so the answer
    // is false.
    std::string path = prefabFile(name, nullptr);
    return std::find(loading_.begin(), loading_.end(), path) != loading_.end();
}

// Returns the template object for a prefab, loading it on first use. Callers get a pointer they do
// not own; it lasts until unloadAll.
Object* SceneManager::prefab(std::string_view name, std::string* error) {
    for (auto& [n, o] : prefabs_)
        if (n == name) return o;
    std::string path = prefabFile(name, error);
    if (path.empty()) return nullptr;
    // Checking the fields of a file can ask for the same prefab again through classesAt. loading_
    // lists the files being read, and such a request ends here with null.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        if (error) *error = "prefab " + std::string(name) + " refers to itself while it loads";
        return nullptr;
    }
    std::string ferr;
    // Refuses a file that is missing, unparsable or not one object before the full read starts.
    if (!prefabDoc(name, nullptr, &ferr)) {
        if (error) *error = ferr;
        return nullptr;
    }
    loading_.push_back(path);
    std::vector<std::string> errors;
    auto tree = readTree(path, errors);
    loading_.pop_back();
    if (tree && tree->scene) errors.push_back(path + ": a prefab file is one object");
    if (!errors.empty()) {
        if (error) *error = joinLines(errors);
        return nullptr;
    }
    SceneBuilder builder(world_, *this, tree);
    // The empty error list means the root object was read, so front() exists. The template goes
    // into the templates scene and is not activated.
    Object* o = builder.build(*tree->roots.front(), templates_.get(), nullptr);
    builder.applyFields();
    prefabs_.emplace_back(std::string(name), o);
    return o;
}

// Builds the copy from the spec node, so components, fields and children start as the file
// describes them, not as they are now. Only the root's name, tag, layer, active flag and scale are
// taken from the live original.
Object* SceneManager::clone(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent) {
    if (!original.alive()) return nullptr;
    // Without a parent the copy goes into the active scene, even if the original lives in another
    // one.
    Scene* scene = parent ? parent->scene_ : activeScene();
    Object* o = nullptr;
    if (original.source_) {
        // the tree that holds the node stays alive through the node's owner
        std::shared_ptr<const SpecTree> tree(original.source_, original.source_->tree);
        // A fresh builder has an empty built_ map, so references inside the copied part reach the
        // new objects and not those of an earlier build.
        SceneBuilder builder(world_, *this, tree);
        o = builder.build(*original.source_, scene, parent);
        builder.applyFields();
        o->name = original.name + "(Clone)";
        o->tag = original.tag;
        o->layer = original.layer;
        o->activeSelf_ = original.activeSelf_;
    } else {
        // An object with no spec node was not built from a file, so there is nothing to build
        // from; the copy gets no components and no children.
        o = world_.createObject(original.name + "(Clone)", parent);
        o->tag = original.tag;
        o->layer = original.layer;
        world_.log().warning("Instantiate: " + original.name +
                             " has no source; its components are not copied");
    }
    // The caller's position and rotation replace the file's values, and all three are set before
    // activateTree, so the object is in place when it becomes active.
    o->transform_.setLocalScale(original.transform_.localScale());
    o->transform_.setPosition(position);
    o->transform_.setRotation(rotation);
    world_.activateTree(*o);
    return o;
}

// The first loaded scene is the active one. The result is not null, because an empty list is given
// a scene first.
Scene* SceneManager::activeScene() {
    if (scenes_.empty()) {
        // objects created before any load go into an untitled scene
        auto s = std::make_unique<Scene>();
        // Different from kPersistent and kTemplates, so this scene counts as neither.
        s->buildIndex = -3;
        s->name = "Untitled";
        scenes_.push_back(std::move(s));
    }
    return scenes_.front().get();
}

// Unlike activeScene, this creates nothing; without a scene the answer is -1.
int SceneManager::activeIndex() const {
    return scenes_.empty() ? -1 : scenes_.front()->buildIndex;
}
std::string SceneManager::activeName() const {
    return scenes_.empty() ? std::string() : scenes_.front()->name;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    // The persistent scene comes first and is listed even when empty; the templates scene is left
    // out.
    std::vector<Scene*> out{persistent_.get()};
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

// Goes further than a scene load: persistent objects and prefab templates go too.
void SceneManager::unloadAll() {
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            world_.destroy(r.get());
    for (auto& r : persistent_->roots_)
        world_.destroy(r.get());
    for (auto& r : templates_->roots_)
        world_.destroy(r.get());
    world_.forgetDead();
    scenes_.clear();
    persistent_->roots_.clear();
    templates_->roots_.clear();
    // The entries are plain pointers to the templates just freed, so they must go as well; the
    // next prefab call loads again.
    prefabs_.clear();
}

// Frees objects and components that are no longer alive. Pointers to them dangle afterwards, so it
// must not run while something walks these lists. Templates are not swept.
void SceneManager::sweepDead() {
    std::function<void(std::vector<std::unique_ptr<Object>>&)> sweep =
        [&](std::vector<std::unique_ptr<Object>>& list) {
            // A dead object takes its children with it, since it owns them; the loop below sees
            // only the survivors.
            std::erase_if(list, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
            for (auto& o : list) {
                std::erase_if(o->components_,
                              [](const std::unique_ptr<Component>& c) { return !c->alive(); });
                sweep(o->children_);
            }
        };
    for (auto& s : scenes_)
        sweep(s->roots_);
    sweep(persistent_->roots_);
}

// Expects a root object; does nothing for one that has no scene or is already persistent.
void SceneManager::moveToPersistent(Object& root) {
    if (root.scene_ == persistent_.get() || !root.scene_) return;
    auto& from = root.scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &root) {
            // Only ownership moves, so pointers to the object stay valid. The loop must stop after
            // erase, which invalidates the iterator.
            persistent_->roots_.push_back(std::move(*it));
            from.erase(it);
            break;
        }
    // Each object stores its own scene pointer, so the whole subtree is updated; otherwise the
    // children would still point at a scene that the next load frees.
    std::function<void(Object&)> set = [&](Object& o) {
        o.scene_ = persistent_.get();
        for (auto& ch : o.children_)
            set(*ch);
    };
    set(root);
}

// dueUs is a point on the scaled clock, not a delay. The handle is stored in place of a pointer
// because the object may be gone by then.
void SceneManager::destroyLater(Handle<Object> h, int64_t dueUs) {
    later_.push_back({h, dueUs});
}
void SceneManager::destroyLater(Handle<Component> h, int64_t dueUs) {
    later_.push_back({h, dueUs});
}

void SceneManager::runDelayedDestroys() {
    if (later_.empty()) return;
    const int64_t now = world_.time().scaledUs;
    // Due entries are copied out first, so a destroyLater made while something is being destroyed
    // can't change later_ in the middle of the pass.
    std::vector<Later> due;
    std::erase_if(later_, [&](const Later& l) {
        // An entry due exactly now is included; only later ones stay.
        if (l.dueUs > now) return false;
        due.push_back(l);
        return true;
    });
    for (auto& l : due) {
        if (auto* h = std::get_if<Handle<Object>>(&l.target))
            world_.destroy(h->get());
        else
            world_.destroy(std::get<Handle<Component>>(l.target).get());
    }
}

// Visits a parent before its children, loaded scenes before the persistent one, and leaves out
// dead objects with their subtrees and the templates. It stops and returns true as soon as visit
// does.
bool SceneManager::visitLive(const std::function<bool(Object&)>& visit) const {
    std::function<bool(const std::vector<std::unique_ptr<Object>>&)> walk =
        [&](const std::vector<std::unique_ptr<Object>>& list) {
            for (auto& o : list) {
                if (!o->alive()) continue;
                if (visit(*o) || walk(o->children_)) return true;
            }
            return false;
        };
    for (auto& s : scenes_)
        if (walk(s->roots_)) return true;
    return walk(persistent_->roots_);
}

Object* SceneManager::findWithTag(std::string_view tag, bool activeOnly) const {
    Object* found = nullptr;
    visitLive([&](Object& o) {
        // Returning true ends the walk, so the first match in visiting order is the result.
        if (o.tag == tag && (!activeOnly || o.activeInHierarchy())) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<Object*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    visitLive([&](Object& o) {
        if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
        // Returning false keeps the walk going to the end. Inactive objects are left out, whereas
        // findWithTag lets the caller choose.
        return false;
    });
    return out;
}

// Takes absolute paths only and searches loaded scenes before the persistent one.
Object* SceneManager::findPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    std::string_view rest = path.substr(1);
    auto slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    auto search = [&](const Scene& s) -> Object* {
        // Roots may share a name, so the next one is tried if the rest of the path isn't found
        // under this one.
        for (auto& r : s.roots_) {
            if (!r->alive() || r->name != rootName) continue;
            if (Transform* t = r->transform().find(tail)) return &t->object();
        }
        return nullptr;
    };
    for (auto& s : scenes_)
        if (Object* o = search(*s)) return o;
    return search(*persistent_);
}

}  // namespace eng
