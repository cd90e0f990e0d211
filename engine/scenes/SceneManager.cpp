/*
 * Loads scenes and prefabs from JSON files, builds their objects and owns the results for the
 * world. A scene or prefab file is validated in full by one SceneBuilder before a second one
 * creates objects and fills component fields. loadScene() and loadSceneAsync() only queue a
 * request that applyPending() carries out later, while loadNow() and loadFile() work at once.
 * Ordinary scenes live in scenes_; persistent objects and prefab templates have scenes of their
 * own. The remaining functions search, clone, move and destroy the objects in those scenes.
 */
#include "engine/scenes/SceneManager.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Gives false with a message that starts with the path, both when the file cannot be opened and
// when parsing throws. error may be null.
bool readJsonFile(const std::string& path, Json& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot open file";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        // The last two arguments make parse() throw on malformed text and skip comments in the
        // JSON.
        out = Json::parse(ss.str(), nullptr, true, true);
    } catch (const std::exception& e) {
        if (error) *error = path + ": " + e.what();
        return false;
    }
    return true;
}

// collect() rejects any object key outside this list, so a key that buildObject() learns to read
// has to be added here as well.
const char* kObjectKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                             "rotation", "scale", "components", "children", "prefab"};

}  // namespace

// Validates and builds the objects of one file (or of a prefab, or of a clone).
class SceneBuilder {
public:
    // file is only the label put in front of error messages; the builder itself does not open it.
    SceneBuilder(World& world, SceneManager& manager, std::string file)
        : world_(world), manager_(manager), file_(std::move(file)) {}

    // ---- validation
    bool validate(const Json& objects, std::string* error) {
        if (!objects.is_array()) return fail(error, "", "", "\"objects\" must be a list");
        // Two passes are needed because a field may refer to an object further down the file. The
        // first records every path with its classes, and the second checks component fields
        // against that record. The second also relies on the first for names and component classes
        // being strings.
        for (auto& spec : objects)
            if (!collect(spec, "", error)) return false;
        for (auto& spec : objects)
            if (!checkObject(spec, "", error)) return false;
        return true;
    }

    // ---- building
    std::vector<Object*> build(const std::shared_ptr<const Json>& doc, const Json& objects, Scene* scene,
                               Object* parent) {
        Scope& scope = newScope();
        std::vector<Object*> out;
        for (auto& spec : objects)
            out.push_back(buildObject(doc, spec, scene, parent, scope, ""));
        // Runs once the whole list exists, so a field can point to an object that was built after
        // its own.
        applyFields();
        return out;
    }
    Object* buildOne(const std::shared_ptr<const Json>& doc, const Json& spec, Scene* scene, Object* parent) {
        Scope& scope = newScope();
        Object* o = buildObject(doc, spec, scene, parent, scope, "");
        applyFields();
        return o;
    }

private:
    // Objects of one build by path. Each prefab instance gets a scope of its own, so equal paths
    // in two instances do not collide.
    struct Scope {
        std::map<std::string, Object*, std::less<>> paths;
    };
    // A field value kept back until all objects exist. value points into the JSON document and
    // scope into scopes_, so both have to outlive applyFields().
    struct PendingField {
        Component* component;
        const FieldInfo* field;
        const Json* value;
        Scope* scope;
    };

    // Returns false in every case, so a check can report and leave in one statement. With file
    // "a.json", path "/Player" and field "layer" the text reads "a.json: /Player: layer: expected
    // a layer 0..31". An empty path is shown as "/".
    bool fail(std::string* error, const std::string& path, const std::string& field, const std::string& msg) {
        if (error) {
            *error = file_ + ": " + (path.empty() ? std::string("/") : path);
            if (!field.empty()) *error += ": " + field;
            *error += ": " + msg;
        }
        return false;
    }

    // Loads and validates the prefab if it is not cached yet, so validating a scene also brings in
    // the prefabs it names.
    const Json* prefabSpec(const std::string& name, std::string* error) {
        Object* p = manager_.prefab(name, error);
        if (!p || !p->source_) return nullptr;
        return p->source_.get();
    }

    // Records a prefab's classes and children under the path of the instance. An instance at
    // "/Gun" whose prefab has a child "Barrel" adds "/Gun/Barrel"; the root name in the prefab
    // file plays no part. Malformed items are passed over here, since the prefab's own validation
    // reports them.
    void collectPrefab(const Json& pspec, const std::string& path) {
        auto& classes = paths_[path];
        if (pspec.contains("components"))
            for (auto& c : pspec["components"])
                if (c.contains("class") && c["class"].is_string())
                    classes.push_back(c["class"].get<std::string>());
        if (pspec.contains("children"))
            for (auto& ch : pspec["children"])
                if (ch.contains("name") && ch["name"].is_string())
                    collectPrefab(ch, path + "/" + ch["name"].get<std::string>());
    }

    bool collect(const Json& spec, const std::string& parentPath, std::string* error) {
        if (!spec.is_object()) return fail(error, parentPath, "", "an object must be a JSON object");
        if (!spec.contains("name") || !spec["name"].is_string())
            return fail(error, parentPath, "name", "every object needs a string name");
        std::string name = spec["name"].get<std::string>();
        // '/' separates the parts of a path, so a name that contains it could not be found again.
        if (name.empty() || name.find('/') != std::string::npos)
            return fail(error, parentPath, "name", "invalid object name \"" + name + "\"");
        std::string path = parentPath + "/" + name;
        for (auto& [k, v] : spec.items()) {
            bool known = false;
            for (const char* key : kObjectKeys)
                known = known || k == key;
            if (!known) return fail(error, path, k, "unknown object key");
        }
        // An absent key passes, so the optional keys need no separate test; pred sees only values
        // that are present.
        auto check = [&](const char* key, auto pred, const char* what) {
            if (spec.contains(key) && !pred(spec[key])) return fail(error, path, key, what);
            return true;
        };
        // checkFloats() answers with an error text, and an empty one means the value passed.
        auto vec3 = [](const Json& j) { return checkFloats(j, 3, 3).empty(); };
        if (!check(
                "tag", [](const Json& j) { return j.is_string(); }, "expected a string"))
            return false;
        if (!check(
                "layer",
                [](const Json& j) { return j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 32; },
                "expected a layer 0..31"))
            return false;
        if (!check(
                "active", [](const Json& j) { return j.is_boolean(); }, "expected a bool"))
            return false;
        if (!check("position", vec3, "expected [x, y, z]")) return false;
        if (!check("rotation", vec3, "expected Euler degrees [x, y, z]")) return false;
        if (!check("scale", vec3, "expected [x, y, z]")) return false;
        if (!check(
                "components", [](const Json& j) { return j.is_array(); }, "expected a list"))
            return false;
        if (!check(
                "children", [](const Json& j) { return j.is_array(); }, "expected a list"))
            return false;
        // Recorded even without components, so that a reference to a bare object finds an empty
        // class list and not a missing path.
        if (!paths_.count(path)) paths_[path] = {};
        if (spec.contains("prefab")) {
            if (!spec["prefab"].is_string()) return fail(error, path, "prefab", "expected a prefab name");
            // Holds the prefab's own error, which names the prefab file; it is then wrapped in the
            // message for this object.
            std::string perr;
            const Json* ps = prefabSpec(spec["prefab"].get<std::string>(), &perr);
            if (!ps) return fail(error, path, "prefab", perr.empty() ? "unknown prefab" : perr);
            collectPrefab(*ps, path);
        }
        if (spec.contains("components")) {
            for (auto& c : spec["components"]) {
                if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
                    return fail(error, path, "components", "every component needs a string \"class\"");
                // Appended after the classes that came from the prefab, so an instance counts as
                // having both.
                paths_[path].push_back(c["class"].get<std::string>());
            }
        }
        if (spec.contains("children"))
            for (auto& ch : spec["children"])
                if (!collect(ch, path, error)) return false;
        return true;
    }

    // Checks component classes and field values, then does the same for the children. Needs
    // collect() to have passed on the same spec. Contents that come from a prefab are not visited,
    // since prefab() validated them on loading.
    bool checkObject(const Json& spec, const std::string& parentPath, std::string* error) {
        std::string path = parentPath + "/" + spec["name"].get<std::string>();
        // Tells a field check which classes the object behind a reference has. A null answer means
        // there is no such object, while an empty list means one without registered components.
        // Prefabs, then this file, then the world are tried in that order.
        CheckContext ctx{world_.registry(), [this](std::string_view p) -> const std::vector<std::string>* {
                             if (p.rfind("prefab:", 0) == 0) {
                                 static const std::vector<std::string> none;
                                 // Skips the 7 characters of "prefab:", so "prefab:Bullet" looks
                                 // up "Bullet".
                                 std::string n(p.substr(7));
                                 Object* t = manager_.prefab(n, nullptr);
                                 if (!t) return nullptr;
                                 // The list is stored in the builder because the caller receives a
                                 // pointer to it.
                                 prefabClasses_.emplace_back();
                                 for (auto& c : t->components())
                                     if (c->classInfo())
                                         prefabClasses_.back().push_back(c->classInfo()->name);
                                 return &prefabClasses_.back();
                             }
                             auto it = paths_.find(p);
                             if (it != paths_.end()) return &it->second;
                             if (world_.find(p)) {
                                 prefabClasses_.emplace_back();
                                 for (auto& c : world_.find(p)->components())
                                     if (c->classInfo())
                                         prefabClasses_.back().push_back(c->classInfo()->name);
                                 return &prefabClasses_.back();
                             }
                             return nullptr;
                         }};
        if (spec.contains("components")) {
            for (auto& c : spec["components"]) {
                std::string cls = c["class"].get<std::string>();
                const ClassInfo* info = world_.registry().find(cls);
                if (!info) return fail(error, path, cls, "unknown class " + cls);
                // A class can be registered for its fields alone; without a factory no component
                // can be made from it.
                if (!info->factory)
                    return fail(error, path, cls, "class " + cls + " cannot be created from a file");
                for (auto& [k, v] : c.items()) {
                    // "class" and "enabled" belong to every component entry and are handled apart
                    // from the fields of the registered class.
                    if (k == "class") continue;
                    if (k == "enabled") {
                        if (!v.is_boolean()) return fail(error, path, cls + ".enabled", "expected a bool");
                        continue;
                    }
                    const FieldInfo* f = info->field(k);
                    if (!f) return fail(error, path, cls + "." + k, "unknown field");
                    // An empty text means the field accepts the value.
                    std::string e = f->check(v, ctx);
                    if (!e.empty()) return fail(error, path, cls + "." + k, e);
                }
            }
        }
        if (spec.contains("children"))
            for (auto& ch : spec["children"])
                if (!checkObject(ch, path, error)) return false;
        return true;
    }

    Scope& newScope() {
        scopes_.emplace_back();
        return scopes_.back();
    }

    // Creates the components of one object but only queues their field values, because the objects
    // they refer to may not exist yet.
    void addComponents(Object& o, const Json& spec, Scope& scope) {
        if (!spec.contains("components")) return;
        for (auto& c : spec["components"]) {
            auto comp = world_.registry().create(c["class"].get<std::string>());
            if (!comp) continue;
            Component* raw = comp.get();
            // Needed before the loop below, which looks up its fields through classInfo_.
            raw->classInfo_ = world_.registry().find(c["class"].get<std::string>());
            // Written straight to the member before the component joins its object, so it has the
            // right state from the start.
            if (c.contains("enabled")) raw->enabled_ = c["enabled"].get<bool>();
            // Ownership moves to the object here; raw stays in use for the queued fields.
            o.addComponent(std::move(comp));
            for (auto& [k, v] : c.items()) {
                if (k == "class" || k == "enabled") continue;
                // &v is the address of the value inside the document, not a copy.
                if (const FieldInfo* f = raw->classInfo_->field(k)) pending_.push_back({raw, f, &v, &scope});
            }
        }
    }

    // Builds one object with its subtree and attaches it to parent, or to the scene's roots when
    // parent is null, in which case scene must not be null. For a prefab instance the template's
    // source is built first, and the keys of this spec are then laid over the result.
    Object* buildObject(const std::shared_ptr<const Json>& doc, const Json& spec, Scene* scene,
                        Object* parent, Scope& scope, const std::string& parentPath) {
        std::string name = spec["name"].get<std::string>();
        std::string path = parentPath + "/" + name;
        Object* o = nullptr;
        if (spec.contains("prefab")) {
            Object* tmpl = manager_.prefab(spec["prefab"].get<std::string>(), nullptr);
            // References inside the prefab are resolved within this instance alone. If the prefab
            // root is called "Gun" and the instance "LeftGun", the inner scope knows it as "/Gun"
            // and the outer one as "/LeftGun".
            Scope& inner = newScope();
            o = buildObject(tmpl->source_, *tmpl->source_, scene, parent, inner, "");
            // Renamed after the build, so paths in the inner scope keep the root name from the
            // prefab file.
            o->name = name;
        } else {
            auto obj = std::make_unique<Object>(world_, name);
            o = obj.get();
            o->parent_ = parent;
            o->scene_ = scene;
            if (parent)
                parent->children_.push_back(std::move(obj));
            else
                scene->roots_.push_back(std::move(obj));
            // Points at this object's part of the document while sharing ownership of the whole,
            // so the JSON lives as long as an object made from it. clone() builds from this
            // pointer. A prefab instance skips this step and keeps the pointer into the prefab's
            // document.
            o->source_ = std::shared_ptr<const Json>(doc, &spec);
        }
        // Siblings may share a name; the first one built keeps the path.
        if (!scope.paths.count(path)) scope.paths[path] = o;
        if (spec.contains("tag")) o->tag = spec["tag"].get<std::string>();
        if (spec.contains("layer")) o->layer = spec["layer"].get<int>();
        // Sets only the flag. Activation is a later step, which buildScene() and clone() run once
        // the fields are in place.
        if (spec.contains("active")) o->activeSelf_ = spec["active"].get<bool>();
        if (spec.contains("position")) {
            auto f = decodeFloats(spec["position"]);
            o->transform_.setLocalPosition({f[0], f[1], f[2]});
        }
        if (spec.contains("rotation")) {
            auto f = decodeFloats(spec["rotation"]);
            o->transform_.setLocalRotation(eulerToQuat({f[0], f[1], f[2]}));
        }
        if (spec.contains("scale")) {
            auto f = decodeFloats(spec["scale"]);
            o->transform_.setLocalScale({f[0], f[1], f[2]});
        }
        // For a prefab instance these come on top of the prefab's components, and their fields are
        // queued after the prefab's.
        addComponents(*o, spec, scope);
        if (spec.contains("children"))
            for (auto& ch : spec["children"])
                buildObject(doc, ch, scene, o, scope, path);
        return o;
    }

    // Fills the queued fields in the order they were queued, so an object's fields come before
    // those of its children.
    void applyFields() {
        // The queue is emptied before the first apply() runs, so the loop walks a list that
        // nothing else can change.
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& p : pending) {
            Scope* scope = p.scope;
            // Looks for a prefab first, then in the scope the component was built in, and last in
            // the whole world. The scope goes before the world so that an equal path in another
            // scene or instance does not take over.
            LoadContext ctx{world_.registry(), [this, scope](std::string_view path) -> Object* {
                                if (path.rfind("prefab:", 0) == 0)
                                    return manager_.prefab(path.substr(7), nullptr);
                                auto it = scope->paths.find(path);
                                if (it != scope->paths.end()) return it->second;
                                return world_.find(path);
                            }};
            // Each field has its own guard() call, labelled with the component and the field name.
            world_.guard(p.component, p.field->name, [&] { p.field->apply(p.component, *p.value, ctx); });
        }
    }

    World& world_;
    SceneManager& manager_;
    std::string file_;
    // Filled by collect() and read by checkObject(); building does not use it.
    std::map<std::string, std::vector<std::string>, std::less<>> paths_;
    // A deque, since pointers to its items are handed out and must survive further additions.
    std::deque<std::vector<std::string>> prefabClasses_;
    // A deque for the same reason: build code and queued fields hold on to scopes while nested
    // prefabs add new ones.
    std::deque<Scope> scopes_;
    std::vector<PendingField> pending_;
};

// ---- SceneManager -------------------------------------------------------------------------------

SceneManager::SceneManager(World& world) : world_(world) {
    // Both special scenes stay outside scenes_, so a single-mode load, which clears that list,
    // does not touch them.
    persistent_ = std::make_unique<Scene>();
    persistent_->buildIndex = Scene::kPersistent;
    persistent_->name = "DontDestroyOnLoad";
    templates_ = std::make_unique<Scene>();
    templates_->buildIndex = Scene::kTemplates;
    templates_->name = "Prefabs";
}

SceneManager::~SceneManager() = default;

// A path that starts with '/' is used as it is; with root "/data", "scenes/a.json" becomes
// "/data/scenes/a.json".
std::string SceneManager::resolveFile(const std::string& file) const {
    if (!file.empty() && file[0] == '/') return file;
    return root_ + "/" + file;
}

// Replaces the build table with the one in the file. The path is opened as given, without
// resolveFile().
bool SceneManager::loadBuildTable(const std::string& file, std::string* error) {
    Json doc;
    if (!readJsonFile(file, doc, error)) return false;
    // Collected in a local list and moved into table_ at the end, so a bad entry leaves the old
    // table whole.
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
        e.index = s["index"].get<int>();
        e.name = s["name"].get<std::string>();
        e.file = s["file"].get<std::string>();
        if (s.contains("aliases"))
            for (auto& a : s["aliases"])
                e.aliases.push_back(a.get<std::string>());
        table.push_back(std::move(e));
    }
    // Pointers that entry() gave out before this point are no longer valid.
    table_ = std::move(table);
    return true;
}

// Compares the stored index, not the position in the table, so indexes may have gaps. The first
// match wins.
const BuildEntry* SceneManager::entry(int index) const {
    for (auto& e : table_)
        if (e.index == index) return &e;
    return nullptr;
}

// Goes through the table entry by entry, so an alias of an earlier scene wins over the name of a
// later one.
const BuildEntry* SceneManager::entry(std::string_view name) const {
    for (auto& e : table_) {
        if (e.name == name) return &e;
        for (auto& a : e.aliases)
            if (a == name) return &e;
    }
    return nullptr;
}

// Only notes the request, so the running scene stays until applyPending(). A second call before
// then replaces the first.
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

// Gives an operation in every case. For an unknown scene it is already done and not queued, so a
// caller that waits for it does not hang.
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
    return loadSceneAsync(e->index);
}

// Advances the async loads by one step, then performs at most one scene load. Starting from 0,
// progress goes 0.3, 0.6, 0.9 over three calls, and the fourth can activate the scene.
void SceneManager::applyPending() {
    // async loads: progress up to 0.9 while loading, then wait for activation
    for (auto& op : async_) {
        if (op->done_) continue;
        if (op->progress_ < 0.9f) {
            // Capped at exactly 0.9f, so that the comparison above turns false and the operation
            // moves on to the activation branch.
            op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        } else if (op->allowSceneActivation && !pending_) {
            // Only one scene can be pending, so a second operation that is ready waits for a later
            // call, as does one that meets a loadScene() request.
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

// Loads at once and drops any queued loadScene() request, even when the load then fails.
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

// Reads and validates a scene file without building its objects. On failure doc may already hold
// data, so callers go by the return value.
bool SceneManager::readScene(const std::string& path, std::shared_ptr<Json>& doc, std::string* error) const {
    doc = std::make_shared<Json>();
    if (!readJsonFile(path, *doc, error)) return false;
    if (!doc->is_object() || !doc->contains("objects")) {
        if (error) *error = path + ": expected {\"objects\": [...]}";
        return false;
    }
    // The const_cast is needed because validation can load prefabs into the cache, even when
    // called from the const validateFile().
    SceneBuilder check(world_, const_cast<SceneManager&>(*this), path);
    return check.validate((*doc)["objects"], error);
}

// Adds a scene from a validated document. All objects exist and have their fields before the first
// one is activated, so startup code can rely on references within the scene.
Scene* SceneManager::buildScene(const std::shared_ptr<Json>& doc, int index, std::string name,
                                const std::string& path) {
    auto scene = std::make_unique<Scene>();
    scene->buildIndex = index;
    scene->name = std::move(name);
    scene->file = path;
    Scene* raw = scene.get();
    // Listed before the build, so lookups through the manager already cover the new scene while
    // its fields are resolved.
    scenes_.push_back(std::move(scene));
    SceneBuilder builder(world_, *this, path);
    std::shared_ptr<const Json> cdoc = doc;
    auto roots = builder.build(cdoc, (*cdoc)["objects"], raw, nullptr);
    for (Object* r : roots)
        if (r->alive()) world_.activateTree(*r);
    world_.sceneLoadedNotify(*raw);
    return raw;
}

// Replaces the loaded scenes with one from the build table. The new file is read and validated
// first, so a failure leaves the running scenes in place.
bool SceneManager::performLoad(int index, std::string* error) {
    const BuildEntry* e = entry(index);
    if (!e) {
        if (error) *error = "no scene with build index " + std::to_string(index);
        return false;
    }
    const std::string path = resolveFile(e->file);
    std::shared_ptr<Json> doc;
    if (!readScene(path, doc, error)) return false;  // the current scene stays
    // single mode: unload every non-persistent scene
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            world_.destroy(r.get());
    // Has to come between the destroy calls and clear(), while the scenes still own the dead
    // objects' memory.
    world_.forgetDead();
    scenes_.clear();
    buildScene(doc, e->index, e->name, path);
    return true;
}

// Adds the scene next to those already loaded; nothing is unloaded, and the active scene remains
// the first in the list.
Scene* SceneManager::loadFile(const std::string& path, int index, std::string name, std::string* error) {
    std::shared_ptr<Json> doc;
    if (!readScene(path, doc, error)) return nullptr;
    return buildScene(doc, index, std::move(name), path);
}

bool SceneManager::validateFile(const std::string& path, std::string* error) const {
    std::shared_ptr<Json> doc;
    return readScene(path, doc, error);
}

// Returns the template object for a prefab, loading it on first use. Only successes are cached, so
// a name that failed is tried again on the next call.
Object* SceneManager::prefab(std::string_view name, std::string* error) {
    for (auto& [n, o] : prefabs_)
        if (n == name) return o;
    std::string n(name);
    // The name becomes part of a file path, so separators and ".." are refused.
    if (n.empty() || n.find('/') != std::string::npos || n.find("..") != std::string::npos) {
        if (error) *error = "invalid prefab name \"" + n + "\"";
        return nullptr;
    }
    const std::string path = resolveFile("prefabs/" + n + ".json");
    auto doc = std::make_shared<Json>();
    if (!readJsonFile(path, *doc, error)) return nullptr;
    // a prefab file is one object spec
    Json wrapped = Json::array({*doc});
    {
        SceneBuilder check(world_, *this, path);
        if (!check.validate(wrapped, error)) return nullptr;
    }
    SceneBuilder builder(world_, *this, path);
    std::shared_ptr<const Json> cdoc = doc;
    // Built into the template scene and not activated; instances are made from its source and not
    // from the object itself.
    Object* o = builder.buildOne(cdoc, *cdoc, templates_.get(), nullptr);
    prefabs_.emplace_back(n, o);
    return o;
}

// Makes a copy at the given position and rotation, in the parent's scene or else in the active
// one. A dead original gives nullptr.
Object* SceneManager::clone(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent) {
    if (!original.alive()) return nullptr;
    Scene* scene = parent ? parent->scene_ : activeScene();
    Object* o = nullptr;
    if (original.source_) {
        SceneBuilder builder(world_, *this, "clone");
        // Builds from the JSON the original came from, so component values changed at run time are
        // not carried over. Name, tag, layer, active flag and scale are then taken from the live
        // object.
        o = builder.buildOne(original.source_, *original.source_, scene, parent);
        o->name = original.name + "(Clone)";
        o->tag = original.tag;
        o->layer = original.layer;
        o->activeSelf_ = original.activeSelf_;
    } else {
        o = world_.createObject(original.name + "(Clone)", parent);
        o->tag = original.tag;
        o->layer = original.layer;
        world_.log().warning("Instantiate: " + original.name +
                             " has no source; its components are not copied");
    }
    // The transform is set before activation, so startup code sees the clone where it was asked
    // for.
    o->transform_.setLocalScale(original.transform_.localScale());
    o->transform_.setPosition(position);
    o->transform_.setRotation(rotation);
    world_.activateTree(*o);
    return o;
}

// The active scene is the first in scenes_. When there is none, one is created, so the result is
// not null; activeIndex() and activeName() create nothing and report -1 and an empty name.
Scene* SceneManager::activeScene() {
    if (scenes_.empty()) {
        // objects created before any load go into an untitled scene
        auto s = std::make_unique<Scene>();
        s->buildIndex = -3;
        s->name = "Untitled";
        scenes_.push_back(std::move(s));
    }
    return scenes_.front().get();
}

int SceneManager::activeIndex() const {
    return scenes_.empty() ? -1 : scenes_.front()->buildIndex;
}
std::string SceneManager::activeName() const {
    return scenes_.empty() ? std::string() : scenes_.front()->name;
}

// The persistent scene comes first, then the others in load order. The template scene is left out.
std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out{persistent_.get()};
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

// Destroys everything, persistent objects and prefab templates included.
void SceneManager::unloadAll() {
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            world_.destroy(r.get());
    for (auto& r : persistent_->roots_)
        world_.destroy(r.get());
    for (auto& r : templates_->roots_)
        world_.destroy(r.get());
    // Called while the scenes still own the dead objects; the lists are freed only after it.
    world_.forgetDead();
    scenes_.clear();
    persistent_->roots_.clear();
    templates_->roots_.clear();
    // The cache holds plain pointers to the templates freed just above, so it has to be emptied
    // with them.
    prefabs_.clear();
}

// Frees dead objects and components at all depths. Removing a dead object frees its whole subtree,
// so the walk goes on only into live ones. Templates are not swept.
void SceneManager::sweepDead() {
    std::function<void(std::vector<std::unique_ptr<Object>>&)> sweep =
        [&](std::vector<std::unique_ptr<Object>>& list) {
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

// Expects a top-level object, since only the root list of its scene is searched. An object without
// a scene, or one already persistent, is left alone.
void SceneManager::moveToPersistent(Object& root) {
    if (root.scene_ == persistent_.get() || !root.scene_) return;
    auto& from = root.scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &root) {
            persistent_->roots_.push_back(std::move(*it));
            from.erase(it);
            break;
        }
    // Every object stores its own scene pointer, so the whole subtree has to be updated.
    std::function<void(Object&)> set = [&](Object& o) {
        o.scene_ = persistent_.get();
        for (auto& ch : o.children_)
            set(*ch);
    };
    set(root);
}

// Queues the destruction for a point in scaled time, in microseconds; runDelayedDestroys() carries
// it out.
void SceneManager::destroyLater(Handle<Object> h, int64_t dueUs) {
    later_.push_back({h, dueUs});
}
void SceneManager::destroyLater(Handle<Component> h, int64_t dueUs) {
    later_.push_back({h, dueUs});
}

void SceneManager::runDelayedDestroys() {
    if (later_.empty()) return;
    const int64_t now = world_.time().scaledUs;
    std::vector<Later> due;
    // Entries that are due are moved to a separate list first, so destroy() can lead to new
    // destroyLater() calls without disturbing the loop. An entry for 2000000 stays at 1999999 and
    // is taken at 2000000.
    std::erase_if(later_, [&](const Later& l) {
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

// Visits live objects depth first, parents before children, through the loaded scenes and then the
// persistent one. It stops and returns true as soon as visit does. A dead object hides its whole
// subtree, and templates are not visited.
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
        if (o.tag == tag && (!activeOnly || o.activeInHierarchy())) found = &o;
        // Ends the walk at the first match.
        return found != nullptr;
    });
    return found;
}

std::vector<Object*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    visitLive([&](Object& o) {
        if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
        // False keeps the walk going, so all matches are collected.
        return false;
    });
    return out;
}

// Expects a path from a root, such as "/A/B/C", which splits into the root name "A" and the rest
// "B/C". Loaded scenes are searched before the persistent one.
Object* SceneManager::findPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    std::string_view rest = path.substr(1);
    auto slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    auto search = [&](const Scene& s) -> Object* {
        for (auto& r : s.roots_) {
            if (!r->alive() || r->name != rootName) continue;
            // Roots may share a name, so when the rest of the path is not under this one, the next
            // is tried.
            if (Transform* t = r->transform().find(tail)) return &t->object();
        }
        return nullptr;
    };
    for (auto& s : scenes_)
        if (Object* o = search(*s)) return o;
    return search(*persistent_);
}

}  // namespace eng
