// What the window reads from the world and what it feeds back, without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/SceneShapes.h"
#include "engine/window/ToneSynth.h"
#include "engine/window/UiLayout.h"
#include "engine/window/WindowInput.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// Where a world point lands in OpenGL's normalised device coordinates.
glm::vec3 ndc(const SceneShapes& s, glm::vec3 p) {
    // Dividing by w turns clip coordinates into the -1 to 1 range of the screen. It is meant for
    // points in front of the camera, where w is positive.
    glm::vec4 c = s.projection * s.view * glm::vec4(p, 1.0f);
    return glm::vec3(c) / c.w;
}

}  // namespace

TEST(WindowScene, TheViewMatchesTheEngineCameraAndShapesKeepTheirPose) {
    uitest::UiScene s;
    Object* cam = s.w.createObject("Cam");
    cam->tag = "MainCamera";
    cam->transform().setPosition({1, 2, 3});
    cam->transform().setEulerAngles({0, 90, 0});  // looking along +X
    Camera* camera = cam->add<Camera>();

    Object* crate = s.w.createObject("Crate");
    crate->tag = "Items";
    crate->transform().setPosition({6, 2, 3});
    crate->transform().setEulerAngles({0, 30, 0});
    crate->add<BoxCollider>()->setSize({2, 1, 4});
    Object* zone = s.w.createObject("Zone");
    auto* sphere = zone->add<SphereCollider>();
    // A trigger is still drawn, and a sphere is listed among the boxes; the flag is what sets it
    // apart.
    sphere->setTrigger(true);
    Object* off = s.w.createObject("Off");
    off->add<BoxCollider>()->setEnabled(false);
    Object* sun = s.w.createObject("Sun");
    sun->transform().setEulerAngles({90, 0, 0});  // pointing down
    auto* light = sun->add<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.5f;

    // Must match the 1600 by 900 screen set below, or the two projections would disagree on x.
    const float aspect = 16.0f / 9.0f;
    SceneShapes shapes = SceneShapes::collect(s.w, aspect);
    ASSERT_TRUE(shapes.hasCamera);
    ASSERT_EQ(shapes.boxes.size(), 2u);  // the disabled collider is not drawn
    const ShapeBox& box = shapes.boxes[0];
    EXPECT_NEAR(glm::distance(box.center, glm::vec3(6, 2, 3)), 0.0f, 1e-4f);
    // Half extents are half the collider's size: (2, 1, 4) gives (1, 0.5, 2).
    EXPECT_NEAR(glm::distance(box.halfExtents, glm::vec3(1, 0.5f, 2)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(box.rotation, eulerToQuat({0, 30, 0}))), 1.0f, 1e-4f);
    EXPECT_FALSE(box.trigger);
    EXPECT_TRUE(shapes.boxes[1].trigger);
    EXPECT_EQ(box.color, colorOfName("Items"));  // by tag
    EXPECT_NEAR(glm::distance(shapes.lightDirection, glm::vec3(0, -1, 0)), 0.0f, 1e-4f);
    // The light's colour was left alone, so its red channel shows just the intensity of 0.5.
    EXPECT_NEAR(shapes.lightColor.r, 0.5f, 1e-6f);

    // the window's projection puts every point where the engine's camera says it is on screen
    s.w.platform().setScreenSize(1600, 900);
    for (glm::vec3 p : {glm::vec3(6, 2, 3), glm::vec3(6, 3, 5), glm::vec3(9, 0, 1), glm::vec3(4, 2.5f, 2)}) {
        glm::vec3 screen = camera->worldToScreenPoint(p);
        glm::vec3 d = ndc(shapes, p);
        // Maps -1..1 to pixels: 0 lands on 800, the middle of the width. In the next check y needs
        // no flip, as both sides grow upwards.
        EXPECT_NEAR((d.x + 1) * 0.5f * 1600, screen.x, 0.5f) << p.x << " " << p.y << " " << p.z;
        EXPECT_NEAR((d.y + 1) * 0.5f * 900, screen.y, 0.5f) << p.x << " " << p.y << " " << p.z;
        EXPECT_LT(std::abs(d.z), 1.0f);  // inside the clip planes
    }
}

TEST(WindowScene, TheRigsBareObjectsAndHeldCollidersAreDrawnButNotItsBody) {
    uitest::UiScene s;
    Object* rig = s.w.createObject("Player");
    rig->tag = "Player";
    rig->add<BoxCollider>();  // the body: it would fill the view
    Object* hands = s.w.createObject("Hands", rig);
    hands->add<Camera>();  // not bare
    Object* phone = s.w.createObject("Phone", hands);
    phone->transform().setLocalPosition({0, 1, 0});
    Object* bar = s.w.createObject("CrowBar", hands);
    // Under the rig a disabled collider still counts, while the disabled one on a free object in
    // the test above is skipped.
    bar->add<BoxCollider>()->setEnabled(false);  // held: its collider is off
    Object* hidden = s.w.createObject("Gun", hands);
    hidden->setActive(false);

    SceneShapes shapes = SceneShapes::collect(s.w, 1.0f);
    EXPECT_FALSE(shapes.hasCamera);  // not tagged MainCamera
    ASSERT_EQ(shapes.boxes.size(), 2u);
    // The boxes are found by colour, so their order does not matter here. Phone and CrowBar have
    // no tag, which leaves the name to pick the colour.
    std::vector<glm::vec4> colors = {shapes.boxes[0].color, shapes.boxes[1].color};
    EXPECT_NE(std::find(colors.begin(), colors.end(), colorOfName("Phone")), colors.end());
    EXPECT_NE(std::find(colors.begin(), colors.end(), colorOfName("CrowBar")), colors.end());
}

TEST(WindowUi, ItemsFollowTheDrawOrderAndOnlyShownOnesAreListed) {
    uitest::UiScene s;
    auto canvas = [&](const char* name, int order) {
        Object* o = s.w.createObject(name);
        o->add<Canvas>()->sortOrder = order;
        return o;
    };
    // The canvas made first has the higher sortOrder, so a list in order of creation would fail.
    Object* front = canvas("Front", 5);
    Object* back = canvas("Back", 0);
    Object* off = canvas("Off", 9);
    off->get<Canvas>()->setEnabled(false);
    // The image itself is active and enabled; its disabled canvas alone keeps it off the list.
    s.element("Hidden", off, {0, 0}, {10, 10})->add<Image>();

    Object* play = s.element("Play", front, {100, 50}, {160, 60});
    play->add<Image>();
    play->add<Button>();
    Object* label = s.element("Label", play, {0, 0}, {160, 60});
    label->add<Text>()->text = "Play";
    Object* locked = s.element("Locked", front, {0, 0}, {50, 50});
    locked->add<Image>();
    locked->add<Button>()->interactable = false;
    Object* panel = s.element("Panel", back, {0, 0}, {800, 600});
    panel->add<Image>()->color = {0, 0, 1, 1};
    Object* gone = s.element("Gone", back, {0, 0}, {1, 1});
    gone->add<Image>();
    gone->setActive(false);

    UiLayout ui = UiLayout::collect(s.w);
    std::vector<std::string> names;
    for (const UiItem& it : ui.items)
        names.push_back(it.name);
    // Back comes first with order 0, then Front with 5. Inside a canvas a parent comes before its
    // child and siblings keep their order, so Label sits between Play and Locked.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Play", "Label", "Locked"}));
    const UiItem& playItem = ui.items[1];
    // Offsets count from the centre of an 800 by 600 screen, (400, 300). Corner 0 is the lower
    // left at (420, 320) and corner 2 the opposite one at (580, 380).
    EXPECT_LT(glm::distance(playItem.corners[0], glm::vec2(400 + 100 - 80, 300 + 50 - 30)), 1e-3f);
    EXPECT_LT(glm::distance(playItem.corners[2], glm::vec2(400 + 100 + 80, 300 + 50 + 30)), 1e-3f);
    EXPECT_EQ(ui.items[2].text, "Play");
    EXPECT_TRUE(ui.items[2].usable);  // the label taps the button above it
    EXPECT_FALSE(ui.items[3].usable);
    EXPECT_EQ(ui.items[0].color, glm::vec4(0, 0, 1, 1));

    auto usable = ui.usableControls();
    // Play and its label are both usable but lead to the same button, which must be listed once.
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0].get(), play->get<Button>());
}

// A HUD the scene does not lay out: every element would fill the screen. The window gives each a
// cell of one grid (a bare container's content joins it), keeps what the scene places, and resolves
// a click on what it drew.
TEST(WindowUi, UnplacedElementsShareTheScreenAndClicksLandOnWhatIsDrawn) {
    uitest::UiScene s;
    Object* hud = s.w.createObject("Hud");
    hud->add<Canvas>();
    std::vector<Object*> buttons;
    for (const char* name : {"Pick", "Door", "Jump", "Crouch"}) {
        Object* b = s.w.createObject(name, hud);
        b->add<Image>();
        b->add<Button>();
        // The label has no place of its own either, but it belongs to its button and must not take
        // a cell.
        s.w.createObject("Label", b)->add<Text>()->text = name;
        buttons.push_back(b);
    }
    buttons[1]->transform().setLocalPosition({30, 0, 0});  // the kit's offset moves its cell too
    Object* bare = s.w.createObject("Counters", hud);      // draws nothing itself
    s.w.createObject("Cash", bare)->add<Text>()->text = "Cash: 5";
    s.w.createObject("Items", bare)->add<Text>()->text = "Items: 0";
    s.w.createObject("Pad", hud);                                // nothing to show: no cell
    Object* popup = s.element("Popup", hud, {0, 0}, {200, 50});  // placed by the scene
    popup->add<Image>();
    Object* story = s.w.createObject("Story");
    // A second canvas, to show that all canvases share one grid; with a grid each, its text would
    // cover the buttons.
    story->add<Canvas>()->sortOrder = 1;
    s.w.createObject("Objective", story)->add<Text>()->text = "Find the crowbar";

    UiLayout ui = UiLayout::collect(s.w);
    struct Rect {
        glm::vec2 min, max;
    };
    std::map<std::string, Rect> at;
    for (const UiItem& it : ui.items) {
        // The four labels are all called "Label", so texts are keyed by what they say and images
        // by name with a prefix.
        const std::string key = it.kind == UiItem::Kind::Text ? it.text : "image " + it.name;
        at[key] = {it.corners[0], it.corners[2]};
    }
    // seven cells: four buttons, the two counters, the other canvas's objective
    const std::vector<std::string> cells = {"image Pick", "image Door", "image Jump",      "image Crouch",
                                            "Cash: 5",    "Items: 0",   "Find the crowbar"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(at.contains(cells[i])) << cells[i];
        const Rect& a = at[cells[i]];
        EXPECT_GE(a.min.x, 0.0f) << cells[i];
        // The extra 30 allows for Door, which its offset may push past the right edge.
        EXPECT_LE(a.max.x, 800.0f + 30.0f) << cells[i];
        EXPECT_GE(a.min.y, 0.0f) << cells[i];
        EXPECT_LE(a.max.y, 600.0f) << cells[i];
        EXPECT_GT(a.max.x - a.min.x, 100.0f) << cells[i];
        // Comparing with earlier cells only is enough to cover each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const Rect& b = at[cells[j]];
            // Two rectangles are apart when one ends before the other starts on either axis;
            // touching edges count as apart.
            const bool apart =
                a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << cells[i] << " overlaps " << cells[j];
        }
    }
    EXPECT_EQ(at["image Pick"].min.y, at["image Door"].min.y);  // filled row by row, top-left first
    EXPECT_LT(at["image Pick"].min.x, at["image Door"].min.x);
    // y grows upwards, so a lower row has the smaller y.
    EXPECT_GT(at["image Pick"].min.y, at["Find the crowbar"].min.y);
    // a button's label fills its button; the placed popup keeps the kit's rectangle
    for (const char* name : {"Pick", "Door", "Jump", "Crouch"}) {
        EXPECT_EQ(at[name].min, at[std::string("image ") + name].min) << name;
        EXPECT_EQ(at[name].max, at[std::string("image ") + name].max) << name;
    }
    // Centred on (400, 300) with size 200 by 50, the popup runs from (300, 275) to (500, 325).
    EXPECT_LT(glm::distance(at["image Popup"].min, glm::vec2(300, 275)), 1e-3f);
    EXPECT_LT(glm::distance(at["image Popup"].max, glm::vec2(500, 325)), 1e-3f);

    for (Object* b : buttons) {
        const Rect& r = at["image " + b->name];
        // The click goes to the middle of the drawn rectangle. For Door that includes the offset
        // of 30, so hit testing must use the same cells as drawing.
        EXPECT_EQ(ui.controlAt((r.min + r.max) * 0.5f).get(), b->get<Button>()) << b->name;
    }
    // A text with no button above it gives an empty handle.
    EXPECT_FALSE(ui.controlAt((at["Cash: 5"].min + at["Cash: 5"].max) * 0.5f));
}

TEST(WindowInput, KeysAndClicksReachTheTouchKitAndTheUiAsFingersWould) {
    uitest::UiScene s;
    Object* hud = s.w.createObject("Hud");
    hud->add<Canvas>();
    Object* walkStick = s.w.createObject("Walk", hud);
    walkStick->add<Joystick>()->joystickName = "Walk";
    s.w.createObject("Drive", hud)->add<Joystick>()->joystickName = "Drive";
    Object* fire = s.w.createObject("FireBtn", hud);
    fire->add<TouchButton>()->buttonName = "Fire";
    // Switched off so that the first press has no button to reach and must be reported.
    fire->setActive(false);
    Object* play = s.element("Play", hud, {0, 0}, {100, 100});
    play->add<Image>();
    play->add<Button>()->onClick = {s.bind("note", std::string("played"))};
    auto& touch = s.w.system<TouchInput>();

    // One object serves all the frames, because it has to remember which sticks and buttons it is
    // holding.
    WindowInput input;
    InputFrame walk;
    // A diagonal of (1, 1) is longer than a stick can go, so it is cut to length 1 and each axis
    // reads the square root of 0.5, about 0.707.
    walk.stick = {1, 1};
    walk.controls = {Handle<Selectable>(play->get<Button>())};
    walk.buttons = {{"Fire", true}};
    std::vector<std::string> said = input.apply(s.w, walk);
    // One stick input moves every joystick on screen, whatever its name.
    for (const char* stick : {"Walk", "Drive"})
        EXPECT_NEAR(touch.joystick(stick).x, std::sqrt(0.5f), 1e-5f) << stick;
    // Naming the control in the frame taps it, and its onClick has run by the time apply returns.
    EXPECT_EQ(s.joined(), "played");
    EXPECT_FALSE(touch.getButton("Fire"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("cannot press Fire"), std::string::npos) << said[0];

    // the walking stick leaves the screen while held (the player boards the truck): it is let go
    walkStick->setActive(false);
    // The same frame is sent again, so a stick that stays at (1, 1) must still drop Walk and keep
    // Drive.
    input.apply(s.w, walk);
    EXPECT_EQ(touch.joystick("Walk"), glm::vec2(0.0f));
    EXPECT_NEAR(touch.joystick("Drive").y, std::sqrt(0.5f), 1e-5f);
    walkStick->setActive(true);
    EXPECT_EQ(s.joined(), "played played");  // the second walk frame's tap
    s.journal.clear();

    fire->setActive(true);
    InputFrame press;
    press.stick = {1, 1};
    press.buttons = {{"Fire", true}};
    press.controls = {Handle<Selectable>(play->get<Button>())};
    EXPECT_TRUE(input.apply(s.w, press).empty());
    EXPECT_TRUE(touch.getButton("Fire"));
    EXPECT_NEAR(touch.joystick("Walk").x, std::sqrt(0.5f), 1e-5f);  // shown again, held again
    EXPECT_EQ(s.joined(), "played");

    InputFrame rest;
    rest.buttons = {{"Fire", false}};
    // The frame's stick is left at rest, which lets go of both joysticks; Fire is released by its
    // explicit false.
    input.apply(s.w, rest);
    EXPECT_FALSE(touch.getButton("Fire"));
    EXPECT_EQ(touch.joystick("Walk"), glm::vec2(0.0f));
}

TEST(WindowSound, EachClipHasItsOwnPitchAndATonePlaysOnlyItsLength) {
    const char* clips[] = {"gun_shot", "ringtone", "door_open", "alarm"};
    for (const char* c : clips) {
        // The pitch must depend on the characters, not on the address of the text.
        EXPECT_EQ(ToneSynth::pitchOf(c), ToneSynth::pitchOf(std::string(c)));
        // The range covers two octaves, from 220 up to but not including 880.
        EXPECT_GE(ToneSynth::pitchOf(c), 220.0f);
        EXPECT_LT(ToneSynth::pitchOf(c), 880.0f);
    }
    const int rate = 8000;
    ToneSynth synth(rate);
    synth.start("gun_shot", 0.0f, 0.3f);  // muted: nothing sounds
    EXPECT_TRUE(synth.silent());
    synth.start("gun_shot", 1.0f, 0.1f);
    synth.start("alarm", 1.0f, 30.0f);  // a long clip still makes a short tone
    std::vector<float> buf(static_cast<std::size_t>(rate));
    // Mixes 400 samples, or 50 ms, which is within the 0.1 second shot, so both tones are
    // sounding.
    synth.mix(buf.data(), rate / 20);
    float peak = 0;
    for (int i = 0; i < rate / 20; ++i)
        peak = std::max(peak, std::abs(buf[static_cast<std::size_t>(i)]));
    EXPECT_GT(peak, 0.05f);
    // Two tones at full volume must still fit the -1 to 1 range together.
    EXPECT_LE(peak, 1.0f);
    // After this many further samples even the 30 second alarm is over, as a tone lasts at most
    // maxSeconds. The buffer holds one second, so maxSeconds must not exceed 1.
    synth.mix(buf.data(), static_cast<int>(ToneSynth::maxSeconds * rate));
    EXPECT_TRUE(synth.silent());
    // The buffer still holds old tone samples, so the zeros show that mix overwrites it even when
    // nothing plays.
    synth.mix(buf.data(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(buf[static_cast<std::size_t>(i)], 0.0f);
}

TEST(WindowInput, TypingGoesIntoTheTappedFieldAndEnterEndsTheEdit) {
    uitest::UiScene s;
    Object* canvas = s.w.createObject("Canvas");
    canvas->add<Canvas>();
    Object* name = s.element("Name", canvas, {0, 0}, {200, 40});
    name->add<Image>();
    auto* field = name->add<InputField>();
    // The bound handler notes the text it is given, which shows below as "text:Zoe!".
    field->onEndEdit = {s.bind("text")};

    WindowInput input;
    InputFrame tap;
    tap.controls = {Handle<Selectable>(field)};
    tap.typed = "ignored";  // nothing has the focus before the tap lands
    input.apply(s.w, tap);
    EXPECT_EQ(field->text(), "");
    // The focus from the tap carries over, so a later frame can type without naming the field
    // again.
    InputFrame typing;
    typing.typed = "Zoë";
    input.apply(s.w, typing);
    InputFrame fix;
    // Within one frame erasing comes first, then typing, then submit: "Zoë" becomes "Zo", then
    // "Zoe!", and that is what the end of the edit reports. In UTF-8 "ë" is two bytes, so erasing
    // has to go by character.
    fix.erase = 1;  // the whole "ë", not half of it
    fix.typed = "e!";
    fix.submit = true;
    input.apply(s.w, fix);
    EXPECT_EQ(field->text(), "Zoe!");
    EXPECT_EQ(s.joined(), "text:Zoe!");
    // Submitting also drops the focus, so later typing has no field to go to.
    EXPECT_EQ(s.w.system<UiSystem>().focused(), nullptr);
}

TEST(WindowUi, ACanvasInTheWorldIsDrawnWhereTheCameraSeesItsObject) {
    uitest::UiScene s;
    Object* cam = s.w.createObject("Cam");
    cam->tag = "MainCamera";
    Camera* camera = cam->add<Camera>();  // at the origin, looking along +Z
    // The canvas hangs under a plain object with a position in the world, and that position
    // decides where it is drawn.
    auto sign = [&](const char* name, glm::vec3 at) {
        Object* holder = s.w.createObject(std::string(name) + "Post");
        holder->transform().setPosition(at);
        Object* c = s.w.createObject(name, holder);
        c->add<Canvas>();
        c->add<Image>();
        return c;
    };
    sign("Ahead", {2, 1, 10});
    sign("Behind", {0, 0, -10});

    UiLayout ui = UiLayout::collect(s.w);
    // The sign behind the camera must be dropped: dividing by its negative depth would mirror it
    // back onto the screen.
    ASSERT_EQ(ui.items.size(), 1u);
    EXPECT_EQ(ui.items[0].name, "Ahead");
    // The midpoint of two opposite corners is the sign's centre, whatever size it is drawn at.
    const glm::vec2 centre = (ui.items[0].corners[0] + ui.items[0].corners[2]) * 0.5f;
    const glm::vec3 seen = camera->worldToScreenPoint({2, 1, 10});
    EXPECT_LT(glm::distance(centre, glm::vec2(seen)), 1e-3f);
}
