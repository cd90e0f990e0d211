#pragma once
// A 2D trigger shape in an element's rectangle space (a wheel's needle, its pegs). The UI system
// checks every enabled, active pair once per frame (after update); when two start to overlap, each
// side's onEnter runs once (a binding without a fixed argument whose method takes an object receives
// the other collider's object), then its code listeners. An overlap ends when the shapes part or
// either side is disabled or inactive; a later overlap enters again. Touching counts as overlapping.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"

namespace eng {

enum class UiShape2D { Box, Circle };

class UiCollider2D : public Component {
public:
    UiShape2D shape = UiShape2D::Box;
    // From the element's pivot, in its local units.
    glm::vec2 offset{0.0f, 0.0f};
    float radius = 10.0f;
    // Box size; (0, 0) takes the element's rectangle (moved by offset).
    glm::vec2 size{0.0f, 0.0f};
    std::vector<Binding> onEnter;

    EventId addEnterListener(std::function<void(UiCollider2D& other)> fn) {
        return enter_.subscribe(std::move(fn));
    }
    void removeAllListeners() { enter_.clear(); }

    // The shape on screen: a circle (center, radius) or a box (four corners, in order).
    struct ScreenShape {
        bool circle = false;
        glm::vec2 center{0.0f};
        float radius = 0.0f;
        std::array<glm::vec2, 4> corners{};
    };
    ScreenShape screenShape() const;
    static bool overlaps(const ScreenShape& a, const ScreenShape& b);

    void onEnable() override;

private:
    friend class UiSystem;
    void fireEnter(UiCollider2D& other);
    Event<UiCollider2D&> enter_;
};

}  // namespace eng
