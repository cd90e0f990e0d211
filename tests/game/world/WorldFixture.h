/*
 * Gives each test a world of its own with a loaded scene, a hub and a rig, plus helpers that make
 * objects and step time. The constructor clears the shared instances, registers the classes, loads
 * the scene and only then places the hub. Game code reaches its managers through static instances
 * that outlive a test, so they are cleared at both ends. Time moves only when a helper runs
 * frames, which keeps delays repeatable.
 */
#pragma once
// A world with the engine and world classes, a street scene, and the hub objects the world's
// components call into (held inactive, so only what a test calls runs).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/world/WorldClasses.h"
#include "game/world/adversaries/PolicemanAI.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemPickUp.h"
#include "game/world/items/SalePanelManager.h"

namespace test {

// In microseconds, about 30 frames a second. Thirty frames make 999,990, which is 10 short of a
// full second, so timing checks need a little slack.
constexpr int64_t kFrameUs = 33'333;

class WorldFixture : public ::testing::Test {
protected:
    eng::World w;
    game::GamePlayManager* hub = nullptr;
    game::PlayerDetection* rig = nullptr;
    eng::Text* leveltext = nullptr;
    eng::Text* stealtext = nullptr;

    WorldFixture() {
        clearInstances();
        // Both sets of classes have to be known before a scene that uses them is loaded.
        registerEngineClasses(w.registry());
        registerWorldClasses(w.registry());
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/tests/data/world");
        std::string err;
        EXPECT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &err)) << err;
        // EXPECT and not ASSERT, because a constructor cannot use the return that ASSERT relies
        // on.
        EXPECT_TRUE(w.scenes().loadNow(0, &err)) << err;
        placeHub();
    }
    // The body of a destructor runs before the members are destroyed, so the instances are emptied
    // while the world still exists.
    ~WorldFixture() override { clearInstances(); }

    static void clearInstances() {
        game::ItemPickUp::instance = {};
        game::SalePanelManager::instance = {};
        game::GamePlayManager::instance = {};
        game::PlayerDetection::instance = {};
        game::SoundManager::Instance = {};
        game::Ads_Manager::instance = {};
        game::PolicemanAI::instance = {};
    }

    // The gameplay manager and the rig of this scene, with their objective and steal texts.
    void placeHub() {
        eng::Object* h = w.createObject("Hub");
        // Set before any component is added, so neither the manager nor the rig wakes. That is
        // also why their static instances are assigned by hand at the end.
        h->setActive(false);
        hub = h->add<game::GamePlayManager>();
        rig = h->add<game::PlayerDetection>();
        leveltext = text("leveltext");
        stealtext = text("stealtext");
        hub->leveltext = leveltext;
        hub->AfterTheftCompleteMission = object("AfterTheft", false);
        rig->stealtext = stealtext;
        game::GamePlayManager::instance = hub;
        game::PlayerDetection::instance = rig;
    }

    eng::Object* object(const std::string& name, bool active = true, eng::Object* parent = nullptr) {
        eng::Object* o = w.createObject(name, parent);
        // The state is settled before the caller adds components, so one added to an inactive
        // object does not wake early.
        o->setActive(active);
        return o;
    }
    eng::Text* text(const std::string& name, const std::string& initial = "") {
        eng::Text* t = object(name)->add<eng::Text>();
        t->text = initial;
        return t;
    }

    // A stealable item with a body, started.
    game::Item* item(const std::string& name, int price, bool loot = true, const std::string& icon = "") {
        eng::Object* o = object(name);
        o->tag = "Items";
        o->add<eng::Rigidbody>();
        auto* it = o->add<game::Item>();
        it->itemName = name;
        it->price = price;
        it->ispickup = loot;
        it->itemIcon = icon;
        it->manager = checkpoints();
        // Runs after the fields are filled, so the item starts with its price, icon and manager.
        // It also moves the whole world on by one frame.
        frames(1);
        return it;
    }
    game::CheckpointManager* checkpoints() {
        // Made on first use and then shared by the later items of the test.
        if (!manager_) manager_ = object("Checkpoints")->add<game::CheckpointManager>();
        return manager_.get();
    }
    eng::Transform& hand() {
        if (!hand_) {
            hand_ = object("HandAnchor");
            hand_->transform().setPosition({0, 1.5f, 0.5f});
        }
        return hand_->transform();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(kFrameUs);
    }
    // Rounds to whole frames: 1 s gives 30, while 0.15 s is 4.50005 frames and gives 5, about
    // 0.167 s. Less than half a frame runs none.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 1e6 / kFrameUs))); }

    // Counts exact matches of the name, so a test can prove that an event was sent once and not
    // repeated.
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : w.system<eng::ServicesSystem>().analytics().events())
            if (e.name == name) ++n;
        return n;
    }

private:
    // handles, so a reload that destroys them makes new ones
    eng::Handle<game::CheckpointManager> manager_;
    eng::Handle<eng::Object> hand_;
};

}  // namespace test
