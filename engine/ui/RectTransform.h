#pragma once
// The layout of a UI element inside its parent's rectangle.
//
// Screen space: pixels of the platform screen, origin at the bottom-left corner, +Y up. A root canvas
// covers the whole screen. An element's anchors are fractions of its parent's rectangle (min and max
// corners); its pivot is a fraction of its own rectangle. The pivot stands at
//   lerp(anchorMinPoint, anchorMaxPoint, pivot) + anchoredPosition
// and the size is (anchorMaxPoint - anchorMinPoint) + sizeDelta. Rotation about Z and the X/Y scale
// of the object's transform apply about the pivot, and pass down to the children.
// An object without a RectTransform under a canvas fills its parent's rectangle, offset by its
// transform's local X/Y position.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Object;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The scale lives on the object's transform.
    glm::vec2 localScale() const;
    void setLocalScale(glm::vec2 s);

    // The element's own rectangle size in its parent's units (anchors and sizeDelta applied).
    glm::vec2 size() const;
};

// An element's frame: its local space (origin at its pivot, one unit per unscaled pixel) mapped to
// screen space, and its rectangle in that local space.
struct UiFrame {
    glm::mat3 toScreen{1.0f};
    glm::vec2 rectMin{0.0f};
    glm::vec2 rectMax{0.0f};

    glm::vec2 localToScreen(glm::vec2 local) const;
    // False when the frame is degenerate (zero scale).
    bool screenToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool contains(glm::vec2 screen) const;
    // The rectangle's corners on screen: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> screenCorners() const;
    glm::vec2 screenCenter() const;
};

// The frame of an object from the screen down through its parents (canvases and rect transforms).
UiFrame uiFrameOf(const Object& object);

}  // namespace eng
