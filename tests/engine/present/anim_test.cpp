/*
 * Steps a World in fixed 10 ms frames and checks how Animator and ClipPlayer advance states and
 * clips, raise timed events and write curves. Most tests fill layers, states and transitions by
 * hand, step the world through run() and then compare state names, state times or the world's log.
 * Event tests attach a Listener, which appends a string to the fixture's list for each recorded
 * call; the string carries the scaled world time, so one comparison checks order, argument and
 * timing. Events name their methods as strings, which is why SetUp registers the Listener's
 * methods before a test body starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/all/EngineClasses.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

// In microseconds, the unit World::frame() is given. The expected times depend on it: a state
// entered in the frame after 100 ms stamps its entry event @110, and a longer step would move that
// stamp.
constexpr int64_t kStep = 10'000;  // 10 ms frames

// Receives animation events; writes "<label>.<method>[arg]@<ms of scaled time>".
class Listener : public Component {
public:
    // Not owned. While it is null, note() records nothing, so a Listener made by the scene loader
    // stays silent until the test sets it.
    std::vector<std::string>* out = nullptr;
    std::string label = "l";
    void note(const std::string& s) {
        // The stamp is the world's clock during the call, not the event's own time within its
        // clip. Integer division cuts microseconds to whole milliseconds: 110'000 gives "@110".
        if (out) out->push_back(label + "." + s + "@" + std::to_string(world().time().scaledUs / 1000));
    }
    void hit() { note("hit"); }
    void step(int n) { note("step" + std::to_string(n)); }
    void say(std::string s) { note("say:" + s); }
    // Destroys the object while the animator on it is still handing out events.
    void destroySelf() { world().destroy(&object()); }
    // Starts a tween from inside an event, so the call comes in the middle of a frame.
    void pop() { tweenScale(world(), transform(), 2.0f, 0.1f); }
};

// The world must be declared before the object: members are initialised in declaration order, and
// the object's initialiser calls the world.
struct Anim : ::testing::Test {
    World w;
    std::vector<std::string> events;
    Object* o = w.createObject("hands");

    void SetUp() override {
        registerPresentationClasses(w.registry());
        // These strings are the names that events and scene data use. An event can reach a new
        // Listener method in these tests only once it is added to this chain.
        w.registry()
            .add<Listener>("Listener")
            .field("label", &Listener::label)
            .method("hit", &Listener::hit)
            .method("step", &Listener::step)
            .method("say", &Listener::say)
            .method("destroySelf", &Listener::destroySelf)
            .method("pop", &Listener::pop);
    }
    // Components are added in call order, and that order decides which of two listeners on one
    // object takes an event.
    Listener* listen(Object* on, std::string label = "l") {
        auto* l = on->add<Listener>();
        l->out = &events;
        l->label = std::move(label);
        return l;
    }
    void run(float seconds) {
        // Whole frames only: 0.65 s is 650'000 / 10'000 = 65 frames, and a rest shorter than one
        // step is dropped, so times passed to run() should be multiples of 10 ms.
        const int64_t n = toMicros(seconds) / kStep;
        for (int64_t i = 0; i < n; ++i)
            w.frame(kStep);
    }
};

AnimatorState state(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimatorState s;
    s.name = std::move(name);
    // Copies from s.name because the parameter has already been moved from. State and clip share
    // one name in these tests.
    s.clip = s.name;
    s.length = length;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

AnimationEvent event(float time, std::string method, int arg = 0) {
    AnimationEvent e;
    e.time = time;
    e.method = std::move(method);
    e.intParameter = arg;
    return e;
}

}  // namespace

// The caller owns the cursor, so each observer can track firings on its own. It follows the count
// of that one trigger: two firings move it from 0 to 2, the reset leaves it there, and the last
// firing makes it 3. "Other" does not touch it.
TEST_F(Anim, TriggersCountAndReportFiringsSinceTheLastCheck) {
    auto* a = o->add<Animator>();
    int cursor = 0;
    EXPECT_FALSE(a->triggerFiredSince("Grab", cursor));
    a->setTrigger("Grab");
    a->setTrigger("Grab");
    a->setTrigger("Other");
    // Setting a trigger that is already set still counts as a firing, while isTriggerSet() only
    // tells whether it is set now.
    EXPECT_EQ(a->triggerCount("Grab"), 2);
    EXPECT_TRUE(a->isTriggerSet("Grab"));
    EXPECT_TRUE(a->triggerFiredSince("Grab", cursor));
    EXPECT_FALSE(a->triggerFiredSince("Grab", cursor));  // nothing new since
    a->resetTrigger("Grab");
    EXPECT_FALSE(a->isTriggerSet("Grab"));
    EXPECT_FALSE(a->triggerFiredSince("Grab", cursor));  // a reset is no firing
    a->setTrigger("Grab");
    EXPECT_TRUE(a->triggerFiredSince("Grab", cursor));
    EXPECT_EQ(cursor, 3);
    // the call log keeps every write in order
    std::vector<std::string> texts;
    for (auto& c : a->calls())
        texts.push_back(c.text());
    EXPECT_EQ(texts, (std::vector<std::string>{"setTrigger Grab", "setTrigger Grab", "setTrigger Other",
                                               "resetTrigger Grab", "setTrigger Grab"}));
}

// Each row declares "p" with one type, writes it through some setter and reads it back through all
// three getters. The declared type decides what is kept: -2.7 written to an Int reads as -2 even
// through getFloat(), cut toward zero rather than rounded down to -3.
TEST_F(Anim, AParameterUsedAsAnotherTypeIsToleratedSilently) {
    struct Case {
        const char* name;
        AnimatorParameterType declared;
        std::function<void(Animator&)> write;
        bool b;
        int i;
        float f;
    };
    using T = AnimatorParameterType;
    const Case cases[] = {
        {"bool set as int", T::Bool, [](Animator& a) { a.setInteger("p", 5); }, true, 1, 1.0f},
        {"bool set as float 0", T::Bool, [](Animator& a) { a.setFloat("p", 0.0f); }, false, 0, 0.0f},
        {"bool fired as trigger", T::Bool, [](Animator& a) { a.setTrigger("p"); }, true, 1, 1.0f},
        {"trigger set false as bool", T::Trigger,
         [](Animator& a) {
             // Set first, so that the false written next has something to clear.
             a.setTrigger("p");
             a.setBool("p", false);
         },
         false, 0, 0.0f},
        {"int set as float truncates", T::Int, [](Animator& a) { a.setFloat("p", -2.7f); }, true, -2, -2.0f},
        {"int set as bool", T::Int, [](Animator& a) { a.setBool("p", true); }, true, 1, 1.0f},
        {"float set as int", T::Float, [](Animator& a) { a.setInteger("p", 3); }, true, 3, 3.0f},
        {"float read as int", T::Float, [](Animator& a) { a.setFloat("p", 2.5f); }, true, 2, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps the empty-log check below about this row alone.
        World world;
        auto* a = world.createObject("x")->add<Animator>();
        a->parameters.push_back({"p", c.declared, false, 0, 0.0f});
        c.write(*a);
        EXPECT_EQ(a->getBool("p"), c.b);
        EXPECT_EQ(a->getInteger("p"), c.i);
        EXPECT_FLOAT_EQ(a->getFloat("p"), c.f);
        EXPECT_EQ(a->parameterType("p"), c.declared);  // keeps its declared type
        EXPECT_TRUE(world.log().lines().empty());
    }
    // undeclared: takes the type of its first write; unknown names read as off
    auto* a = o->add<Animator>();
    // Nothing declared "speed", so this write creates the parameter.
    a->setFloat("speed", 1.5f);
    EXPECT_EQ(a->parameterType("speed"), AnimatorParameterType::Float);
    EXPECT_FALSE(a->getBool("missing"));
    EXPECT_EQ(a->getInteger("missing"), 0);
}

TEST_F(Anim, ClipEventsArriveAtTheirTimesOnTheFirstReceiver) {
    listen(o, "first");
    listen(o, "second");  // never reached: the first component with the method takes it
    auto* a = o->add<Animator>();
    AnimatorLayer base;
    base.states = {
        state("Idle", 1.0f, true),
        state("Swing", 0.5f, false, {event(0.0f, "hit"), event(0.25f, "step", 7), event(0.5f, "hit")})};
    base.transitions = {{"Idle", "Swing", "Swing", AnimatorCondition::If, 0, -1},
                        {"Swing", "Idle", "", AnimatorCondition::If, 0, -1}};  // back at the clip's end
    a->layers = {base};
    a->parameters = {{"Swing", AnimatorParameterType::Trigger, false, 0, 0.0f}};

    // Ten frames bring the clock to 100 ms and show that Idle does not leave by itself, so the
    // trigger set next acts in the frame at 110 ms.
    run(0.1f);
    EXPECT_EQ(a->currentState(), "Idle");
    a->setTrigger("Swing");
    run(0.05f);  // the transition comes in the next animator step and consumes the trigger
    EXPECT_EQ(a->currentState(), "Swing");
    EXPECT_FALSE(a->isTriggerSet("Swing"));
    // The clock goes from 150 to 750 ms, past the end of Swing at 600. The event placed exactly on
    // the clip's end must still be raised before the state returns to Idle.
    run(0.6f);
    EXPECT_EQ(a->currentState(), "Idle");
    // entered in the step at 110 ms, which already adds that frame's 10 ms: the state counts from
    // 100 ms, its entry event comes at once and the others at 100 + 250 and 100 + 500 ms
    EXPECT_EQ(events, (std::vector<std::string>{"first.hit@110", "first.step7@350", "first.hit@600"}));
}

TEST_F(Anim, LoopingStatesRaiseTheirEventsEveryCycle) {
    listen(o);
    auto* a = o->add<Animator>();
    AnimatorLayer base;
    base.states = {state("Walk", 0.2f, true, {event(0.1f, "hit")})};
    a->layers = {base};
    // 65 frames pass the 0.1 s mark of a 0.2 s cycle at 100, 300 and 500 ms; the next would be at
    // 700.
    run(0.65f);
    EXPECT_EQ(events, (std::vector<std::string>{"l.hit@100", "l.hit@300", "l.hit@500"}));
    // Not wrapped to one cycle: 0.65 / 0.2 = 3.25, so the whole part counts finished loops.
    EXPECT_NEAR(a->normalizedTime(), 3.25f, 1e-4f);
}

TEST_F(Anim, AnEventWithoutReceiverIsAnError) {
    auto* a = o->add<Animator>();
    AnimatorLayer base;
    base.states = {state("Idle", 0.1f, false, {event(0.05f, "nobodyHasThis")})};
    a->layers = {base};
    run(0.2f);
    // No Listener was added here. The report names both the method and the object's path, so a
    // misspelt event can be traced to its animator.
    EXPECT_TRUE(w.log().contains("Animator event nobodyHasThis on /hands: no component has this method"));
}

TEST_F(Anim, AReceiverDestroyingItsObjectEndsTheFrameSafely) {
    auto* a = o->add<Animator>();
    listen(o);
    AnimatorLayer base;
    // Both events are due at time 0, so they fall in the same step and the first one removes the
    // object before the second is handed out.
    base.states = {state("Die", 0.1f, false, {event(0.0f, "destroySelf"), event(0.0f, "hit")})};
    a->layers = {base};
    // Taken before the run because the raw pointer must not be used once the object is destroyed;
    // the handle then yields null instead.
    Handle<Object> h = o->handle();
    run(0.3f);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_TRUE(events.empty());  // the second event of that frame never reached the dead object
}

TEST_F(Anim, AnEventMayStartTheWorldsFirstTween) {
    listen(o);
    auto* a = o->add<Animator>();
    AnimatorLayer base;
    base.states = {state("Pop", 1.0f, false, {event(0.0f, "pop")})};
    a->layers = {base};
    // Guards the premise: if a tween system already existed, the test would not cover a system
    // being added during a frame.
    ASSERT_EQ(w.findSystem<TweenSystem>(), nullptr);
    run(0.01f);  // the tween system is created while the frame runs the animators
    ASSERT_NE(w.findSystem<TweenSystem>(), nullptr);
    // Twice the tween's 0.1 s, so it has finished and the scale can be compared exactly with its
    // target.
    run(0.2f);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(Anim, LayersWeighAndMuteTheirEvents) {
    listen(o);
    auto* a = o->add<Animator>();
    // The first two layers stay without states, which the animator has to accept while it steps
    // the third.
    AnimatorLayer base, left, crouch;
    crouch.name = "Crouch";
    crouch.weight = 0.0f;
    crouch.states = {state("Down", 0.2f, true, {event(0.1f, "hit")})};
    a->layers = {base, left, crouch};
    EXPECT_EQ(a->layerCount(), 3);
    EXPECT_EQ(a->layerIndex("Crouch"), 2);
    EXPECT_EQ(a->getLayerWeight(0), 1.0f);
    EXPECT_EQ(a->getLayerWeight(2), 0.0f);
    // Long enough to pass the event's 0.1 s mark, so the silence comes from the weight and not
    // from the timing.
    run(0.3f);
    EXPECT_TRUE(events.empty());  // weight 0: silent
    a->setLayerWeight(2, 3.0f);
    EXPECT_EQ(a->getLayerWeight(2), 1.0f);  // clamped
    // One full 0.2 s cycle passes the 0.1 s mark once, whether or not the state's time advanced
    // while the layer was muted.
    run(0.2f);
    EXPECT_EQ(events.size(), 1u);
    // An index past the last layer is logged and otherwise ignored, and reading its weight gives
    // 0.
    a->setLayerWeight(5, 1.0f);
    EXPECT_TRUE(w.log().contains("Animator on /hands: no layer 5"));
    EXPECT_EQ(a->getLayerWeight(5), 0.0f);
}

TEST_F(Anim, PlayStartsAStateFromItsBeginning) {
    auto* a = o->add<Animator>();
    AnimatorLayer base, arms;
    base.states = {state("Idle", 1.0f, true)};
    arms.states = {state("Rest", 1.0f, true), state("Punch", 1.0f, false)};
    a->layers = {base, arms};
    run(0.3f);
    // Without a layer argument the state is searched across the layers. The switch happens inside
    // the call: the checks below see the new state at time 0 before another frame runs.
    a->play("Punch");  // found on layer 1
    EXPECT_EQ(a->currentState(1), "Punch");
    EXPECT_EQ(a->stateTime(1), 0.0f);
    run(0.4f);
    // Playing the state that is already current restarts it, dropping the 0.4 s it had run.
    a->play("Punch", 1);
    EXPECT_EQ(a->stateTime(1), 0.0f);
    // An unknown name is logged and leaves the current states alone. The call log still records
    // it, with -1 standing where no layer was given.
    a->play("Nowhere");
    EXPECT_TRUE(w.log().contains("no state \"Nowhere\""));
    EXPECT_EQ(a->currentState(1), "Punch");
    EXPECT_EQ(a->calls().back().text(), "play Nowhere -1");
}

TEST_F(Anim, ADisabledAnimatorTakesWritesButDoesNotAdvance) {
    auto* a = o->add<Animator>();
    AnimatorLayer base;
    base.states = {state("Idle", 1.0f, true), state("Crouch", 1.0f, true)};
    // "*" matches any state as the source, so the condition stays true even after Crouch is
    // entered.
    base.transitions = {{"*", "Crouch", "Crouch", AnimatorCondition::If, 0, -1}};
    a->layers = {base};
    run(0.2f);
    a->setEnabled(false);
    // The write is stored although the animator is disabled, and it takes effect once the animator
    // is enabled again.
    a->setBool("Crouch", true);
    const float t = a->stateTime();
    run(0.5f);
    EXPECT_TRUE(a->getBool("Crouch"));
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(a->stateTime(), t);
    a->setEnabled(true);
    run(0.05f);
    EXPECT_EQ(a->currentState(), "Crouch");
    run(0.5f);
    EXPECT_EQ(a->currentState(), "Crouch");  // a bool from any state does not re-enter every frame
    // About 0.55 s have passed since Crouch was entered. Re-entering it each frame would hold the
    // time near a single 10 ms step.
    EXPECT_GT(a->stateTime(), 0.4f);
}

// 50 frames of 10 ms make 0.5 s of real time. Speed 2 doubles that to 1.0, and time scale 0 gives
// 0 unless the animator uses unscaled time. The 10 s state is too long to end within any row.
TEST_F(Anim, SpeedAndTimeScaleDriveStateTime) {
    struct Case {
        const char* name;
        float speed;
        bool unscaled;
        float timeScale;
        float expect;
    };
    for (Case c : {Case{"normal", 1, false, 1, 0.5f}, Case{"double speed", 2, false, 1, 1.0f},
                   Case{"paused", 1, false, 0, 0.0f}, Case{"unscaled while paused", 1, true, 0, 0.5f}}) {
        SCOPED_TRACE(c.name);
        World world;
        auto* a = world.createObject("x")->add<Animator>();
        AnimatorLayer base;
        base.states = {state("Long", 10.0f, false)};
        a->layers = {base};
        a->speed = c.speed;
        a->unscaledTime = c.unscaled;
        world.setTimeScale(c.timeScale);
        for (int i = 0; i < 50; ++i)
            world.frame(kStep);
        EXPECT_NEAR(a->stateTime(), c.expect, 1e-4f);
    }
}

TEST_F(Anim, AControllerLoadsFromSceneData) {
    const std::string path = std::string(NT_BINARY_DIR) + "/anim_scene.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // loadFile() reads it. The curve's keys are listed with the later one first, so the loaded
    // curve must not depend on their order.
    std::ofstream(path) << R"({ "objects": [ { "name": "Hands", "components": [
        { "class": "Listener", "label": "hands" },
        { "class": "Animator",
          "parameters": [ { "name": "Call", "type": "Bool", "defaultBool": true },
                          { "name": "Grab", "type": "Trigger" } ],
          "layers": [ { "name": "Base", "states": [ { "name": "Idle", "length": 1, "loop": true } ] },
                      { "name": "Left", "weight": 0.5, "defaultState": "Rest",
                        "states": [ { "name": "Rest", "loop": true },
                                    { "name": "Grab", "length": 0.3,
                                      "events": [ { "time": 0.1, "method": "say", "string": "got" } ],
                                      "curves": [ { "property": "localPosition.z", "curve": { "keys": [
                                          { "time": 0.3, "value": 2 }, { "time": 0, "value": 0 } ] } } ] } ],
                        "transitions": [ { "from": "*", "to": "Grab", "parameter": "Grab" },
                                         { "from": "Grab", "to": "Rest", "exitTime": 1 } ] } ] } ] } ] })";
    std::string err;
    ASSERT_NE(w.scenes().loadFile(path, 5, "anim", &err), nullptr) << err;
    Object* hands = w.find("/Hands");
    // The output pointer cannot come from scene data, so it has to be set before the first frame
    // raises an event.
    hands->get<Listener>()->out = &events;
    auto* a = hands->get<Animator>();
    EXPECT_TRUE(a->getBool("Call"));
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_FLOAT_EQ(a->getLayerWeight(1), 0.5f);
    EXPECT_EQ(a->currentState(1), "Rest");
    a->setTrigger("Grab");
    // Grab is entered in the first frame, which already counts its 10 ms, so the event at 0.1 s is
    // stamped @100. At 0.2 s the 0.3 s state is still running; by 0.5 s its exit has led back to
    // Rest.
    run(0.2f);
    EXPECT_EQ(a->currentState(1), "Grab");
    run(0.3f);
    EXPECT_EQ(a->currentState(1), "Rest");
    EXPECT_EQ(events, (std::vector<std::string>{"hands.say:got@100"}));
    // Rest has no curves, so the last value written by Grab stays on the transform.
    EXPECT_NEAR(hands->transform().localPosition().z, 2.0f, 1e-5f);  // the state's curve, to its end

    std::ofstream(path) << R"({ "objects": [ { "name": "H", "components": [
        { "class": "Animator", "parameters": [ { "name": "x", "type": "Boolean" } ] } ] } ] })";
    // An unknown type name fails the load: the result is null and the error text quotes the bad
    // word.
    EXPECT_EQ(w.scenes().loadFile(path, 6, "bad", &err), nullptr);
    EXPECT_NE(err.find("Boolean"), std::string::npos) << err;
}

TEST_F(Anim, AClipPlayerPlaysItsIntroWhenShownAndReportsTheEnd) {
    listen(o);
    // Hidden before the player is added, so that nothing plays until the clips are filled in.
    o->setActive(false);
    auto* p = o->add<ClipPlayer>();
    AnimationClip intro;
    intro.name = "Intro";
    intro.length = 0.3f;
    intro.events = {event(0.3f, "hit")};
    // The second property does not exist on purpose: it must be logged while the first curve goes
    // on working. The linear curve rises from 0 to 1 over 0.3 s, hence 2/3 after 0.2 s.
    intro.curves = {{"", "localScale.y", AnimationCurve::linear(0.0f, 0.0f, 0.3f, 1.0f)},
                    {"", "localGlow.x", AnimationCurve::constant(0.0f, 1.0f, 1.0f)}};
    p->clips = {intro};
    std::vector<std::string> ended;
    p->ended().subscribe([&](const std::string& c) { ended.push_back(c); });
    EXPECT_FALSE(p->isPlaying());
    o->setActive(true);  // shown: plays its default clip
    EXPECT_TRUE(p->isPlaying("Intro"));
    EXPECT_FLOAT_EQ(p->length(), 0.3f);
    run(0.2f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(o->transform().localScale().y, 2.0f / 3.0f, 1e-4f);  // the curve drives the scale
    // Passes the end at 0.3 s. The scale must land exactly on the last key, and the event on the
    // clip's final moment must still arrive.
    run(0.2f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(o->transform().localScale().y, 1.0f);
    EXPECT_TRUE(w.log().contains("ClipPlayer on /hands, clip Intro: unknown property localGlow.x"));
    EXPECT_EQ(ended, (std::vector<std::string>{"Intro"}));
    EXPECT_EQ(events.size(), 1u);
    run(1.0f);
    EXPECT_EQ(ended.size(), 1u);  // once
    // hiding it stops it; showing it plays again from the start
    o->setActive(false);
    o->setActive(true);
    run(0.1f);
    o->setActive(false);
    EXPECT_FALSE(p->isPlaying());
    // One play for each of the two showings. The refused "Outro" below returns false and is
    // logged.
    EXPECT_EQ(p->playCount(), 2);
    EXPECT_FALSE(p->play("Outro"));
    EXPECT_TRUE(w.log().contains("no clip \"Outro\""));
}
