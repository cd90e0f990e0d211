#pragma once
// Scenes by build index and name, scene and prefab files, persistent objects, finds by tag and path.
//
// A scene file is JSON (comments allowed):
//   { "objects": [ { "name": "Player", "tag": "Player", "layer": 0, "active": true,
//                    "position": [0,1,0], "rotation": [0,90,0], "scale": [1,1,1],
//                    "components": [ { "class": "Camera", "enabled": true, "fieldOfView": 60 } ],
//                    "children": [ ... ] } ] }
// A prefab (or place) file is one such object. "Name" is prefabs/Name.json, "folder/Name" is
// folder/Name.json under the root ("places/House").
//
// A prefab instance is an object with "prefab": name. Its own name, tag, layer, active flag and
// transform replace the prefab root's; its components and children are added to the prefab's;
// "overrides" sets values on the instance and its descendants:
//   { "name": "House", "prefab": "places/House", "position": [10, 0, 0],
//     "overrides": [ { "path": "Door/Sign", "class": "Text", "fields": { "text": "Open" } },
//                    { "path": ".", "active": false } ] }
// An override names a path relative to the instance ("." is the instance itself), and optionally a
// class with "enabled" and "fields"; it may also set active, tag, layer, position, rotation, scale.
//
// Object references:
//   "/Root/Child"   absolute: an object of the scene being loaded (prefab instances included, by their
//                   names in the scene), else of the loaded scenes. Written inside a prefab, it names an
//                   object of the scene that holds the instance.
//   "Child/Leaf", "./Child", "."   relative to the root of the file it is written in: the prefab's
//                   root (so to the instance); in a scene file, the same as "/Child/Leaf".
//   "prefab:Name"   a prefab template.
// References are set once every object of the load exists. The whole file, with every prefab it
// instances (a prefab that includes itself is an error naming the chain), is validated before
// anything is created.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace eng {

class World;
struct SpecTree;

struct BuildEntry {
    int index = 0;
    std::string name;                  // canonical: the scene-loaded event and active-scene name
    std::vector<std::string> aliases;  // other names that load it
    std::string file;                  // relative to the scene root
};

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int index = -1;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Directory that holds the build table, scene files and prefabs/.
    void setRoot(std::string dir) { root_ = std::move(dir); }
    const std::string& root() const { return root_; }
    // build.json: { "scenes": [ { "index": 0, "name": "...", "aliases": [...], "file": "..." } ] }
    bool loadBuildTable(const std::string& file, std::string* error = nullptr);
    void setBuildTable(std::vector<BuildEntry> table) { table_ = std::move(table); }
    const std::vector<BuildEntry>& buildTable() const { return table_; }
    const BuildEntry* entry(int index) const;
    const BuildEntry* entry(std::string_view nameOrAlias) const;

    // Single-mode loads take effect at the end of the frame. False (and a log line) for unknown scenes.
    bool loadScene(int index);
    bool loadScene(std::string_view name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int index);
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    // Loads at once (outside a frame: start-up, tests and the play driver). False when invalid.
    bool loadNow(int index, std::string* error = nullptr);
    // Loads a file as an additional scene at once (tests); the error names file, object and field.
    Scene* loadFile(const std::string& path, int index, std::string name, std::string* error = nullptr);
    // Validates a file without creating anything.
    bool validateFile(const std::string& path, std::string* error);
    // Reads a scene, prefab or place file into its checked tree without creating anything; every error
    // found is appended, as "FILE: /Object/Path: Component.field: what is wrong". The tree is for
    // reading only (nullptr when the file is not JSON); it must not be built when there were errors.
    std::shared_ptr<const SpecTree> readTree(const std::string& path, std::vector<std::string>& errors);

    Scene* activeScene();
    int activeIndex() const;
    std::string activeName() const;
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes() const;  // persistent first
    bool isTemplateScene(const Scene* s) const { return s == templates_.get(); }

    // A prefab template by name, loaded on first use: "Name" from prefabs/Name.json, "folder/Name"
    // from folder/Name.json under the root (places/House); nullptr when invalid.
    Object* prefab(std::string_view name, std::string* error = nullptr);
    // The file a prefab name reads; empty (and an error) for an invalid name.
    std::string prefabFile(std::string_view name, std::string* error = nullptr) const;
    // The prefab name of a file under the root, for messages.
    std::string prefabName(const std::string& file) const;
    Object* clone(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent);

    // used by World
    void applyPending();
    void unloadAll();
    void sweepDead();
    void moveToPersistent(Object& root);
    void destroyLater(Handle<Object> h, int64_t dueUs);
    void destroyLater(Handle<Component> h, int64_t dueUs);
    void runDelayedDestroys();
    Object* findWithTag(std::string_view tag, bool activeOnly) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* findPath(std::string_view path) const;

private:
    friend class SceneReader;
    bool performLoad(int index, std::string* error);
    std::shared_ptr<const SpecTree> readScene(const std::string& path, std::string* error);
    Scene* buildScene(const std::shared_ptr<const SpecTree>& tree, int index, std::string name,
                      const std::string& path);
    std::shared_ptr<const nlohmann::json> prefabDoc(std::string_view name, std::string* file,
                                                    std::string* error);
    bool prefabLoading(std::string_view name) const;
    // Depth-first over live objects of the loaded scenes, persistent last; stops when visit returns true.
    bool visitLive(const std::function<bool(Object&)>& visit) const;
    std::string resolveFile(const std::string& file) const;

    World& world_;
    std::string root_ = "game/scenes";
    std::vector<BuildEntry> table_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::pair<std::string, Object*>> prefabs_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> prefabDocs_;  // by file
    std::vector<std::string> loading_;                                         // prefab files being read
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    struct Later {
        std::variant<Handle<Object>, Handle<Component>> target;
        int64_t dueUs;
    };
    std::vector<Later> later_;
};

}  // namespace eng
