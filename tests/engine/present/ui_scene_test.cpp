/*
 * Writes JSON scenes into the build directory, loads them through the scene manager and checks
 * what comes out. The good scene is then driven like a running UI, so its bindings prove
 * themselves by the lines they write into the journal. The bad scene must yield no scene at all
 * and an error that leads to the faulty object.
 */
#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCollider2D.h"
#include "engine/ui/UiDriver.h"
#include "engine/vehicle/CarController.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller loads the path. An existing file of that name is overwritten, which is why each test uses
// its own name.
std::string writeScene(const std::string& name, const std::string& text) {
    std::string path = std::string(NT_BINARY_DIR) + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(UiScene, ControlsLoadFromSceneFilesWithTheirBindings) {
    uitest::UiScene s;
    // Bindings name their target by path. Those with an "arg" pass that fixed text; the toggle's
    // has none, so its method receives the new state.
    std::string path = writeScene("ui_scene_ok.json", R"({ "objects": [
      { "name": "Sink", "components": [ { "class": "Probe" } ] },
      { "name": "Canvas", "components": [ { "class": "Canvas", "sortOrder": 2 } ], "children": [
        { "name": "Play", "components": [
            { "class": "RectTransform", "anchoredPosition": [10, 20], "sizeDelta": [100, 40] },
            { "class": "Image", "sprite": "btn", "fillAmount": 2.5, "color": "#FF000080" },
            { "class": "Button", "interactable": true,
              "onClick": [ { "target": "/Sink", "class": "Probe", "method": "note", "arg": "play" } ] } ] },
        { "name": "Music", "components": [
            { "class": "Toggle", "isOn": false,
              "onValueChanged": [ { "target": "/Sink", "class": "Probe", "method": "flag" } ] } ] },
        { "name": "Name", "components": [ { "class": "InputField", "characterLimit": 4 } ] },
        { "name": "Needle", "components": [ { "class": "UiCollider2D", "shape": "Circle", "radius": 3,
            "onEnter": [ { "target": "/Sink", "class": "Probe", "method": "ping" } ] } ] } ] },
      { "name": "Controls", "components": [
          { "class": "TouchButton", "buttonName": "Fire",
            "onDown": [ { "target": "/Sink", "class": "Probe", "method": "note", "arg": "fire" } ] },
          { "class": "Joystick", "joystickName": "Move" },
          { "class": "TouchPad", "padName": "LookPad", "swipeIn": false } ] },
      { "name": "Truck", "components": [ { "class": "Rigidbody" },
          { "class": "CarController", "enabled": false, "maxSpeed": 12 } ] } ] })");
    std::string err;
    ASSERT_NE(s.w.scenes().loadFile(path, 0, "ui", &err), nullptr) << err;
    Object* sink = s.w.find("/Sink");
    // The Probe loaded from the file starts with a null journal and drops what it is told, so it
    // must be connected before any control is driven.
    sink->get<uitest::Probe>()->journal = &s.journal;

    Object* play = s.w.find("/Canvas/Play");
    EXPECT_EQ(uiFill(*play), 1.0f);  // clamped on read
    EXPECT_EQ(play->get<Image>()->sprite, "btn");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(play->get<Image>()->color.a, 128.0f / 255.0f, 1e-3);
    std::string why;
    ASSERT_TRUE(uiTap(*play, why)) << why;
    ASSERT_TRUE(uiToggle(*s.w.find("/Canvas/Music"), true, why)) << why;
    // The limit of 4 from the file cuts "Alexander" to "Alex".
    ASSERT_TRUE(uiType(*s.w.find("/Canvas/Name"), "Alexander", why)) << why;
    EXPECT_EQ(uiText(*s.w.find("/Canvas/Name")), "Alex");
    EXPECT_EQ(s.w.find("/Canvas/Needle")->get<UiCollider2D>()->shape, UiShape2D::Circle);
    TouchInput& in = s.w.system<TouchInput>();
    // Pressing by name reaches the TouchButton whose buttonName is "Fire" and runs its onDown
    // binding.
    in.press("Fire");
    // The pad was loaded with swipeIn false, so the swipe is refused.
    EXPECT_FALSE(in.swipe("LookPad"));
    EXPECT_EQ(s.w.find("/Truck")->get<CarController>()->maxSpeed, 12.0f);
    EXPECT_TRUE(s.w.find("/Truck")->get<Rigidbody>()->isKinematic());  // loaded parked
    // One line each from the button, the toggle and the touch button, in the order they were
    // driven. The name field has no bindings and adds nothing.
    EXPECT_EQ(s.joined(), "play on fire");
}

TEST(UiScene, ABadFieldIsReportedWithItsPath) {
    uitest::UiScene s;
    std::string path = writeScene("ui_scene_bad.json", R"({ "objects": [
      { "name": "Canvas", "children": [
        { "name": "Needle", "components": [ { "class": "UiCollider2D", "shape": "Triangle" } ] } ] } ] })");
    std::string err;
    // The error has to carry both the object's full path and the rejected value, so a scene author
    // can find the spot.
    EXPECT_EQ(s.w.scenes().loadFile(path, 0, "bad", &err), nullptr);
    EXPECT_NE(err.find("/Canvas/Needle"), std::string::npos) << err;
    EXPECT_NE(err.find("Triangle"), std::string::npos) << err;
}
