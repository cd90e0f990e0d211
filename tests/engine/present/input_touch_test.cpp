/*
 * Plays touch input from code and checks what a component reads from it, frame by frame. A test
 * sets a button, stick or pad through TouchInput, and the frame that follows runs KitReader's
 * update, which turns the state it sees into letters, so a whole sequence is compared as one
 * string. On-screen controls are looked up by name in the same system, and the last test follows
 * stick and pad values into object motion. Input set before a frame is what that frame reads, so
 * the order of input calls and frames() matters.
 */
#include "engine/input/Joystick.h"
#include "engine/input/JoystickMover.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchPadLook.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// Reads the kit in update, as the game does, and writes one line per frame.
class KitReader : public Component {
public:
    std::vector<std::string> frames;
    void update() override {
        TouchInput& in = world().system<TouchInput>();
        // Letters of one frame are joined without a space, so "DH" means that the press edge and
        // the held state were both seen in that frame.
        std::string s;
        if (in.getButtonDown("Fire")) s += "D";
        if (in.getButton("Fire")) s += "H";
        if (in.getButtonUp("Fire")) s += "U";
        glm::vec2 stick = in.joystick();
        if (stick != glm::vec2(0.0f)) s += "S";
        if (in.lookDelta("LookPad") != glm::vec2(0.0f)) s += "L";
        // An idle frame is written as "-", which keeps its place in the sequence and lets joined()
        // take an empty string to mean that nothing has been added yet.
        frames.push_back(s.empty() ? "-" : s);
    }
    std::string joined() const {
        std::string s;
        for (auto& f : frames)
            s += (s.empty() ? "" : " ") + f;
        return s;
    }
};

struct KitScene : uitest::UiScene {
    KitReader* reader = nullptr;
    TouchInput& in;
    KitScene() : in(w.system<TouchInput>()) { reader = w.createObject("Reader")->add<KitReader>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(uitest::kFrame);
    }
};

}  // namespace

TEST(TouchKit, ButtonEdgesLastOneFrameAndHoldsLastUntilRelease) {
    struct Case {
        const char* name;
        std::function<void(KitScene&)> play;
        const char* frames;
    };
    const Case cases[] = {
        {"a tap: down for one frame, up the next",
         [](KitScene& k) {
             k.in.pressFor("Fire", 0);
             k.frames(3);
         },
         "DH U -"},
        {"press, hold, release",
         [](KitScene& k) {
             k.in.press("Fire");
             k.frames(3);
             k.in.release("Fire");
             k.frames(2);
         },
         "DH H H U -"},
        {"held for 0.1 s at 30 frames a second",
         [](KitScene& k) {
             // 0.1 s spans three frames of a thirtieth of a second, so H shows three times and the
             // release edge falls on the fourth frame.
             k.in.pressFor("Fire", 0.1f);
             k.frames(5);
         },
         "DH H H U -"},
        {"a second press while held is no new edge",
         [](KitScene& k) {
             k.in.press("Fire");
             k.frames(1);
             k.in.press("Fire");
             k.frames(1);
         },
         "DH H"},
        {"a release without a press is nothing",
         [](KitScene& k) {
             k.in.release("Fire");
             k.frames(1);
         },
         "-"},
        {"another button's press does not show",
         [](KitScene& k) {
             k.in.pressFor("Reload", 0);
             k.frames(1);
         },
         "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since button state and recorded frames would carry over.
        KitScene k;
        c.play(k);
        EXPECT_EQ(k.reader->joined(), c.frames);
    }
}

TEST(TouchKit, OnScreenButtonsRunTheirBindingsAndHiddenOnesCannotBePressed) {
    KitScene k;
    auto* fire = k.w.createObject("FireBtn")->add<TouchButton>();
    fire->buttonName = "Fire";
    fire->onDown = {k.bind("note", std::string("down"))};
    fire->onUp = {k.bind("note", std::string("up"))};
    EXPECT_EQ(k.in.whyNotPressable("Fire"), "");
    k.in.pressFor("Fire", 0);
    k.frames(2);
    EXPECT_EQ(k.joined(), "down up");
    fire->object().setActive(false);
    EXPECT_EQ(k.in.whyNotPressable("Fire"), "touch button Fire is hidden or disabled");
    EXPECT_EQ(k.in.whyNotPressable("Jump"), "");  // no control of that name: a virtual button
}

TEST(TouchKit, JoystickHoldsForItsDurationAndReportsStartAndEnd) {
    KitScene k;
    auto* stick = k.w.createObject("Stick")->add<Joystick>();
    stick->joystickName = "Move";
    stick->onMoveStart = {k.bind("note", std::string("start"))};
    stick->onMoveEnd = {k.bind("note", std::string("end"))};
    // {3, 4} has length 5, so it is scaled to {0.6, 0.8}.
    k.in.setJoystickFor({3.0f, 4.0f}, 0.1f);                      // the default joystick is the scene's one
    EXPECT_NEAR(glm::length(k.in.joystick("Move")), 1.0f, 1e-6);  // clamped into the unit circle
    EXPECT_NEAR(stick->axes().x, 0.6f, 1e-6);
    k.frames(4);
    EXPECT_EQ(k.reader->joined(), "S S S -");
    EXPECT_EQ(k.joined(), "start end");
    EXPECT_EQ(stick->axes(), glm::vec2(0.0f));
    k.in.setJoystick({0.5f, -2.0f}, "Move");
    // The length is about 2.06, so the result is near {0.24, -0.97}; clamping each axis alone
    // would give {0.5, -1}.
    glm::vec2 expected = glm::vec2(0.5f, -2.0f) / glm::length(glm::vec2(0.5f, -2.0f));  // same direction
    EXPECT_NEAR(k.in.joystick().x, expected.x, 1e-6);
    EXPECT_NEAR(k.in.joystick().y, expected.y, 1e-6);
}

TEST(TouchKit, TouchPadSwipeSwitchAndOneFrameLookDeltas) {
    KitScene k;
    auto* pad = k.w.createObject("Pad")->add<TouchPad>();
    pad->padName = "LookPad";
    EXPECT_TRUE(k.in.swipe("LookPad"));
    k.in.setSwipe("LookPad", false);
    EXPECT_FALSE(pad->swipeIn);
    EXPECT_FALSE(k.in.swipe("LookPad"));
    pad->setSwipe(true);
    EXPECT_TRUE(k.in.swipe("LookPad"));

    // Deltas given before the same frame add up, 3 + 2 and 1 + 1, and are gone by the second
    // frame.
    k.in.look("LookPad", {3, 1});
    k.in.look("LookPad", {2, 1});
    EXPECT_EQ(pad->lookDelta(), glm::vec2(5, 2));
    k.frames(2);
    EXPECT_EQ(k.reader->joined(), "L -");
}

TEST(TouchKit, TheStickWalksTheMoverAndThePadTurnsTheLook) {
    KitScene k;
    Object* rig = k.w.createObject("Rig");
    rig->transform().setEulerAngles({0, 90, 0});  // facing +X
    auto* mover = rig->add<JoystickMover>();
    mover->speed = 3;
    Object* cam = k.w.createObject("Cam", rig);
    auto* look = rig->add<TouchPadLook>();
    look->padName = "LookPad";
    look->sensitivity = 0.5f;
    look->pitchTarget = cam;
    look->maxPitch = 30;

    k.in.setJoystickFor({0, 1}, 1.0f);  // forward for one second
    // Thirty frames cover the second at speed 3. The extra one would add 0.1 if the stick were
    // still held, ten times the tolerance below.
    k.frames(31);
    EXPECT_NEAR(rig->transform().position().x, 3.0f, 0.01f);
    EXPECT_NEAR(rig->transform().position().z, 0.0f, 1e-4);

    // With sensitivity 0.5, the 20 turns the rig from 90 to 100 degrees, while the -100 asks the
    // camera for a pitch of 50 and is held at maxPitch, 30.
    k.in.look("LookPad", {20, -100});  // right, and down past the limit
    k.frames(1);
    EXPECT_NEAR(rig->transform().eulerAngles().y, 100.0f, 1e-3);
    EXPECT_NEAR(cam->transform().localEulerAngles().x, 30.0f, 1e-3);  // positive pitch looks down
}
