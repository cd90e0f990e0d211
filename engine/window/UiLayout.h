#pragma once
// The UI as the window draws it, read from the UI kit's state: every shown image and text of the
// enabled canvases, back to front in the UI system's draw order (root canvases by sortOrder, then
// creation; inside a canvas, depth-first in child order), with its rectangle on the platform screen
// (pixels, origin bottom-left, +Y up).
//
// Where the scene places an element (a RectTransform with its own anchors or size), the element keeps
// the kit's rectangle, relative to where its parent is drawn. Most elements are not placed: the kit
// has them fill their parent, so a HUD would draw every button and text over one another. Those are
// laid out by the window instead: the unplaced siblings that show something share their parent's
// rectangle as the cells of a grid, in tree order (an unplaced object that draws nothing itself, a
// bare container, hands its children to that grid), each moved by the kit's offset of it. A tap is
// resolved on this drawn layout (controlAt), so a click reaches the button where the player sees it.
// A canvas on an object of the world (a sign, a marker: its object has a parent) is drawn where the
// main camera sees that object, smaller with distance, and not at all behind the camera.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class World;
class Object;
class Selectable;

struct UiItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    std::array<glm::vec2, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
    glm::vec4 color{1.0f};
    std::string name;  // the object's name
    std::string text;  // a text's words (an input field's text on its label)
    int fontSize = 14;
    float fill = 1.0f;           // an image's fill amount
    Handle<Object> object;       // the element's object
    Handle<Selectable> control;  // the button, toggle or field that a tap here reaches, if any
    bool usable = false;         // that control takes a tap now
};

struct UiLayout {
    std::vector<UiItem> items;

    static UiLayout collect(World& world);
    // The usable controls, each once, front first (what a player could tap now).
    std::vector<Handle<Selectable>> usableControls() const;
    // The control of the frontmost drawn element with one under the point (screen pixels); none
    // when the point is on nothing tappable.
    Handle<Selectable> controlAt(glm::vec2 screenPoint) const;
};

}  // namespace eng
