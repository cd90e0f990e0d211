#pragma once
// The UI system: draw order, hit tests and taps at screen points, the input-field focus, the 2D
// trigger contacts between UI elements and the off-screen indicator targets' on-screen flags (both
// updated once per frame in the presentation step).
//
// Draw order (back to front): root canvases by sortOrder, then creation order; inside a canvas, the
// tree depth-first in child order (later siblings in front). A tap hits the frontmost shown graphic
// with raycastTarget whose rectangle holds the point, so a panel in front blocks what lies behind.
// The tap goes to the nearest control (button, toggle, input field) at or above the hit object; a
// control that is not usable (inactive, disabled, not interactable) swallows it.
#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Graphic;
class Selectable;
class InputField;

struct UiHit {
    Handle<Object> target;       // the object of the graphic hit; none when nothing was hit
    Handle<Component> receiver;  // the control that took or swallowed the tap; none when none
    bool delivered = false;      // the control was usable and acted
};

class UiSystem : public System {
public:
    explicit UiSystem(World& world) : world_(world) {}
    int order() const override { return 40; }
    void presentation(float dt, float unscaledDt) override;

    // Shown graphics that take hits, back to front.
    std::vector<Graphic*> raycastTargets() const;
    // What a tap at the point would hit; nothing is delivered.
    UiHit hitTest(glm::vec2 screenPoint) const;
    // A player's tap: ends the focused field's edit first unless the tap lands on that field, then
    // delivers to the control (a button clicks, a toggle flips, an input field takes the focus).
    UiHit tapAt(glm::vec2 screenPoint);
    // A player's tap straight on a control, with the same focus rule; false when it is not usable.
    bool press(Selectable& control);

    InputField* focused() const;
    // Moves the focus; the field losing it runs its end of edit after the move.
    void focus(InputField* field);
    // Clears the focus without running any end of edit.
    void dropFocus() { focused_ = {}; }

    // Runs the 2D trigger check now (the presentation step calls it every frame).
    void checkTriggers();
    // Projects every IndicatorTarget through the main camera (also every frame); nothing without one.
    void projectIndicators();

    // No canvas at or above the object is disabled.
    static bool shownByCanvases(const Object& object);

private:
    bool deliver(Selectable& control);
    World& world_;
    Handle<Component> focused_;
    std::set<std::pair<uint64_t, uint64_t>> contacts_;  // collider pairs overlapping last check
};

}  // namespace eng
