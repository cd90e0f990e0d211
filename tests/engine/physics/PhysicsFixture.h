/*
 * Gives physics tests a fresh world, builders for colliders and bodies, and a text journal of
 * contact callbacks. A test places objects, adds a body where one is needed, attaches a log with
 * listen() and then runs frames. Callbacks raised during those frames pass through note() into the
 * fixture's shared vector, so joined() shows the events of all listeners in the order they were
 * delivered.
 */
#pragma once
// Shared helpers for the physics tests: a world, object builders and a contact journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {

constexpr int64_t kFrame = 20'000;  // one fixed step per frame

// Writes "<label>.<event>(<other object>)" for every contact callback it receives.
class ContactLog : public eng::Component {
public:
    // Not owned. While it is null nothing is written, but onEvent still runs.
    std::vector<std::string>* lines = nullptr;
    std::string label;
    std::function<void(const std::string& event)> onEvent;  // runs after the line is written

    void note(const std::string& event, const eng::Collider& other) {
        if (lines) lines->push_back(label + "." + event + "(" + other.object().name + ")");
        if (onEvent) onEvent(event);
    }
    void onTriggerEnter(eng::Collider& o) override { note("enter", o); }
    void onTriggerStay(eng::Collider& o) override { note("stay", o); }
    void onTriggerExit(eng::Collider& o) override { note("exit", o); }
    void onCollisionEnter(const eng::Collision& c) override { note("hit", *c.collider); }
    void onCollisionExit(const eng::Collision& c) override { note("part", *c.collider); }
};

struct PhysicsTest : ::testing::Test {
    eng::World w;
    // Bound from w in its initialiser, so w must stay declared above it.
    eng::PhysicsWorld& physics = w.system<eng::PhysicsWorld>();
    std::vector<std::string> log;

    // The size is the full extent: height 1 at y = -0.5 puts the top at y = 0. The object stays
    // static until body() is called on it.
    eng::Object* box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f),
                     bool trigger = false) {
        eng::Object* o = w.createObject(name);
        o->transform().setPosition(pos);
        auto* c = o->add<eng::BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        return o;
    }
    eng::Object* sphere(const std::string& name, glm::vec3 pos, float radius = 0.5f, bool trigger = false) {
        eng::Object* o = w.createObject(name);
        o->transform().setPosition(pos);
        auto* c = o->add<eng::SphereCollider>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return o;
    }
    eng::Rigidbody* body(eng::Object* o, bool gravity = true) {
        auto* rb = o->add<eng::Rigidbody>();
        rb->setUseGravity(gravity);
        return rb;
    }
    ContactLog* listen(eng::Object* o, const std::string& label) {
        auto* l = o->add<ContactLog>();
        l->lines = &log;
        l->label = label;
        return l;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(kFrame);
    }
    // Entries are separated by single spaces, and an empty log gives "".
    std::string joined() const {
        std::string s;
        for (auto& l : log)
            s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

}  // namespace test
