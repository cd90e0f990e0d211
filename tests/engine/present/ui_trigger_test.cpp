/*
 * Turns a wheel with a peg past a fixed needle to test enter events, then tests the overlap
 * geometry directly on screen shapes. Contacts are looked for when a frame runs, so turnTo sets
 * the angle and then runs one frame. An enter belongs to the start of an overlap: the colliders
 * must be found apart, disabled or inactive in some frame before the same pair can enter again.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCollider2D.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// A needle (circle, radius 5) at the top of a wheel; one peg (10 x 10 box) on the wheel's rim 100 px
// right of its centre. Turning the wheel by +90 degrees brings the peg under the needle.
struct WheelScene : uitest::UiScene {
    Object* wheel = nullptr;
    UiCollider2D* needle = nullptr;
    UiCollider2D* peg = nullptr;
    int needleEnters = 0, pegEnters = 0;

    WheelScene() {
        Object* canvas = w.createObject("Canvas");
        canvas->add<Canvas>();
        Object* n = element("Needle", canvas, {0, 100}, {10, 10});
        needle = n->add<UiCollider2D>();
        needle->shape = UiShape2D::Circle;
        needle->radius = 5;
        needle->onEnter = {bind("hit")};  // receives the other collider's object
        needle->addEnterListener([this](UiCollider2D& other) {
            // The peg does not exist yet when this listener is added. It reads the member through
            // this when it runs, so the assignment below is early enough.
            EXPECT_EQ(&other, peg);
            ++needleEnters;
        });
        wheel = element("Wheel", canvas, {0, 0}, {200, 200});
        // As a child of the wheel, the peg is carried round its centre at a distance of 100.
        peg = element("Peg", wheel, {100, 0}, {10, 10})->add<UiCollider2D>();
        peg->addEnterListener([this](UiCollider2D&) { ++pegEnters; });
    }
    void turnTo(float degrees) {
        wheel->transform().setLocalEulerAngles({0, 0, degrees});
        w.frame(uitest::kFrame);
    }
};

}  // namespace

TEST(UiTrigger2D, EnterFiresOncePerOverlapStart) {
    WheelScene s;
    s.turnTo(0);
    EXPECT_EQ(s.needleEnters, 0);
    // At 88 degrees the peg's centre is at about (3.5, 99.9), some 3.5 from the needle's centre
    // and well inside its radius of 5. At 92 degrees it is as far off on the other side, so all
    // three angles are one contact.
    s.turnTo(88);  // touching the needle
    s.turnTo(90);  // still overlapping
    s.turnTo(92);
    EXPECT_EQ(s.needleEnters, 1);
    EXPECT_EQ(s.pegEnters, 1);  // each side hears the contact once
    EXPECT_EQ(s.joined(), "hit:Peg");
    s.turnTo(180);  // apart
    // 450 degrees is the 90 degree pose again. Just the pose at each frame counts, not the path
    // between, so this gives exactly one new enter.
    s.turnTo(90 + 360);
    EXPECT_EQ(s.needleEnters, 2);
}

TEST(UiTrigger2D, DisabledOrInactiveCollidersDoNotTouchAndEnterAgainWhenBack) {
    WheelScene s;
    s.needle->setEnabled(false);
    s.turnTo(90);
    EXPECT_EQ(s.needleEnters, 0);
    s.needle->setEnabled(true);
    s.turnTo(90);
    EXPECT_EQ(s.needleEnters, 1);
    // The frame run while the peg is inactive ends the contact, so its return at the same angle
    // counts as a second enter.
    s.peg->object().setActive(false);
    s.turnTo(90);
    s.peg->object().setActive(true);
    s.turnTo(90);
    EXPECT_EQ(s.needleEnters, 2);
}

TEST(UiTrigger2D, ShapesOverlapByTheirScreenGeometry) {
    using S = UiCollider2D::ScreenShape;
    auto circle = [](glm::vec2 c, float r) {
        S s;
        s.circle = true;
        s.center = c;
        s.radius = r;
        return s;
    };
    auto box = [](glm::vec2 lo, glm::vec2 hi) {
        S s;
        // Corners go round the box in order, so neighbours in the list share an edge.
        s.corners = {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)};
        return s;
    };
    // a diamond: the unit box turned by 45 degrees, around (0, 0)
    S diamond;
    diamond.corners = {glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0)};
    struct Case {
        const char* name;
        S a, b;
        bool overlap;
    };
    // Touching counts: two circles of radius 1 at distance 2 overlap. The circle near the corner
    // is 0.8 off on each axis but about 1.13 from the corner itself, beyond its radius. The
    // diamond's edge is where x + y = 1: a box corner at (0.6, 0.6) sums to 1.2 and stays outside,
    // one at (0.4, 0.4) sums to 0.8 and is inside. Bounding boxes alone would report an overlap
    // for both.
    const Case cases[] = {
        {"circles apart", circle({0, 0}, 1), circle({2.5f, 0}, 1), false},
        {"circles touching", circle({0, 0}, 1), circle({2, 0}, 1), true},
        {"circle near a box corner", circle({2.8f, 2.8f}, 1), box({0, 0}, {2, 2}), false},
        {"circle on a box edge", circle({2.5f, 1}, 1), box({0, 0}, {2, 2}), true},
        {"circle inside a box", circle({1, 1}, 0.1f), box({0, 0}, {2, 2}), true},
        {"boxes apart", box({0, 0}, {1, 1}), box({1.5f, 0}, {2, 1}), false},
        {"boxes crossing", box({0, 0}, {2, 2}), box({1, 1}, {3, 3}), true},
        {"box beside the diamond's corner", box({0.6f, 0.6f}, {1, 1}), diamond, false},
        {"box over the diamond's edge", box({0.4f, 0.4f}, {1, 1}), diamond, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UiCollider2D::overlaps(c.a, c.b), c.overlap);
        // The answer must not depend on which shape comes first.
        EXPECT_EQ(UiCollider2D::overlaps(c.b, c.a), c.overlap);
    }
}
