#pragma once
// The UI as the window draws it, read from the UI kit's state: every shown image and text of the
// enabled canvases, back to front in the UI system's draw order (root canvases by sortOrder, then
// creation; inside a canvas, depth-first in child order), with its rectangle on the platform screen
// (pixels, origin bottom-left, +Y up).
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
};

}  // namespace eng
