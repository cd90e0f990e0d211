/*
 * Tests whether two UI colliders touch on screen. screenShape() turns a collider into a circle or
 * four corners in pixels through its UiFrame, so colliders under different parents, scales and
 * rotations can be compared. overlaps() picks the test for the pair, and fireEnter() tells one
 * collider's handlers about the other. Shapes that just touch count as overlapping.
 */
#include "engine/ui/UiCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Bindings.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

UiCollider2D::ScreenShape UiCollider2D::screenShape() const {
    UiFrame f = uiFrameOf(object());
    ScreenShape s;
    if (shape == UiShape2D::Circle) {
        s.circle = true;
        s.center = f.localToScreen(offset);
        glm::vec2 ax(f.toScreen[0][0], f.toScreen[0][1]);
        glm::vec2 ay(f.toScreen[1][0], f.toScreen[1][1]);
        // The lengths of the two axis columns are the pixel scales in X and Y. The larger one is
        // used, so the shape stays a circle: scales 2 and 3 turn a radius of 10 into 30.
        s.radius = std::abs(radius) * std::max(glm::length(ax), glm::length(ay));
        return s;
    }
    glm::vec2 lo, hi;
    // A size of 0, 0 stands for the element's own rectangle; with just one of them zero, the size
    // is taken as given.
    if (size.x == 0.0f && size.y == 0.0f) {
        lo = f.rectMin + offset;
        hi = f.rectMax + offset;
    } else {
        lo = offset - glm::abs(size) * 0.5f;
        hi = offset + glm::abs(size) * 0.5f;
    }
    s.corners = {f.localToScreen(lo), f.localToScreen({hi.x, lo.y}), f.localToScreen(hi),
                 f.localToScreen({lo.x, hi.y})};
    s.center = (s.corners[0] + s.corners[2]) * 0.5f;
    return s;
}

namespace {

using Quad = std::array<glm::vec2, 4>;

void project(const Quad& q, glm::vec2 axis, float& lo, float& hi) {
    // The range starts inverted, so the first point sets both ends.
    lo = std::numeric_limits<float>::infinity();
    hi = -lo;
    for (auto& p : q) {
        float d = glm::dot(p, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Separating axis test: convex quads are apart exactly when their projections on some edge normal
// are disjoint, so one gap settles it.
bool quadsOverlap(const Quad& a, const Quad& b) {
    for (const Quad* q : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            glm::vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
            glm::vec2 axis(-e.y, e.x);
            // An edge of no length has no normal to project on.
            if (glm::dot(axis, axis) < 1e-12f) continue;
            float alo, ahi, blo, bhi;
            project(a, axis, alo, ahi);
            project(b, axis, blo, bhi);
            if (ahi < blo || bhi < alo) return false;
        }
    }
    return true;
}

float distToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The point is inside when it lies on the same side of every edge. Either winding works, which
// matters because a negative scale mirrors the corners.
bool insideQuad(glm::vec2 p, const Quad& q) {
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 e = q[(i + 1) % 4] - q[i];
        glm::vec2 d = p - q[i];
        float c = e.x * d.y - e.y * d.x;
        if (c == 0.0f) continue;
        if (sign == 0.0f)
            sign = c;
        else if ((c > 0.0f) != (sign > 0.0f))
            return false;
    }
    return true;
}

bool circleQuad(glm::vec2 c, float r, const Quad& q) {
    if (insideQuad(c, q)) return true;
    // The corners need no test of their own, as they are the ends of these segments.
    for (int i = 0; i < 4; ++i)
        if (distToSegment(c, q[i], q[(i + 1) % 4]) <= r) return true;
    return false;
}

}  // namespace

bool UiCollider2D::overlaps(const ScreenShape& a, const ScreenShape& b) {
    if (a.circle && b.circle) return glm::length(a.center - b.center) <= a.radius + b.radius;
    if (a.circle) return circleQuad(a.center, a.radius, b.corners);
    if (b.circle) return circleQuad(b.center, b.radius, a.corners);
    return quadsOverlap(a.corners, b.corners);
}

void UiCollider2D::fireEnter(UiCollider2D& other) {
    runBindings(*this, "onEnter", onEnter, MethodArg(other.object().handle()));
    enter_.raiseFrom(*this, "onEnter", other);
}

void UiCollider2D::onEnable() {
    world().system<UiSystem>();
}

}  // namespace eng
