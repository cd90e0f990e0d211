/*
 * Gives the front-end tests a ready world at the first screen and helpers to build objects,
 * advance time and read logs, events and service calls. The constructor clears shared instances,
 * registers classes and loads the scene, in that order, and a test then adds objects and steps
 * frames. Time moves only through frame, which the other stepping helpers call.
 */
#pragma once
// A world with every class, the service stand-ins advanced before each frame as in the driver, a
// small build table (0 first screen, 1 menu, 2 gameplay, 3 another scene) and the game's single
// instances cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/ServicesSystem.h"
#include "game/common/GameClasses.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/menus/MainMenuManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

namespace test {

struct LaunchWorld : ::testing::Test {
    eng::World w;
    // Refers to a system owned by `w`, which is declared first so that it exists before this is
    // bound.
    eng::ServicesSystem& svc;

    // Uses non-fatal expectations because a fatal assertion returns from its function, which a
    // constructor does not allow.
    LaunchWorld() : svc(w.system<eng::ServicesSystem>()) {
        clearInstances();
        registerEngineClasses(w.registry());
        registerGameClasses(w.registry());
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/tests/data/front");
        std::string err;
        EXPECT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &err)) << err;
        EXPECT_TRUE(w.scenes().loadNow(0, &err)) << err;
    }
    // Clears again so the next test inherits no instance that belonged to this world.
    ~LaunchWorld() override { clearInstances(); }

    static void clearInstances() {
        game::Ads_Manager::resetStatics();
        game::SoundManager::Instance = {};
        game::RemoteConfigurationSetting::instance = {};
        game::MainMenuManager::Instance = {};
        game::GamePlayManager::instance = {};
    }

    eng::Object* make(const std::string& name, eng::Object* parent = nullptr, bool active = true) {
        eng::Object* o = w.createObject(name, parent);
        if (!active) o->setActive(false);
        return o;
    }
    // The end time is computed from the frame count instead of adding a rounded step, so no error
    // builds up at 30 frames a second: frames end at 33333, 66667 and 100000 microseconds. The
    // services reach that same moment before the world does.
    void frame() {
        ++frameCount_;
        const int64_t end = std::llround(static_cast<double>(frameCount_) * 1e6 / 30.0);
        svc.hub().advance(end);
        w.frame(end - w.time().realUs);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until `seconds` of real time have passed since the call.
    void run(double seconds) {
        // Whole frames are run, so the call can overshoot by up to one frame. Tests leave that
        // much room around a deadline.
        const int64_t until = w.time().realUs + std::llround(seconds * 1e6);
        while (w.time().realUs < until)
            frame();
    }
    // Counts lines equal to the whole text, while loggedContaining accepts a fragment.
    int logged(const std::string& text) {
        int n = 0;
        for (auto& l : w.log().lines())
            n += l.text == text;
        return n;
    }
    bool loggedContaining(const std::string& text) {
        for (auto& l : w.log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> eventNames() {
        std::vector<std::string> out;
        for (auto& e : svc.hub().events())
            out.push_back(e.name);
        return out;
    }
    std::size_t calls(const char* sdk, const std::string& name) {
        const eng::CallLog* log = svc.hub().calls(sdk);
        std::size_t n = 0, from = 0;
        // Each search resumes one past the last match, so repeated calls are counted singly.
        while (auto at = log->find(name, from)) {
            ++n;
            from = *at + 1;
        }
        return n;
    }

private:
    int64_t frameCount_ = 0;
};

}  // namespace test
