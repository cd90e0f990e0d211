// The scene and prefab loader. The input is a scene file, then prefab files, each after a line
// "--- NAME" ("Lamp" is prefabs/Lamp.json, "places/House" is places/House.json), written to a scratch
// folder that is the scene root. The checker reads the scene, then the loader builds it; both must
// agree on whether it is valid, and a failed load leaves nothing behind.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSpec.h"
#include "engine/core/World.h"
#include "game/common/GameClasses.h"
#include "game/services/ads/Ads_Manager.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr std::size_t kMaxPrefabs = 12;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<fuzz::Section> sections = fuzz::splitSections(fuzz::asText(data, size));
    fuzz::clearScratch();
    fuzz::writeScratch("scene.json", sections[0].text);
    for (std::size_t i = 1; i < sections.size() && i <= kMaxPrefabs; ++i) {
        const std::string name = fuzz::safePrefabName(sections[i].name);
        if (name.empty()) continue;
        fuzz::writeScratch((name.find('/') == std::string::npos ? "prefabs/" : "") + name + ".json",
                           sections[i].text);
    }
    game::Ads_Manager::resetStatics();
    {
        eng::World w;
        registerEngineClasses(w.registry());
        registerGameClasses(w.registry());
        w.scenes().setRoot(fuzz::scratchDir());
        const std::string path = fuzz::scratchDir() + "/scene.json";

        std::vector<std::string> errors;
        auto tree = w.scenes().readTree(path, errors);
        const bool checkedValid = errors.empty() && tree && tree->scene;
        for (const std::string& e : errors)
            FUZZ_CHECK(!e.empty(), "an empty error line");

        std::string error;
        eng::Scene* scene = w.scenes().loadFile(path, 1, "Fuzzed", &error);
        FUZZ_CHECK((scene != nullptr) == checkedValid, "checker and loader disagree: " + error);
        if (!scene) {
            FUZZ_CHECK(!error.empty(), "a failed load without a reason");
            FUZZ_CHECK(w.scenes().loadedScenes().size() == 1, "a failed load left a scene: " + error);
        } else {
            w.frame(20'000);  // awake, start and one frame of what the file built
        }
    }
    game::Ads_Manager::resetStatics();
    return 0;
}
