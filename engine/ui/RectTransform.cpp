/*
 * Computes where UI elements lie on screen. uiFrameOf() climbs from an object to its root canvas,
 * or to the plain screen when there is none, and composes one matrix per level on the way back.
 * Nothing is cached, so each call reads the current anchors, transforms and screen size. UiFrame
 * then maps points both ways and answers hit tests.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace eng {

glm::vec2 RectTransform::localScale() const {
    glm::vec3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setLocalScale(glm::vec2 s) {
    glm::vec3 cur = transform().localScale();
    transform().setLocalScale({s.x, s.y, cur.z});
}

glm::vec2 RectTransform::size() const {
    const Object* parent = object().parent();
    glm::vec2 parentSize(static_cast<float>(world().platform().screenWidth()),
                         static_cast<float>(world().platform().screenHeight()));
    if (parent) {
        UiFrame pf = uiFrameOf(*parent);
        parentSize = pf.rectMax - pf.rectMin;
    }
    // Anchors 0 and 1 with a sizeDelta of -20 in a parent 800 wide give 780; equal anchors leave
    // sizeDelta alone as the size.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

namespace {

glm::mat3 translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    // glm matrices are stored by column, so the third column holds the translation.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Rotation about Z (counter-clockwise on screen for a positive roll) and X/Y scale of a transform.
glm::mat3 rotateScale(const Transform& t) {
    glm::vec3 x = t.localRotation() * glm::vec3(1, 0, 0);
    // The angle is that of the rotated X axis projected on the XY plane.
    float angle = std::atan2(x.y, x.x);
    float c = std::cos(angle), s = std::sin(angle);
    glm::vec3 sc = t.localScale();
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * sc.x, s * sc.x, 0);
    m[1] = glm::vec3(-s * sc.y, c * sc.y, 0);
    return m;
}

UiFrame screenFrame(World& world, float scale) {
    const Platform& p = world.platform();
    glm::vec2 screen(static_cast<float>(p.screenWidth()), static_cast<float>(p.screenHeight()));
    // The negated test also catches NaN; a zero or non-finite scale would spoil the division
    // below.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    UiFrame f;
    glm::mat3 s(1.0f);
    s[0][0] = scale;
    s[1][1] = scale;
    f.toScreen = translate(screen * 0.5f) * s;
    // Dividing by the scale lets toScreen bring the corners back to the screen's edges: 1920
    // pixels at scale 2 span -480 to 480 units.
    f.rectMax = screen * 0.5f / scale;
    f.rectMin = -f.rectMax;
    return f;
}

bool hasCanvasAbove(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

}  // namespace

glm::vec2 UiFrame::localToScreen(glm::vec2 local) const {
    glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

bool UiFrame::screenToLocal(glm::vec2 screen, glm::vec2& local) const {
    float det = glm::determinant(toScreen);
    // A collapsed frame has no inverse, so local is left untouched and contains() reports no hit.
    if (std::abs(det) < 1e-12f || !std::isfinite(det)) return false;
    glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
    local = {p.x, p.y};
    return true;
}

bool UiFrame::contains(glm::vec2 screen) const {
    glm::vec2 l;
    if (!screenToLocal(screen, l)) return false;
    return l.x >= rectMin.x && l.x <= rectMax.x && l.y >= rectMin.y && l.y <= rectMax.y;
}

std::array<glm::vec2, 4> UiFrame::screenCorners() const {
    return {localToScreen(rectMin), localToScreen({rectMax.x, rectMin.y}), localToScreen(rectMax),
            localToScreen({rectMin.x, rectMax.y})};
}

glm::vec2 UiFrame::screenCenter() const {
    return localToScreen((rectMin + rectMax) * 0.5f);
}

UiFrame uiFrameOf(const Object& o) {
    const Canvas* canvas = o.get<Canvas>();
    // A root canvas ignores its own RectTransform and transform; its frame is the whole screen,
    // and the climb ends here.
    if (canvas && !hasCanvasAbove(o)) return screenFrame(o.world(), canvas->scaleFactor());
    UiFrame parent = o.parent() ? uiFrameOf(*o.parent()) : screenFrame(o.world(), 1.0f);
    UiFrame f;
    if (const RectTransform* rt = o.get<RectTransform>()) {
        glm::vec2 ps = parent.rectMax - parent.rectMin;
        glm::vec2 aMin = parent.rectMin + rt->anchorMin * ps;
        glm::vec2 aMax = parent.rectMin + rt->anchorMax * ps;
        glm::vec2 size = (aMax - aMin) + rt->sizeDelta;
        glm::vec2 pivotPos = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition;
        f.toScreen = parent.toScreen * translate(pivotPos) * rotateScale(o.transform());
        // The pivot is the local origin, so a width of 100 with pivot 0.25 spans -25 to 75.
        f.rectMin = -rt->pivot * size;
        f.rectMax = (glm::vec2(1.0f) - rt->pivot) * size;
    } else {
        glm::vec3 lp = o.transform().localPosition();
        f.toScreen = parent.toScreen * translate({lp.x, lp.y}) * rotateScale(o.transform());
        f.rectMin = parent.rectMin;
        f.rectMax = parent.rectMax;
    }
    return f;
}

}  // namespace eng
