#pragma once
// A world with every class registered, a fixed frame step and small helpers to build scenes in code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/all/EngineClasses.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/GameClasses.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/HandContoller.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/player_missions/PlayerHealth.h"
#include "game/player_missions/PlayerSpawnManager.h"
#include "game/player_missions/ThreeLayerHandController.h"
#include "game/world/adversaries/PolicemanAI.h"
#include "game/world/items/ItemPickUp.h"

namespace test {

// Frame n ends at n / 30 s rounded to the microsecond, as in the headless driver.
constexpr double kStepUs = 1e6 / 30.0;

struct GameWorld : ::testing::Test {
    eng::World w;

    GameWorld() {
        // statics of an earlier test's world must not alias objects of this one
        game::PlayerDetection::instance = {};
        game::GamePlayManager::instance = {};
        game::ThreeLayerHandController::instance = {};
        game::HandContoller::instance = {};
        game::PlayerSpawnManager::instance = {};
        game::ItemPickUp::instance = {};
        game::PlayerHealth::Instance = {};
        game::PolicemanAI::instance = {};
        registerEngineClasses(w.registry());
        registerGameClasses(w.registry());
    }

    eng::Object* make(const std::string& name, eng::Object* parent = nullptr, bool active = true) {
        eng::Object* o = w.createObject(name, parent);
        if (!active) o->setActive(false);
        return o;
    }
    // The gameplay manager on an inactive "Hub" object, never started, as the scene's instance.
    game::GamePlayManager* idleHub() {
        auto* hub = make("Hub", nullptr, false)->add<game::GamePlayManager>();
        game::GamePlayManager::instance = hub;
        return hub;
    }
    eng::Object* at(const std::string& name, glm::vec3 position, eng::Object* parent = nullptr) {
        eng::Object* o = make(name, parent);
        o->transform().setPosition(position);
        return o;
    }
    void frame() {
        ++frameCount_;
        int64_t end = std::llround(static_cast<double>(frameCount_) * kStepUs);
        w.frame(end - w.time().realUs);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Runs frames until `seconds` of real time have passed since the call.
    void run(double seconds) {
        int64_t until = w.time().realUs + std::llround(seconds * 1e6);
        while (w.time().realUs < until)
            frame();
    }
    // Runs frames until `seconds` of real time after `startUs`.
    void runSince(int64_t startUs, double seconds) {
        run(static_cast<double>(startUs - w.time().realUs) / 1e6 + seconds);
    }
    bool logged(const std::string& text) {
        for (auto& l : w.log().lines())
            if (l.text == text) return true;
        return false;
    }
    int count(const std::string& text) {
        int n = 0;
        for (auto& l : w.log().lines())
            n += l.text == text;
        return n;
    }
    bool anyError() {
        for (auto& l : w.log().lines())
            if (l.level == eng::LogLevel::Error) return true;
        return false;
    }
    bool anyWarning() {
        for (auto& l : w.log().lines())
            if (l.level >= eng::LogLevel::Warning) return true;
        return false;
    }

private:
    int64_t frameCount_ = 0;
};

}  // namespace test
