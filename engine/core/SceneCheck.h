#pragma once
// The scene checker: reads scene, prefab and place files as the loader would, without creating
// anything or running a frame, and reports every fault at once.
#include <string>
#include <vector>

namespace eng {

class World;
class SceneManager;

// Every scene of the build table and every other .json file under the scene root (prefabs, places),
// in a stable order.
std::vector<std::string> sceneFilesToCheck(const SceneManager& scenes);

// Each fault, one a line: "FILE: /Object/Path: Component.field: what is wrong". Beyond what the loader
// refuses (unknown classes, fields and methods, wrong types, paths that do not resolve), it reports a
// component whose class needs another on the same object that is missing, and a reference whose
// target lacks the component its field needs. The world's registry holds the classes to check against.
std::vector<std::string> checkSceneFiles(World& world, const std::vector<std::string>& files);

}  // namespace eng
