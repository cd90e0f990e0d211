/*
 * Runs the scene checker over small JSON fixtures and compares its fault lines word for word. The
 * fixture registers four component types with their rules, sets the scene root and loads the build
 * table; only then can files be checked against them. Each table case checks one file and also
 * asks that the World stays without a built Swing. The last test checks the whole folder at once.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneCheck.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class Lens : public Component {};
class Rig : public Component {};
class Hinge : public Component {
public:
    // Empty because it is never called here: the checker only needs the name, to tell a known
    // binding from a misspelt one.
    void swing() {}
};
class Swing : public Component {
public:
    Handle<Object> target;
    std::vector<Handle<Object>> targets;
    // Registered without targetNeeds, so for this field only the path has to lead to an object.
    Handle<Object> watcher;
    std::vector<Binding> onClick;
    float speed = 1;
};

struct CheckCase {
    const char* file;
    std::vector<std::string> faults;  // "@" stands for the fixture folder
};

class SceneCheck : public ::testing::TestWithParam<CheckCase> {
protected:
    World w;
    std::string root = std::string(NT_SOURCE_DIR) + "/tests/data/check";
    void SetUp() override {
        w.registry().add<Lens>("Lens");
        w.registry().add<Rig>("Rig").needs("Lens");
        w.registry().add<Hinge>("Hinge").method("swing", &Hinge::swing);
        // targetNeeds belongs to the field named just before it, so the order of this chain
        // matters: target and targets must point at objects with a Hinge.
        w.registry()
            .add<Swing>("Swing")
            .field("target", &Swing::target)
            .targetNeeds("Hinge")
            .field("targets", &Swing::targets)
            .targetNeeds("Hinge")
            .field("watcher", &Swing::watcher)
            .field("onClick", &Swing::onClick)
            .field("speed", &Swing::speed);
        w.scenes().setRoot(root);
        std::string err;
        // A fatal failure in SetUp keeps the test body from running, so a missing table is not
        // reported as a string of wrong faults.
        ASSERT_TRUE(w.scenes().loadBuildTable(root + "/build.json", &err)) << err;
    }
    std::string expand(const std::string& line) const {
        std::string out = line;
        // Goes on searching after the inserted folder. An "@" inside the folder's own path would
        // otherwise be replaced again without end.
        for (auto at = out.find('@'); at != std::string::npos; at = out.find('@', at + root.size()))
            out.replace(at, 1, root);
        return out;
    }
};

}  // namespace

TEST_P(SceneCheck, ReportsEveryFaultOfAFileAsFileObjectFieldAndWhat) {
    std::vector<std::string> want;
    for (auto& f : GetParam().faults)
        want.push_back(expand(f));
    // Compares whole lists, so the number and order of faults count as well as their text.
    EXPECT_EQ(checkSceneFiles(w, {root + "/" + GetParam().file}), want);
    // The true also counts inactive objects, so a half-built scene left switched off would be
    // found.
    EXPECT_EQ(w.findObjectOfType<Swing>(true), nullptr);  // nothing was built
}

// A fault inside a prefab is reported under the prefab's file, and a path that leads out of the
// prefab also names the scene using it. The layer case uses 4294967296, which is 2^32 and would
// turn into a valid 0 if cut to 32 bits before the range check.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneCheck,
    ::testing::Values(
        CheckCase{"good.json", {}},
        CheckCase{"own_component.json",
                  {"@/own_component.json: /Camera: Rig: needs a Lens on the same object"}},
        CheckCase{"target_component.json",
                  {"@/target_component.json: /Opener: Swing.target: target /Door has no Hinge"}},
        CheckCase{"target_list.json", {"@/target_list.json: /Opener: Swing.targets: target /B has no Hinge"}},
        CheckCase{"binding_method.json",
                  {"@/binding_method.json: /Door: Swing.onClick: [0]: unknown method Hinge.swign"}},
        CheckCase{"missing_path.json",
                  {"@/missing_path.json: /Opener: Swing.watcher: no object at path /Nobody"}},
        CheckCase{"relative_outside.json",
                  {"@/relative_outside.json: /Lamp: Swing.watcher: no object at path Bulb"}},
        CheckCase{"prefab_fault.json",
                  {"@/prefabs/Broken.json: /Thing: Rig: needs a Lens on the same object"}},
        CheckCase{"prefab_outward.json",
                  {"@/prefabs/Outward.json: /Out: Swing.watcher: no object at path /Player (in scene "
                   "@/prefab_outward.json)"}},
        CheckCase{
            "prefab_ring.json",
            {"@/prefabs/Ring2.json: /R/Next/Back: prefab: prefab includes itself: Ring1 -> Ring2 -> Ring1"}},
        CheckCase{"layer_range.json",
                  {"@/layer_range.json: /Far: layer: expected a layer 0..31, got 4294967296"}},
        CheckCase{"several.json",
                  {"@/several.json: /Camera: Swing.speed: expected a number, got a string",
                   "@/several.json: /Camera: Rig: needs a Lens on the same object",
                   "@/several.json: /Camera: Swing.target: target /Camera has no Hinge"}}),
    [](const auto& info) {
        // Test names may not hold a dot, so "good.json" becomes "good".
        std::string n = info.param.file;
        return n.substr(0, n.find('.'));
    });

// Shares the fixture but has no parameter, so GetParam must not be called here.
TEST_F(SceneCheck, EveryFileUnderTheRootIsCheckedScenesFirstAndAPrefabsFaultOnce) {
    std::vector<std::string> files = sceneFilesToCheck(w.scenes());
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), root + "/good.json");
    EXPECT_NE(std::find(files.begin(), files.end(), root + "/prefabs/Lamp.json"), files.end());
    // The build table lies under the same root but is not a scene, so it must stay off the list.
    EXPECT_EQ(std::find(files.begin(), files.end(), root + "/build.json"), files.end());
    std::vector<std::string> faults = checkSceneFiles(w, files);
    // standalone, the prefab's own fault names its root; instanced, the instance
    EXPECT_EQ(std::count(faults.begin(), faults.end(),
                         expand("@/prefabs/Broken.json: /Broken: Rig: needs a Lens on the same object")),
              1);
    EXPECT_EQ(std::count(faults.begin(), faults.end(),
                         expand("@/prefabs/Broken.json: /Thing: Rig: needs a Lens on the same object")),
              1);
}
