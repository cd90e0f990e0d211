#pragma once
// The touch-input kit's state, per frame: named on-screen buttons, joysticks and touch pads.
//
// Buttons: press(name) shows as getButtonDown for the frame that follows (or the rest of the current
// one) and as getButton until release(name); the release shows as getButtonUp for one frame. Edges
// clear at the end of each frame. pressFor holds a button for some real-time seconds (0: one frame),
// releasing it at the end of the frame nearest to that time.
// Joysticks: axes in [-1, 1] (the vector is clamped to length 1), held until changed or, with a
// duration, for that many real-time seconds. The empty name is the default joystick (the first live
// Joystick component's name, else ""). A stick leaving or returning to rest runs its Joystick
// components' onMoveStart / onMoveEnd bindings.
// Touch pads: a swipe-in switch and a look delta (x, y) for one frame.
// Each kit component (TouchButton, Joystick, TouchPad) on an active object also runs its bindings.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace eng {

class TouchInput : public System {
public:
    explicit TouchInput(World& world) : world_(world) {}
    int order() const override { return 45; }
    void endOfFrame() override;

    // ---- buttons (drivers and on-screen controls)
    void press(std::string_view name);
    void release(std::string_view name);
    void pressFor(std::string_view name, float seconds);
    // ---- buttons (the game)
    bool getButtonDown(std::string_view name) const;
    bool getButton(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    // Empty when a player could press the button now; otherwise why not: the scene has TouchButton
    // controls of that name and none is active and enabled. A name without controls is always pressable.
    std::string whyNotPressable(std::string_view name) const;

    // ---- joysticks
    void setJoystick(glm::vec2 axes, std::string_view name = "");
    void setJoystickFor(glm::vec2 axes, float seconds, std::string_view name = "");
    glm::vec2 joystick(std::string_view name = "") const;

    // ---- touch pads
    void setSwipe(std::string_view pad, bool on);
    bool swipe(std::string_view pad) const;
    // Adds to the pad's look delta of this frame (cleared at the end of the frame).
    void look(std::string_view pad, glm::vec2 delta);
    glm::vec2 lookDelta(std::string_view pad) const;

private:
    struct Button {
        bool held = false, down = false, up = false;
        int64_t releaseAtUs = -1;  // real time of an automatic release; -1 none
    };
    struct Stick {
        glm::vec2 axes{0.0f};
        int64_t untilUs = -1;  // real time at which it returns to rest; -1 held
    };
    struct Pad {
        bool swipe = true;
        glm::vec2 delta{0.0f};
    };
    std::string stickName(std::string_view name) const;
    void applyStick(const std::string& name, glm::vec2 axes);

    World& world_;
    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::string, Stick, std::less<>> sticks_;
    std::map<std::string, Pad, std::less<>> pads_;
};

}  // namespace eng
