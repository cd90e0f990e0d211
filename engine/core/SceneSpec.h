#pragma once
// A scene or prefab file read into a tree of object specs, with prefab instances expanded and their
// overrides applied. The loader validates and builds from it; the scene checker walks it.
// Used only by the scene loader and the scene checker.
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct FieldInfo;
struct ClassInfo;
struct SpecNode;
struct SpecTree;

// The file a value was written in and the object whose relative paths it uses: the root of a prefab
// instance, or nullptr for a scene file (relative paths then start at the scene's roots).
struct SpecScope {
    std::string file;
    const SpecNode* root = nullptr;
};

struct SpecField {
    std::string name;
    const FieldInfo* info = nullptr;
    const nlohmann::json* value = nullptr;
    int scope = 0;
};

struct SpecComponent {
    std::string className;
    const ClassInfo* info = nullptr;
    std::optional<bool> enabled;
    std::vector<SpecField> fields;
    std::string file;  // where the component is declared
};

struct SpecNode {
    std::string name;
    std::string path;    // "/Root/Child" within its tree
    std::string file;    // where the object is declared
    std::string prefab;  // the prefab it instances, if any
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position, rotation, scale;
    std::vector<SpecComponent> components;
    std::vector<std::unique_ptr<SpecNode>> children;
    const SpecNode* parent = nullptr;
    const SpecTree* tree = nullptr;

    const SpecNode* child(std::string_view n) const;
    // Relative path "A/B" below this node; "" and "." are the node itself.
    const SpecNode* find(std::string_view relative) const;
    bool has(std::string_view className) const;  // a component of that class (or a subclass)
};

struct SpecTree {
    bool scene = true;  // a scene file: absolute paths resolve among its roots
    std::string file;
    std::vector<std::unique_ptr<SpecNode>> roots;
    std::deque<SpecScope> scopes;                             // scopes[0] is the file itself
    std::vector<std::shared_ptr<const nlohmann::json>> docs;  // keeps the values alive

    const SpecNode* findAbsolute(std::string_view path) const;
    // The node a reference written in scope names; nullptr when it is not in this tree.
    const SpecNode* resolve(std::string_view path, int scope) const;
};

}  // namespace eng
