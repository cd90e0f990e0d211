/*
 * Lists the scene files under the root and gathers what is wrong in them as text lines. For each
 * file SceneManager::readTree adds the loader's own errors, and if a tree comes back, even one
 * with errors, Checker walks it for components that a class or a reference needs and lacks. Both
 * append to the same per-file list, and the lists are then joined in file order with repeated
 * lines dropped.
 */
#include "engine/core/SceneCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneSpec.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// The object paths a reference value names: a path, {"path": ...}, or lists of them.
void collectPaths(const nlohmann::json& j, std::vector<std::string>& out) {
    // Other values, such as numbers or an object without "path", add nothing. For example ["A",
    // {"path": "B"}] yields A, then B.
    if (j.is_string()) {
        out.push_back(j.get<std::string>());
    } else if (j.is_array()) {
        for (auto& e : j)
            collectPaths(e, out);
    } else if (j.is_object() && j.contains("path")) {
        collectPaths(j["path"], out);
    }
}

class Checker {
public:
    Checker(const SpecTree& tree, std::vector<std::string>& errors) : tree_(tree), errors_(errors) {}

    void checkNode(const SpecNode& node) {
        for (auto& comp : node.components) {
            // An unknown class has no info to check against, and readTree has already reported it.
            if (!comp.info) continue;
            for (auto& need : comp.info->needs)
                if (!node.has(need))
                    error(comp.file, node.path, comp.className, "needs a " + need + " on the same object");
            for (auto& f : comp.fields)
                for (auto& need : f.info->targetNeeds)
                    checkTarget(node, comp, f, need);
        }
        for (auto& c : node.children)
            checkNode(*c);
    }

private:
    void checkTarget(const SpecNode& node, const SpecComponent& comp, const SpecField& f,
                     const std::string& need) {
        std::vector<std::string> paths;
        collectPaths(*f.value, paths);
        for (auto& p : paths) {
            // A path with no node in this tree, such as one to a live object elsewhere, gives null
            // and is passed over here.
            const SpecNode* target = tree_.resolve(p, f.scope);
            if (!target || target->has(need)) continue;
            // The file named is the one where the value was written, so an override in a scene is
            // reported against the scene, not the prefab.
            error(tree_.scopes[static_cast<std::size_t>(f.scope)].file, node.path,
                  comp.className + "." + f.name, "target " + p + " has no " + need);
        }
    }

    void error(const std::string& file, const std::string& path, const std::string& what,
               const std::string& msg) {
        errors_.push_back(file + ": " + path + ": " + what + ": " + msg);
    }

    const SpecTree& tree_;
    std::vector<std::string>& errors_;
};

}  // namespace

std::vector<std::string> sceneFilesToCheck(const SceneManager& scenes) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (auto& e : scenes.buildTable())
        files.push_back(scenes.root() + "/" + e.file);
    std::vector<std::string> others;
    std::error_code ec;
    // A directory error sets ec and ends the walk, leaving the files found so far.
    for (auto it = fs::recursive_directory_iterator(scenes.root(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string rel = fs::relative(it->path(), scenes.root()).generic_string();
        if (rel == "build.json") continue;
        std::string file = scenes.root() + "/" + rel;
        if (std::find(files.begin(), files.end(), file) == files.end()) others.push_back(file);
    }
    // Directory order is unspecified, so these are sorted; the build table's files keep table
    // order in front.
    std::sort(others.begin(), others.end());
    files.insert(files.end(), others.begin(), others.end());
    return files;
}

std::vector<std::string> checkSceneFiles(World& world, const std::vector<std::string>& files) {
    std::vector<std::string> all;
    for (auto& file : files) {
        std::vector<std::string> errors;
        auto tree = world.scenes().readTree(file, errors);
        if (tree) {
            Checker checker(*tree, errors);
            for (auto& r : tree->roots)
                checker.checkNode(*r);
        }
        all.insert(all.end(), errors.begin(), errors.end());
    }
    // a prefab's own faults show again in every scene that instances it under the same name
    std::vector<std::string> out;
    // The set only answers whether a line was seen; out keeps the order of first appearance.
    std::set<std::string> seen;
    for (auto& e : all)
        if (seen.insert(e).second) out.push_back(e);
    return out;
}

}  // namespace eng
