#pragma once
// Turns a frame of keyboard and mouse input into what a player's fingers do on the phone: the
// joystick (every shown Joystick's name), the look delta (every shown TouchPad's name), taps on the
// UI's controls (through the UI system, as a finger would) and touch-kit buttons. Applied between two frames,
// inside the world's guard, the same place a play script's step acts. Keys typed while an input field
// has the focus go into it.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class World;
class Selectable;

struct InputFrame {
    glm::vec2 stick{0.0f};                     // WASD: x right, y forward, each -1, 0 or 1
    glm::vec2 look{0.0f};                      // screen pixels dragged this frame, +Y up
    std::vector<glm::vec2> taps;               // platform screen points clicked (origin bottom-left)
    std::vector<Handle<Selectable>> controls;  // controls picked from the Buttons list
    struct Edge {
        std::string button;
        bool down = false;
    };
    std::vector<Edge> buttons;  // touch-kit button presses and releases, in order
    // typing into the focused input field: characters erased from its end, then text added; Enter
    // ends the edit
    int erase = 0;
    std::string typed;
    bool submit = false;
};

class WindowInput {
public:
    // What it did that a person should hear about ("cannot press Fire: ..."), one line each.
    std::vector<std::string> apply(World& world, const InputFrame& in);

private:
    std::map<std::string, glm::vec2> sent_;  // the axes last set on each joystick's name
};

}  // namespace eng
