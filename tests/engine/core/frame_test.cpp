// The per-frame passes: only the components that take part in a hook are called, in creation
// order, with joins and leaves during a pass handled as the frame order says.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;
using test::Journal;

namespace {

// Overrides update only; `onUpdate` runs inside it.
struct Updater : Component {
    // Must be set before the first update: unlike Recorder, these small components use the pointer
    // without a null check.
    Journal* journal = nullptr;
    std::string label;
    std::function<void()> onUpdate;
    void update() override {
        journal->lines.push_back(label + ".update");
        if (onUpdate) onUpdate();
    }
};

struct Late : Component {
    Journal* journal = nullptr;
    std::string label;
    void lateUpdate() override { journal->lines.push_back(label + ".late"); }
};

// Takes its hooks from a base between it and Component.
struct LateChild : Late {
    // start is not a frame hook, so overriding it must leave the mask as Late's lateUpdate alone
    // made it.
    void start() override {}
};

struct Fixed : Component {
    Journal* journal = nullptr;
    std::string label;
    void fixedUpdate() override { journal->lines.push_back(label + ".fixed"); }
};

struct Everything : Component {
    Journal* journal = nullptr;
    std::string label;
    void fixedUpdate() override { journal->lines.push_back(label + ".fixed"); }
    void update() override { journal->lines.push_back(label + ".update"); }
    void lateUpdate() override { journal->lines.push_back(label + ".late"); }
};

class PrivateUpdate : public Component {
    void update() override {}
};

// Opts out of its own lateUpdate in the constructor.
struct QuietLate : Everything {
    // Runs before the world knows the component, so adding it must keep this cleared bit and not
    // put back the full mask found from the type.
    QuietLate() { setFrameHook(FrameHook::LateUpdate, false); }
};

template <class T>
T* add(World& w, Journal& j, const std::string& label, Object* parent = nullptr) {
    // The fields are filled in after the component has joined the object. That is early enough
    // because T overrides only per-frame hooks, and those first run in a later frame.
    T* c = w.createObject(label, parent)->add<T>();
    c->journal = &j;
    c->label = label;
    return c;
}

}  // namespace

TEST(FrameHooks, DetectedFromTheOverridesOfTheClassAndItsBases) {
    // Each hook has its own bit, so a class that takes part in several has the bitwise or of them,
    // and plain Component has 0.
    const uint8_t fixed = static_cast<uint8_t>(FrameHook::FixedUpdate);
    const uint8_t update = static_cast<uint8_t>(FrameHook::Update);
    const uint8_t late = static_cast<uint8_t>(FrameHook::LateUpdate);
    EXPECT_EQ(frameHooksOf<Component>(), 0);
    EXPECT_EQ(frameHooksOf<test::Recorder>(), update);
    EXPECT_EQ(frameHooksOf<Late>(), late);
    EXPECT_EQ(frameHooksOf<LateChild>(), late);
    EXPECT_EQ(frameHooksOf<Fixed>(), fixed);
    EXPECT_EQ(frameHooksOf<Everything>(), fixed | update | late);
    EXPECT_EQ(frameHooksOf<PrivateUpdate>(), update);  // cannot be named: counted

    World w;
    w.registry().add<Late>("Late");
    // The mask is already there on a component made by its registered name, before it is attached
    // to an object.
    EXPECT_TRUE(w.registry().create("Late")->hasFrameHook(FrameHook::LateUpdate));
    EXPECT_FALSE(w.registry().create("Late")->hasFrameHook(FrameHook::Update));
    // made without its type: every hook
    Component* any = w.createObject("x")->addComponent(std::make_unique<Late>());
    EXPECT_TRUE(any->hasFrameHook(FrameHook::Update));
    // a constructor's choice is kept
    Component* quiet = w.createObject("q")->add<QuietLate>();
    EXPECT_FALSE(quiet->hasFrameHook(FrameHook::LateUpdate));
    EXPECT_TRUE(quiet->hasFrameHook(FrameHook::Update));
}

TEST(FrameHooks, EachPassCallsItsOwnComponentsInCreationOrder) {
    Journal j;
    World w;
    add<Late>(w, j, "a");
    add<Updater>(w, j, "b");
    add<Everything>(w, j, "c");
    add<Fixed>(w, j, "d");
    add<QuietLate>(w, j, "e");
    w.createObject("idle")->add<Component>();
    w.frame(20'000);  // starts
    j.lines.clear();
    w.frame(20'000);  // one fixed step
    // The passes go hook by hook, not component by component: c appears once in each of the three
    // groups. Inside a group the order is that of creation. e opted out of lateUpdate, so it has
    // no late entry, and the plain Component overrides nothing and leaves no trace.
    EXPECT_EQ(j.joined(), "c.fixed d.fixed e.fixed b.update c.update e.update a.late c.late");
}

struct PassCase {
    const char* name;
    // runs inside the update of the middle updater "m", between "a" (earlier) and "z" (later)
    std::function<void(World&, Journal&, Updater& a, Updater& z)> during;
    const char* expected;  // two frames: the one where `during` runs, then the next
};

class FramePass : public ::testing::TestWithParam<PassCase> {};

TEST_P(FramePass, JoinsAndLeavesDuringAPass) {
    Journal j;
    World w;
    Updater* a = add<Updater>(w, j, "a");
    Updater* m = add<Updater>(w, j, "m");
    Updater* z = add<Updater>(w, j, "z");
    // Starts all three updaters. The journal is cleared afterwards, so the expected text covers
    // just the two frames that follow.
    w.frame(test::kFrame);
    // Keeps the change to the first measured frame. Without it the creating case, for example,
    // would add another "n" in the second frame.
    bool once = true;
    m->onUpdate = [&] {
        if (once) GetParam().during(w, j, *a, *z);
        // Still runs when `during` has destroyed m itself, as the last case does. The lambda and
        // its captures live inside m, so this relies on destroyed components being freed at the
        // end of the frame and not at once.
        once = false;
    };
    j.lines.clear();
    w.frame(test::kFrame);
    j.lines.push_back("|");
    w.frame(test::kFrame);
    EXPECT_EQ(j.joined(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePass,
    ::testing::Values(PassCase{"disable_later",
                               [](World&, Journal&, Updater&, Updater& z) { z.setEnabled(false); },
                               "a.update m.update | a.update m.update"},
                      PassCase{"destroy_later",
                               [](World& w, Journal&, Updater&, Updater& z) { w.destroy(&z.object()); },
                               "a.update m.update | a.update m.update"},
                      PassCase{"deactivate_later",
                               [](World&, Journal&, Updater&, Updater& z) { z.object().setActive(false); },
                               "a.update m.update | a.update m.update"},
                      PassCase{"reenable_later",
                               [](World& w, Journal&, Updater&, Updater& z) {
                                   // z has not had its turn yet, so leaving and coming back before
                                   // it costs nothing: z still updates once in this pass.
                                   z.setEnabled(false);
                                   z.setEnabled(true);
                               },
                               "a.update m.update z.update | a.update m.update z.update"},
                      PassCase{"reenable_earlier",
                               [](World&, Journal&, Updater& a, Updater&) {
                                   // a has already been called in this pass. Joining again must
                                   // not earn it a second call, so the first half of the expected
                                   // text holds a single a.update.
                                   a.setEnabled(false);
                                   a.setEnabled(true);
                               },
                               "a.update m.update z.update | a.update m.update z.update"},
                      PassCase{"opt_out_then_in_earlier_and_later",
                               [](World&, Journal&, Updater& a, Updater& z) {
                                   // a has had its turn, so opting out shows only in the next
                                   // frame, where a.update is absent. z goes out and in ahead of
                                   // its turn and keeps its call in both frames.
                                   a.setFrameHook(FrameHook::Update, false);
                                   z.setFrameHook(FrameHook::Update, false);
                                   z.setFrameHook(FrameHook::Update, true);
                               },
                               "a.update m.update z.update | m.update z.update"},
                      PassCase{"created_now_starts_next_frame",
                               [](World& w, Journal& j, Updater&, Updater&) { add<Updater>(w, j, "n"); },
                               "a.update m.update z.update | a.update m.update z.update n.update"},
                      PassCase{"destroy_self_and_all_then_add",
                               [](World& w, Journal& j, Updater& a, Updater& z) {
                                   w.destroy(&a.object());
                                   w.destroy(&z.object());
                                   // Takes m as well, while its own update is running; the alive()
                                   // test passes over a and z, destroyed just above. The pass must
                                   // survive losing every member and gaining n, which first
                                   // updates in the next frame.
                                   for (Component* c : w.allComponents())
                                       if (c->alive()) w.destroy(c);
                                   add<Updater>(w, j, "n");
                               },
                               "a.update m.update | n.update"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameHooks, ManyLeavingAndJoiningKeepTheOrder) {
    Journal j;
    World w;
    std::vector<Updater*> all;
    Object* root = w.createObject("root");
    // Even numbers become root objects and odd ones children of root, so one setActive call can
    // make 20 updaters leave together.
    for (int i = 0; i < 40; ++i)
        all.push_back(add<Updater>(w, j, std::to_string(i), i % 2 ? root : nullptr));
    w.frame(test::kFrame);
    root->setActive(false);  // the odd ones leave
    // 0, 4, ... 36 leave one at a time by being disabled. Only 2, 6, ... 38 are left to update in
    // the next frame.
    for (int i = 0; i < 40; i += 4)
        all[i]->setEnabled(false);
    w.frame(test::kFrame);
    // The odd ones come back first and the multiples of 4 after them, so 1 rejoins before 0. The
    // expected text still runs from 0 to 39: a component's place follows its creation, not the
    // moment it rejoined.
    root->setActive(true);
    for (int i = 0; i < 40; i += 4)
        all[i]->setEnabled(true);
    j.lines.clear();
    w.frame(test::kFrame);
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += (i ? " " : "") + std::to_string(i) + ".update";
    EXPECT_EQ(j.joined(), expected);
}
