/*
 * Checks how a tap reaches a button and where UI rectangles land on screen. Two routes are used:
 * uiTap addresses an object directly and explains a refusal in a string, while UiSystem::tapAt
 * takes a screen point, finds the frontmost target and reports whether a click was delivered.
 * Handlers append to the scene's journal, so the order of calls is compared as one string. The
 * layout test reads screen positions from uiFrameOf and needs no taps.
 */
#include <functional>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// A canvas on an 800 x 600 screen with the button "Play" (160 x 60, 100 px right and 50 px above the
// centre); a click writes "scene" (binding) then "code" (listener).
struct ButtonScene : uitest::UiScene {
    Object* canvasObj = nullptr;
    Button* button = nullptr;

    ButtonScene() {
        canvasObj = w.createObject("Canvas");
        canvasObj->add<Canvas>();
        Object* b = element("Play", canvasObj, {100, 50}, {160, 60});
        b->add<Image>();
        button = b->add<Button>();
        button->onClick = {bind("note", std::string("scene"))};
        // The listener keeps this scene's address, so the scene must stay where it was built.
        button->addListener([this] { journal.push_back("code"); });
    }
    // inside the button, off its centre
    static glm::vec2 buttonPoint() { return {400 + 100 + 70, 300 + 50 + 25}; }
};

}  // namespace

TEST(UiButton, SceneBindingsRunBeforeCodeListenersEachInItsOwnGuard) {
    uitest::UiScene s;
    // The button gets no canvas or image here: uiTap goes to the object itself and does not need a
    // screen position.
    Button* b = s.w.createObject("B")->add<Button>();
    b->addListener([&] { s.journal.push_back("code1"); });
    b->addListener([] { throw std::runtime_error("boom"); });
    b->addListener([&] { s.journal.push_back("code2"); });
    // bindings assigned after the listeners still run first, in scene order
    b->onClick = {s.bind("note", std::string("scene1")), s.bind("nosuch"),
                  s.bind("note", std::string("scene2"))};

    std::string why;
    // The missing method and the throwing listener are logged, the handlers after each still run,
    // and the tap counts as a success.
    ASSERT_TRUE(uiTap(b->object(), why)) << why;
    EXPECT_EQ(s.joined(), "scene1 scene2 code1 code2");
    EXPECT_TRUE(s.w.log().contains("boom"));
    EXPECT_TRUE(s.w.log().contains("no method Probe.nosuch"));

    s.journal.clear();
    b->removeAllListeners();
    ASSERT_TRUE(uiTap(b->object(), why));
    EXPECT_EQ(s.joined(), "scene1 scene2");  // scene bindings stay
}

TEST(UiButton, DestroyingTheButtonInAHandlerStopsTheRest) {
    ButtonScene s;
    s.button->onClick = {s.bind("note", std::string("first"))};
    s.button->removeAllListeners();
    // The button is destroyed during its own click, and the listener registered after this one is
    // then skipped. The tap still returns true, but s.button must not be used afterwards.
    s.button->addListener([&] { s.w.destroy(&s.button->object()); });
    s.button->addListener([&] { s.journal.push_back("after"); });
    std::string why;
    ASSERT_TRUE(uiTap(s.button->object(), why));
    EXPECT_EQ(s.joined(), "first");
}

TEST(UiButton, TapsOnUnusableButtonsFailWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> setup;
        const char* why;
    };
    const Case cases[] = {
        {"inactive parent", [](ButtonScene& t) { t.canvasObj->setActive(false); },
         "/Canvas/Play is inactive"},
        {"not interactable", [](ButtonScene& t) { t.button->interactable = false; }, "is not interactable"},
        {"component disabled", [](ButtonScene& t) { t.button->setEnabled(false); }, "is disabled"},
        {"canvas disabled", [](ButtonScene& t) { t.canvasObj->get<Canvas>()->setEnabled(false); },
         "the canvas of /Canvas/Play is disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        c.setup(s);
        std::string why;
        EXPECT_FALSE(uiTap(s.button->object(), why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // a tap on the screen at the button is not delivered either
        EXPECT_FALSE(s.w.system<UiSystem>().tapAt(ButtonScene::buttonPoint()).delivered);
        EXPECT_EQ(s.joined(), "");
    }
    ButtonScene s;
    std::string why;
    EXPECT_FALSE(uiTap(s.probe->object(), why));
    EXPECT_EQ(why, "no button on /Probe");
}

TEST(UiButton, TapAtHitsTheFrontmostTargetSoPanelsInFrontBlock) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> setup;
        const char* hit;  // nullptr: nothing hit
        bool clicked;
    };
    auto panel = [](ButtonScene& t, Object* parent) {
        return t.element("Panel", parent, {0, 0}, {800, 600});
    };
    const Case cases[] = {
        {"plain", [](ButtonScene&) {}, "Play", true},
        {"later sibling panel in front", [&](ButtonScene& t) { panel(t, t.canvasObj)->add<Image>(); },
         "Panel", false},
        {"panel that is no raycast target",
         [&](ButtonScene& t) { panel(t, t.canvasObj)->add<Image>()->raycastTarget = false; }, "Play", true},
        {"inactive panel",
         [&](ButtonScene& t) {
             Object* p = panel(t, t.canvasObj);
             p->add<Image>();
             p->setActive(false);
         },
         "Play", true},
        {"earlier sibling panel behind",
         [&](ButtonScene& t) {
             panel(t, t.canvasObj)->add<Image>();
             // Leaving the canvas and coming back makes the button the last child, which puts it
             // in front of the panel although it was created first.
             t.button->transform().setParent(nullptr);
             t.button->transform().setParent(&t.canvasObj->transform());
         },
         "Play", true},
        {"higher canvas in front",
         [&](ButtonScene& t) {
             Object* top = t.w.createObject("Top");
             top->add<Canvas>()->sortOrder = 5;
             panel(t, top)->add<Image>();
             t.canvasObj->get<Canvas>()->sortOrder = 1;
         },
         "Panel", false},
        {"lower canvas behind",
         [&](ButtonScene& t) {
             Object* back = t.w.createObject("Back");
             // Created later, yet behind: a sort order of -1 puts it below the main canvas, so
             // creation order does not decide between these canvases.
             back->add<Canvas>()->sortOrder = -1;
             panel(t, back)->add<Image>();
         },
         "Play", true},
        {"label on the button passes the tap up",
         [](ButtonScene& t) {
             // The hit target is the label, being frontmost, but the click goes to the button
             // above it in the hierarchy. The panels in the blocking cases have no button among
             // their parents, so the tap stops there.
             t.element("Label", &t.button->object(), {0, 0}, {160, 60})->add<Image>();
         },
         "Label", true},
        {"scaled-down button is missed",
         [](ButtonScene& t) {
             // A tenth of the size leaves x 492 to 508 and y 347 to 353, so the tap at {570, 375}
             // falls outside. The hit test has to take the scale into account.
             t.button->transform().setLocalScale({0.1f, 0.1f, 1});
         },
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        c.setup(s);
        UiHit hit = s.w.system<UiSystem>().tapAt(ButtonScene::buttonPoint());
        if (c.hit) {
            ASSERT_NE(hit.target.get(), nullptr);
            EXPECT_EQ(hit.target.get()->name, c.hit);
        } else {
            EXPECT_EQ(hit.target.get(), nullptr);
        }
        EXPECT_EQ(hit.delivered, c.clicked);
        EXPECT_EQ(s.joined(), c.clicked ? "scene code" : "");
    }
}

TEST(UiLayout, RectanglesFollowAnchorsPivotsAndParentRotation) {
    ButtonScene s;
    // bottom-left anchored, pivot at its corner: covers [20, 120] x [10, 40] on screen
    Object* corner = s.w.createObject("Corner", s.canvasObj);
    auto* rt = corner->add<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {20, 10};
    rt->sizeDelta = {100, 30};
    // Corners 0 and 2 are the bottom left and the top right, so position plus size gives {120,
    // 40}.
    auto c = uiFrameOf(*corner).screenCorners();
    EXPECT_NEAR(c[0].x, 20, 1e-3);
    EXPECT_NEAR(c[0].y, 10, 1e-3);
    EXPECT_NEAR(c[2].x, 120, 1e-3);
    EXPECT_NEAR(c[2].y, 40, 1e-3);
    // stretched across the top of the screen, 50 high
    Object* bar = s.w.createObject("Bar", s.canvasObj);
    auto* b = bar->add<RectTransform>();
    b->anchorMin = {0, 1};
    b->anchorMax = {1, 1};
    b->pivot = {0.5f, 1};
    // The size is added to the span between the anchors, here the full 800 across, so a width of 0
    // means as wide as the canvas. With the pivot at its top edge the bar hangs from y 600 down to
    // 550.
    b->sizeDelta = {0, 50};
    c = uiFrameOf(*bar).screenCorners();
    EXPECT_NEAR(c[0].x, 0, 1e-3);
    EXPECT_NEAR(c[0].y, 550, 1e-3);
    EXPECT_NEAR(c[2].x, 800, 1e-3);
    EXPECT_NEAR(c[2].y, 600, 1e-3);
    // a child 100 px right of a parent turned by 90 degrees stands 100 px above it
    Object* wheel = s.element("Wheel", s.canvasObj, {0, 0}, {10, 10});
    wheel->transform().setLocalEulerAngles({0, 0, 90});
    // The screen centre is {400, 300}, and the turn sends the peg's offset {100, 0} to {0, 100}.
    glm::vec2 p = uiFrameOf(*s.element("Peg", wheel, {100, 0}, {10, 10})).screenCenter();
    EXPECT_NEAR(p.x, 400, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    // a reference resolution of half the screen doubles everything
    s.canvasObj->get<Canvas>()->referenceResolution = {400, 300};
    // The frame is asked for again, since c still holds corners computed at the old scale; at
    // factor 2 the corner {120, 40} becomes {240, 80}.
    c = uiFrameOf(*corner).screenCorners();
    EXPECT_NEAR(c[2].x, 240, 1e-3);
    EXPECT_NEAR(c[2].y, 80, 1e-3);
}
