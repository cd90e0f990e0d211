#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A loaded scene: its build index, canonical name and ordered root objects.
class Scene {
public:
    int buildIndex = -1;
    std::string name;
    std::string file;

    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    bool persistent() const { return buildIndex == kPersistent; }

    static constexpr int kPersistent = -1;
    static constexpr int kTemplates = -2;

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    friend class SceneBuilder;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace eng
