/*
 * Checks which lifecycle callbacks a component gets, and in what order, as objects are created,
 * switched on and off, and destroyed. Each table case drives a fresh World by hand, frame by
 * frame, and the text gathered in its Journal must equal the expected string exactly, so an extra
 * callback fails as surely as a lost one. The single tests after the table cover what happens to
 * handles and subscriptions once their object is dead, a callback that fails halfway, and
 * application events.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;
using test::Journal;
using test::Recorder;

namespace {

struct Case {
    const char* name;
    std::function<void(World&, Journal&)> run;
    const char* expected;
};

// Sets the journal and label before the component joins the object, so callbacks made by the
// joining itself are recorded too. The cast back is valid because the object handed over was made
// as a Recorder.
Recorder* addRecorder(Object* o, Journal& j, const char* label) {
    auto r = std::make_unique<Recorder>();
    r->journal = &j;
    r->label = label;
    return static_cast<Recorder*>(o->addComponent(std::move(r)));
}

}  // namespace

class LifecycleOrder : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleOrder, FollowsTheContract) {
    Journal j;
    World w;
    test::registerRecorder(w.registry());
    GetParam().run(w, j);
    EXPECT_EQ(j.joined(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(Case{"created_active",
                           [](World& w, Journal& j) {
                               addRecorder(w.createObject("a"), j, "a");
                               // The first frame gives both start and update, the second only an
                               // update: start does not cost a component its first update.
                               w.frame(test::kFrame);
                               w.frame(test::kFrame);
                           },
                           "a.awake a.enable a.start a.update a.update"},
                      Case{"late_activation",
                           [](World& w, Journal& j) {
                               Object* o = w.createObject("a");
                               // The component is added to an inactive object and gets no callback
                               // at all, even across a frame: nothing stands before the "|" in the
                               // expected text.
                               o->setActive(false);
                               addRecorder(o, j, "a");
                               w.frame(test::kFrame);
                               j.lines.push_back("|");
                               o->setActive(true);
                               w.frame(test::kFrame);
                           },
                           "| a.awake a.enable a.start a.update"},
                      Case{"destroy_during_creation",
                           [](World& w, Journal& j) {
                               Object* o = w.createObject("a");
                               o->setActive(false);
                               auto* r = addRecorder(o, j, "a");
                               // Has to be set while the object is still inactive, because awake
                               // reads the flag during the activation below.
                               r->destroySelfInAwake = true;
                               o->setActive(true);
                               // No frame has passed yet, so the destroy called inside awake must
                               // already hide the component from finds. The journal has neither
                               // enable nor disable: a component that was never enabled is not
                               // told that it was disabled.
                               EXPECT_EQ(w.findObjectOfType<Recorder>(), nullptr);
                               w.frame(test::kFrame);
                               w.frame(test::kFrame);
                           },
                           "a.awake a.destroy"},
                      Case{"disable_keeps_object_active",
                           [](World& w, Journal& j) {
                               Object* o = w.createObject("a");
                               auto* r = addRecorder(o, j, "a");
                               w.frame(test::kFrame);
                               r->setEnabled(false);
                               w.frame(test::kFrame);
                               // Brings a second enable but no second start. The frame spent
                               // disabled adds no update, so three frames give two.
                               r->setEnabled(true);
                               w.frame(test::kFrame);
                           },
                           "a.awake a.enable a.start a.update a.disable a.enable a.update"},
                      Case{"deactivate_parent",
                           [](World& w, Journal& j) {
                               Object* p = w.createObject("p");
                               Object* c = w.createObject("c", p);
                               addRecorder(c, j, "c");
                               w.frame(test::kFrame);
                               // Acts on the child through its parent: c's own active flag is
                               // untouched, yet its component gets disable.
                               p->setActive(false);
                               w.frame(test::kFrame);
                               // No frame follows, so the last c.enable shows that the callback is
                               // made inside setActive.
                               p->setActive(true);
                           },
                           "c.awake c.enable c.start c.update c.disable c.enable"},
                      Case{"start_only_when_enabled",
                           [](World& w, Journal& j) {
                               Object* o = w.createObject("a");
                               o->setActive(false);
                               auto* r = addRecorder(o, j, "a");
                               // The object becomes active while the component is still off. Two
                               // frames run but the journal holds one update, so the frame before
                               // setEnabled(true) gave neither start nor update.
                               r->setEnabled(false);
                               o->setActive(true);
                               w.frame(test::kFrame);
                               r->setEnabled(true);
                               w.frame(test::kFrame);
                           },
                           "a.awake a.enable a.start a.update"},
                      Case{"destroy_runs_disable_then_destroy",
                           [](World& w, Journal& j) {
                               Object* o = w.createObject("a");
                               addRecorder(o, j, "a");
                               w.frame(test::kFrame);
                               w.destroy(o);
                               // Adds no update after the destroy. Disable comes before destroy
                               // because the component was enabled when its object went.
                               w.frame(test::kFrame);
                           },
                           "a.awake a.enable a.start a.update a.disable a.destroy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Handles, ReadNoneAfterDestroyBeforeFree) {
    World w;
    Object* o = w.createObject("a");
    auto* r = o->add<Recorder>();
    Handle<Object> ho = o->handle();
    Handle<Recorder> hr(r);
    EXPECT_EQ(ho.get(), o);
    EXPECT_EQ(hr.get(), r);
    w.destroy(o);
    EXPECT_EQ(ho.get(), nullptr);  // dead at once
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_EQ(w.findObjectOfType<Recorder>(), nullptr);
    w.frame(test::kFrame);
    // a new object may reuse the slot; the old handle still reads none
    Object* o2 = w.createObject("b");
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_EQ(o2->handle().get(), o2);
}

TEST(Handles, MissingReferenceAbortsOnlyThatCallback) {
    struct Needy : Component {
        Handle<Object> target;
        int reached = 0;
        void update() override {
            // target is never assigned, so require leaves update here and the counter below stays
            // at 0.
            require(target, "target");
            ++reached;
        }
    };
    World w;
    auto* n = w.createObject("n")->add<Needy>();
    // Created after n, so its update comes later in the same pass; a count of 1 shows that n's
    // failure did not end the pass.
    auto* r = w.createObject("r")->add<Recorder>();
    w.frame(test::kFrame);
    EXPECT_EQ(n->reached, 0);
    EXPECT_EQ(r->updates, 1);  // the next component still ran
    EXPECT_TRUE(w.log().contains("target is not assigned"));
}

TEST(AppEvents, GoToEveryLiveComponentInCreationOrder) {
    struct Focus : Component {
        std::vector<std::string>* out = nullptr;
        void onApplicationFocus(bool f) override { out->push_back(object().name + (f ? "+" : "-")); }
        void onApplicationPause(bool p) override { out->push_back(object().name + (p ? "P" : "R")); }
    };
    World w;
    std::vector<std::string> got;
    for (const char* n : {"a", "b"})
        w.createObject(n)->add<Focus>()->out = &got;
    Object* off = w.createObject("c");
    off->add<Focus>()->out = &got;
    // Being disabled does not keep application events away: c is still expected to report "-" and
    // "P".
    off->get<Focus>()->setEnabled(false);
    // a was created first and must still report first after this call, so the order does not
    // depend on which objects are kept across loads.
    w.dontDestroyOnLoad(w.find("/a"));
    w.applicationFocus(false);
    w.applicationPause(true);
    EXPECT_EQ(got, (std::vector<std::string>{"a-", "b-", "c-", "aP", "bP", "cP"}));
}

TEST(Subscriptions, OwnedOnesEndWithTheOwnerAndADeadOwnerGetsNone) {
    World w;
    int calls = 0;
    Object* o = w.createObject("o");
    auto* r = o->add<Recorder>();
    Handle<Component> owner = r->componentHandle();
    w.sceneLoaded().subscribe([&](Scene&) { ++calls; }, owner);
    w.destroy(o);
    // Subscribing for an owner that is already dead returns 0 and leaves nothing behind.
    EXPECT_EQ(w.sceneLoaded().subscribe([&](Scene&) { ++calls; }, owner), 0);
    w.sceneLoaded().raise(*w.scenes().activeScene());
    EXPECT_EQ(calls, 0);
    // Read after the raise, so the test asks that the dead owner's entry is gone by then, not that
    // destroy removes it at once.
    EXPECT_EQ(w.sceneLoaded().size(), 0u);
}
