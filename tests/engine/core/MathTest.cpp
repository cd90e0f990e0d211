/*
 * Pins down the numeric behaviour of the engine's math: Euler and quaternion conventions, rotation
 * and scalar helpers, smoothing, curves, number and colour text, and seeded random numbers.
 * Rotations are mostly compared through the vectors they turn or the angle between them, because a
 * quaternion and its negation, or two Euler triples, can mean the same rotation. Exact equality is
 * kept for results that must land on a given value. The random tests use fixed seeds, so a failure
 * repeats on the next run.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include <gtest/gtest.h>

namespace eng {
namespace {

// Default tolerance for expectVec; tests that go through a read-back or many steps pass or use
// their own.
constexpr float kEps = 1e-4f;

// Compares each component by itself, so a failure names the axis that is off.
void expectVec(glm::vec3 actual, glm::vec3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

// Reference rotation made by glm alone, so the expected side does not depend on eulerToQuat. glm
// takes radians, the tests speak degrees.
glm::quat axis(float degrees, glm::vec3 a) {
    return glm::angleAxis(glm::radians(degrees), a);
}

// --- conventions -------------------------------------------------------------------------------

TEST(MathAxes, PositiveYawTurnsForwardTowardRight) {
    // At rest forward is +Z and right is +X. A quarter turn of yaw takes forward to +X and right
    // to -Z.
    glm::quat yaw = eulerToQuat({0, 90, 0});
    expectVec(forward(yaw), {1, 0, 0});
    expectVec(right(yaw), {0, 0, -1});
    expectVec(forward(yaw), axis(90, {0, 1, 0}) * glm::vec3(0, 0, 1));
    expectVec(forward(eulerToQuat({0, 30, 0})),
              {std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f))});
}

TEST(MathAxes, PitchAndRollDirections) {
    expectVec(forward(eulerToQuat({90, 0, 0})), {0, -1, 0});  // positive pitch looks down
    expectVec(right(eulerToQuat({0, 0, 90})), {0, 1, 0});     // positive roll lifts +X
    glm::quat id = eulerToQuat({0, 0, 0});
    expectVec(forward(id), {0, 0, 1});
    expectVec(right(id), {1, 0, 0});
    expectVec(up(id), {0, 1, 0});
}

TEST(MathEuler, AppliesZThenXThenY) {
    glm::vec3 e(30, 40, 50);
    // In a quaternion product the rightmost factor acts on the vector first, so this reads as Z,
    // then X, then Y.
    glm::quat expected = axis(e.y, {0, 1, 0}) * axis(e.x, {1, 0, 0}) * axis(e.z, {0, 0, 1});
    EXPECT_LT(angleBetween(eulerToQuat(e), expected), 1e-3f);
    // a different order gives a different rotation, so the check above means something
    glm::quat xyz = axis(e.z, {0, 0, 1}) * axis(e.y, {0, 1, 0}) * axis(e.x, {1, 0, 0});
    EXPECT_GT(angleBetween(eulerToQuat(e), xyz), 1.0f);
}

// Angles are in degrees, as pitch, yaw, roll in x, y, z.
struct EulerCase {
    glm::vec3 in;
    glm::vec3 expected;  // read back, in [0, 360)
};

// Negative angles and whole turns are folded back: -10 reads as 350, 370 as 10 and 720 as 0. Pitch
// stays below 90 or above 270 in these rows, so each component can be compared directly.
TEST(MathEuler, ReadBackIsWrappedIntoZeroTo360) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},        {{0, 720, 0}, {0, 0, 0}},     {{45, 180, 0}, {45, 180, 0}},
        {{-45, 90, 179}, {315, 90, 179}}, {{89, 10, 20}, {89, 10, 20}}, {{271, 0, 5}, {271, 0, 5}},
        {{0, -0.0f, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        glm::vec3 out = quatToEuler(eulerToQuat(c.in));
        SCOPED_TRACE(testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
        expectVec(out, c.expected, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
            // A negative zero would pass the >= 0 check, so its sign bit is tested separately.
            EXPECT_FALSE(std::signbit(out[i]));
        }
    }
}

// Forward at pitch 100 is (0, -sin 100, cos 100), about (0, -0.98, -0.17). Pitch 80 with yaw 180
// points the same way, and roll 180 puts the up side right again.
TEST(MathEuler, PitchBeyond90ReadsAsTheEquivalentTriple) {
    // pitch 100 is the same rotation as pitch 80 with yaw and roll turned half way round
    expectVec(quatToEuler(eulerToQuat({100, 0, 0})), {80, 180, 180}, 2e-3f);
}

// With forward straight up or down, yaw and roll turn about the same vertical line and only their
// combination can be read back. Pitch 90, yaw 30, roll 25 is the same rotation as pitch 90, yaw 5,
// roll 0, so the rotation is compared and not the triple.
TEST(MathEuler, GimbalEdgesKeepTheRotationAndReadRollZero) {
    for (float pitch : {90.0f, -90.0f, 270.0f}) {
        for (float yaw : {0.0f, 30.0f, 200.0f}) {
            for (float roll : {0.0f, 25.0f, -140.0f}) {
                SCOPED_TRACE(testing::Message() << pitch << "," << yaw << "," << roll);
                glm::quat q = eulerToQuat({pitch, yaw, roll});
                glm::vec3 e = quatToEuler(q);
                EXPECT_LT(angleBetween(eulerToQuat(e), q), 1e-2f);
                EXPECT_NEAR(e.z, 0.0f, 1e-3f);
                // Straight down reads as 90; both -90 and 270 mean straight up and read as 270.
                EXPECT_NEAR(e.x, pitch > 0 && pitch < 180 ? 90.0f : 270.0f, 1e-2f);
            }
        }
    }
}

// Inputs run past a full turn both ways. Only the rotation has to survive, since the triple read
// back is usually a different one.
TEST(MathEuler, RandomRotationsRoundTrip) {
    Random rng(7);
    for (int i = 0; i < 2000; ++i) {
        glm::vec3 e(rng.range(-400.0f, 400.0f), rng.range(-400.0f, 400.0f), rng.range(-400.0f, 400.0f));
        glm::quat q = eulerToQuat(e);
        EXPECT_LT(angleBetween(eulerToQuat(quatToEuler(q)), q), 1e-2f) << e.x << "," << e.y << "," << e.z;
    }
}

// --- rotations ----------------------------------------------------------------------------------

TEST(MathLookRotation, PointsForwardWithUpInThePlane) {
    // Most of these are not unit length, so the test also shows that only the direction counts.
    const glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {-2, -1, 0.5f}, {0, 0, 7}};
    for (glm::vec3 d : dirs) {
        glm::quat q = lookRotation(d);
        expectVec(forward(q), glm::normalize(d));
        EXPECT_NEAR(right(q).y, 0.0f, kEps);  // no roll: right stays horizontal
        EXPECT_GT(up(q).y, 0.0f);
    }
    expectVec(forward(lookRotation({1, 0, 0})), forward(eulerToQuat({0, 90, 0})));
}

TEST(MathLookRotation, DegenerateInputs) {
    glm::quat id = lookRotation({0, 0, 0});
    // glm's constructor takes w first, so (1, 0, 0, 0) is the identity. A direction of length 1e-6
    // is treated like a zero one.
    EXPECT_EQ(id, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(lookRotation({0, 0, 1e-6f}), glm::quat(1, 0, 0, 0));
    expectVec(forward(lookRotation({0, 1, 0})), {0, 1, 0});  // parallel to up
    expectVec(forward(lookRotation({0, -5, 0})), {0, -1, 0});
    // A zero up vector still has to give a rotation that faces the asked direction.
    expectVec(forward(lookRotation({0, 0, -1}, {0, 0, 0})), {0, 0, -1});
    expectVec(forward(lookRotation({1, 0, 0}, {0, 0, 1})), {1, 0, 0});
    expectVec(up(lookRotation({1, 0, 0}, {0, 0, 1})), {0, 0, 1});
}

TEST(MathRotations, LerpAndSlerpTakeTheShortWayAndStayUnit) {
    glm::quat a = eulerToQuat({0, 10, 0});
    // Blending the raw components of a and this negated b would swing the long way round; the sign
    // has to be flipped first to get the 40 degree path.
    glm::quat b = -eulerToQuat({0, 50, 0});  // same rotation, opposite sign
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_NEAR(glm::length(quatLerp(a, b, t)), 1.0f, 1e-6f);
        // The looser tolerance is for quatLerp's uneven speed: a normalized blend does not cover
        // exactly 40 * t degrees between its ends, while slerp does.
        EXPECT_NEAR(angleBetween(a, quatLerp(a, b, t)), 40.0f * t, 0.5f);
        EXPECT_NEAR(angleBetween(a, slerp(a, b, t)), 40.0f * t, 1e-2f);
    }
    EXPECT_LT(angleBetween(slerp(a, b, 2.0f), b), 1e-3f);  // t clamped
    EXPECT_LT(angleBetween(quatLerp(a, b, -1.0f), a), 1e-3f);
}

// Three steps reach 30, 60 and 90 degrees. The 10 left are less than a step, so the fourth returns
// the target itself, which is why it can be compared exactly.
TEST(MathRotations, RotateTowardsStepsThenLandsExactly) {
    glm::quat from = eulerToQuat({0, 0, 0});
    glm::quat to = eulerToQuat({0, 100, 0});
    glm::quat q = from;
    for (int i = 1; i <= 3; ++i) {
        q = rotateTowards(q, to, 30.0f);
        EXPECT_NEAR(angleBetween(from, q), 30.0f * i, 1e-2f);
    }
    q = rotateTowards(q, to, 30.0f);
    EXPECT_EQ(q, to);
    EXPECT_EQ(rotateTowards(from, to, 0.0f), from);
}

TEST(MathRotations, AngleBetween) {
    EXPECT_NEAR(angleBetween(eulerToQuat({0, 0, 0}), eulerToQuat({0, 90, 0})), 90.0f, 1e-3f);
    // A yaw of 270 is 90 the other way; the result is the smaller angle, at most 180.
    EXPECT_NEAR(angleBetween(eulerToQuat({0, 0, 0}), eulerToQuat({0, 270, 0})), 90.0f, 1e-3f);
    EXPECT_NEAR(angleBetween(eulerToQuat({0, 0, 0}), eulerToQuat({0, 180, 0})), 180.0f, 1e-3f);
    EXPECT_NEAR(angleBetween(eulerToQuat({20, 30, 0}), eulerToQuat({20, 30, 0})), 0.0f, 1e-3f);
    // The cosine of half this angle rounds to 1 in a float, so an angle taken by acos of the dot
    // product would read 0 and fail.
    EXPECT_NEAR(angleBetween(eulerToQuat({0, 0, 0}), eulerToQuat({0.01f, 0, 0})), 0.01f, 1e-3f);
}

// --- scalar and vector helpers ------------------------------------------------------------------

TEST(MathVectors, SafeNormalize) {
    // A length of 1e-5 still counts as zero, 2e-5 is normalized. Short vectors give zero, not a
    // division by almost nothing.
    EXPECT_EQ(safeNormalize(glm::vec3(0, 0, 1e-5f)), glm::vec3(0));
    EXPECT_EQ(safeNormalize(glm::vec3(0)), glm::vec3(0));
    expectVec(safeNormalize(glm::vec3(0, 0, 2e-5f)), {0, 0, 1});
    expectVec(safeNormalize(glm::vec3(3, 0, 4)), {0.6f, 0, 0.8f});
    EXPECT_EQ(safeNormalize(glm::vec2(1e-6f, 0)), glm::vec2(0));
    EXPECT_NEAR(safeNormalize(glm::vec2(0, -9)).y, -1.0f, kEps);
}

TEST(MathScalars, MoveTowards) {
    EXPECT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(moveTowards(9.5f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(moveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 4.0f), glm::vec3(0, 0, 4));
    // The distance is about 0.87, less than the step of 4, so the result is the target and not a
    // point beyond it.
    EXPECT_EQ(moveTowards(glm::vec3(1), glm::vec3(1.5f), 4.0f), glm::vec3(1.5f));
    // Zero distance with a zero step must not turn into 0 / 0.
    EXPECT_EQ(moveTowards(glm::vec3(2), glm::vec3(2), 0.0f), glm::vec3(2));
}

// Two inputs and a result. DeltaAngle reads a and b as from and to; the repeat and pingPong tables
// read them as value and length.
struct AngleCase {
    float a, b, expected;
};

TEST(MathScalars, DeltaAngle) {
    // The signed short way round: 0 to 270 is -90, 350 to 10 is 20. Exactly half a turn reads as
    // +180 from either side.
    const AngleCase cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                               {0, 180, 180}, {0, -180, 180}, {720, 45, 45}, {-30, 30, 60}};
    for (const auto& c : cases)
        EXPECT_NEAR(deltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(MathScalars, RepeatAndPingPong) {
    // Negative values wrap upward, -1 with length 3 giving 2, and the end itself wraps to 0. A
    // zero length gives 0.
    const AngleCase repeats[] = {{0, 3, 0}, {4, 3, 1}, {-1, 3, 2}, {6, 3, 0}, {2.5f, 3, 2.5f}, {5, 0, 0}};
    for (const auto& c : repeats)
        EXPECT_NEAR(repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " % " << c.b;
    // The value climbs to the length and comes back, so the period is twice the length: with
    // length 2, 3 is one step down from the top and gives 1, and 5.5 is 1.5 into the second round.
    const AngleCase bounces[] = {{0, 2, 0}, {1, 2, 1},       {2, 2, 2}, {3, 2, 1},
                                 {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const auto& c : bounces)
        EXPECT_NEAR(pingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " ~ " << c.b;
}

TEST(MathScalars, ClampLerpInverseLerp) {
    EXPECT_EQ(clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(clamp(7, 1, 4), 4);
    EXPECT_EQ(clamp01(1.5f), 1.0f);
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(lerp(glm::vec3(0), glm::vec3(2), -1.0f), glm::vec3(0));
    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Bounds may run downward: (3.5 - 4) / (2 - 4) = 0.25. Equal bounds, on the next line, give 0
    // instead of dividing by zero.
    EXPECT_EQ(inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_EQ(inverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

TEST(MathSmoothDamp, ConvergesWithoutOvershootAndZeroVelocity) {
    float x = 0.0f, v = 0.0f;
    float previous = x;
    for (int i = 0; i < 300; ++i) {
        // v is updated by each call and must be handed back to the next; it carries the motion
        // between frames.
        x = smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, previous);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // takes roughly smoothTime to cover most of the way
    x = 0.0f, v = 0.0f;
    // 18 steps of 1/60 s make 0.3 s, exactly one smoothTime.
    for (int i = 0; i < 18; ++i)
        x = smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
    EXPECT_GT(x, 5.0f);
    EXPECT_LT(x, 9.5f);
}

TEST(MathSmoothDamp, MaxSpeedAndZeroDelta) {
    float x = 0.0f, v = 0.0f;
    for (int i = 0; i < 10; ++i) {
        float before = x;
        x = smoothDamp(x, 100.0f, v, 0.1f, 0.1f, 5.0f);
        // A top speed of 5 over a step of 0.1 allows at most 0.5 per call, however far the target
        // is.
        EXPECT_LE(x - before, 5.0f * 0.1f + 1e-4f);
    }
    float v2 = 3.0f;
    // With no time passed neither the value nor the velocity may change.
    EXPECT_EQ(smoothDamp(1.0f, 5.0f, v2, 0.2f, 0.0f), 1.0f);
    EXPECT_EQ(v2, 3.0f);
}

TEST(MathSmoothDamp, VectorFollowsTheSameCurveAsScalar) {
    glm::vec3 p(0), vel(0);
    float s = 0.0f, sv = 0.0f;
    // The vector starts at the origin and its target is 10 away, so its length can be held against
    // a scalar going from 0 to 10.
    const glm::vec3 target(6, 0, 8);  // length 10
    for (int i = 0; i < 100; ++i) {
        p = smoothDamp(p, target, vel, 0.5f, 0.02f);
        s = smoothDamp(s, 10.0f, sv, 0.5f, 0.02f);
        EXPECT_NEAR(glm::length(p), s, 1e-3f);
        // The dot product turns negative once p lies beyond the target along the line of travel.
        EXPECT_GE(glm::dot(target - p, target), -1e-3f);  // never past the target
    }
    for (int i = 0; i < 500; ++i)
        p = smoothDamp(p, target, vel, 0.5f, 0.02f);
    expectVec(p, target, 1e-3f);
    expectVec(vel, glm::vec3(0), 1e-2f);
}

// --- curves -------------------------------------------------------------------------------------

TEST(MathCurve, LinearAndClampedOutside) {
    // Goes from value 10 at time 1 to 20 at time 3, a slope of 5, so 1.5 gives 10 + 0.5 * 5 =
    // 12.5. Outside its keys a curve holds the end value, and without keys it gives 0.
    AnimationCurve c = AnimationCurve::linear(1, 10, 3, 20);
    EXPECT_NEAR(c.evaluate(2), 15.0f, 1e-5f);
    EXPECT_NEAR(c.evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_EQ(c.evaluate(0), 10.0f);
    EXPECT_EQ(c.evaluate(99), 20.0f);
    EXPECT_EQ(AnimationCurve::constant(0, 1, 4).evaluate(0.3f), 4.0f);
    EXPECT_EQ(AnimationCurve{}.evaluate(1), 0.0f);
    AnimationCurve one;
    one.addKey({2, 7, 0, 0});
    EXPECT_EQ(one.evaluate(-5), 7.0f);
    EXPECT_EQ(one.evaluate(5), 7.0f);
}

TEST(MathCurve, EaseInOutIsFlatAtTheEndsAndSymmetric) {
    AnimationCurve c = AnimationCurve::easeInOut(0, 0, 2, 1);
    EXPECT_NEAR(c.evaluate(1), 0.5f, 1e-6f);
    EXPECT_NEAR(c.evaluate(0.5f) + c.evaluate(1.5f), 1.0f, 1e-6f);
    EXPECT_LT(c.evaluate(0.01f), 0.001f);  // zero slope at the start
    // Time 0.5 is a quarter of the way, s = 0.25, and s * s * (3 - 2 * s) = 0.0625 * 2.5 =
    // 0.15625.
    EXPECT_NEAR(c.evaluate(0.5f), 0.15625f, 1e-6f);
}

TEST(MathCurve, HermiteHonoursTangentsAndKeyOrder) {
    AnimationCurve c;
    // A key is time, value, incoming tangent, outgoing tangent. addKey keeps the keys in time
    // order whatever the order of the calls.
    c.addKey({1, 1, 0, -2});
    c.addKey({0, 0, 0, 3});  // inserted before
    c.addKey({2, 5, 4, 0});
    ASSERT_EQ(c.keys.size(), 3u);
    EXPECT_EQ(c.keys[0].time, 0.0f);
    const float h = 1e-3f;
    // One-sided slopes over a small h: just after a key its outgoing tangent shows, just before a
    // key its incoming one.
    EXPECT_NEAR((c.evaluate(h) - c.evaluate(0)) / h, 3.0f, 1e-2f);
    EXPECT_NEAR((c.evaluate(1 + h) - c.evaluate(1)) / h, -2.0f, 2e-2f);
    EXPECT_NEAR((c.evaluate(2) - c.evaluate(2 - h)) / h, 4.0f, 2e-2f);
    EXPECT_NEAR(c.evaluate(1), 1.0f, 1e-6f);
    // a stepped segment holds its left value
    AnimationCurve step{{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 2, 0, 0}}};
    // The infinite outgoing tangent is what marks the segment as stepped.
    EXPECT_EQ(step.evaluate(0.9f), 1.0f);
    // keys from data in any order
    AnimationCurve data{{{2, 20, 0, 0}, {0, 0, 0, 0}}};
    // Keys given in braces stay as listed, so they have to be sorted before evaluating.
    data.sortKeys();
    EXPECT_NEAR(data.evaluate(1), 10.0f, 1e-5f);
}

// --- text ---------------------------------------------------------------------------------------

TEST(MathText, FormatFloatTable) {
    // The text shows the value after rounding to float: 16777217 is 2^24 + 1, which a float cannot
    // hold, and prints as 16777216. Minus zero loses its sign, and very large or small values
    // switch to an exponent.
    const std::pair<double, const char*> cases[] = {
        {49.0, "49"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {0.0, "0"},
        {0.1, "0.1"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.33333334"},
        {100000.0, "100000"},
        {1e-5, "0.00001"},
        {123456789.0, "123456792"},
        {1e20, "1e+20"},
        {3.5e-7, "3.5e-07"},
        {16777217.0, "16777216"},
        {0.3, "0.3"},
        {-7.0, "-7"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatFloat(value), text) << value;
    EXPECT_EQ(formatFloat(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(formatFloat(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(formatFloat(std::nan("")), "nan");
}

TEST(MathText, FormatFloatReadsBackExactly) {
    Random rng(11);
    for (int i = 0; i < 5000; ++i) {
        // The integer range leaves out its top, so the powers of ten run from -8 to 8.
        float f = rng.range(-1000.0f, 1000.0f) * std::pow(10.0f, static_cast<float>(rng.range(-8, 9)));
        std::string text = formatFloat(f);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
        // The search starts two characters before the end, so it finds only a trailing ".0". The
        // next check rules out a decimal comma.
        EXPECT_EQ(text.find(".0", text.size() - 2), std::string::npos) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
}

TEST(MathText, FormatInt) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(1234567), "1234567");
    EXPECT_EQ(formatInt(-42), "-42");
    // The smallest value has no positive counterpart, so it cannot be formatted by negating it
    // first.
    EXPECT_EQ(formatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(MathText, ColorParse) {
    EXPECT_EQ(Color::parse("#FF0000"), (Color{1, 0, 0, 1}));
    // Six digits mean full alpha; a further pair sets it, 0x80 giving 128 / 255. Upper and lower
    // case may be mixed.
    EXPECT_EQ(Color::parse("#00ff0080"), (Color{0, 1, 0, 128.0f / 255.0f}));
    EXPECT_EQ(Color::parse("#000000FF"), (Color{0, 0, 0, 1}));
    auto c = Color::parse("#3366Cc");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(c->b, 0xcc / 255.0f);
    // Only # with exactly 6 or 8 hex digits parses. The last entry has the right length but a sign
    // where a digit belongs.
    for (const char* bad :
         {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF0", " #FF0000", "#-F0000"})
        EXPECT_FALSE(Color::parse(bad)) << bad;
}

// --- random -------------------------------------------------------------------------------------

TEST(MathRandom, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float va = a.value();
        EXPECT_EQ(va, b.value());
        differs = differs || va != c.value();
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    }
    EXPECT_TRUE(differs);
    // Seeding again drops the state left by the 100 rounds above and matches a new generator.
    a.seed(5);
    Random fresh(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.range(-5.0f, 5.0f), fresh.range(-5.0f, 5.0f));
    // pinned: the sequence is built from raw 64-bit Mersenne twister output only, so it is the same
    // on every run, build and platform
    Random pinned(42);
    // These numbers also depend on how raw output is mapped to a range, so a change to that
    // mapping shows up here.
    EXPECT_EQ(pinned.range(0, 1000000), 120406);
    EXPECT_EQ(pinned.range(0, 1000000), 494824);
    EXPECT_FLOAT_EQ(pinned.value(), 0.752145231f);
}

// The axes of a random point are drawn in one order on every compiler (the last axis first), so a
// seed gives the same points in a gcc and a clang build.
TEST(MathRandom, PointsDrawTheirAxesInOneOrderOnEveryCompiler) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        Random rng(seed);
        // Replays the raw draws of rng by hand. A rejected point uses up its draws too, so both
        // generators stay in step only if the retry loops match, and the circle check relies on
        // the sphere one leaving them level.
        Random twin(seed);
        auto axis = [&twin] { return twin.value() * 2.0f - 1.0f; };
        glm::vec3 sphere;
        do {
            sphere.z = axis();
            sphere.y = axis();
            sphere.x = axis();
        } while (glm::dot(sphere, sphere) > 1.0f);
        EXPECT_EQ(rng.insideUnitSphere(), sphere);
        glm::vec2 circle;
        do {
            circle.y = axis();
            circle.x = axis();
        } while (glm::dot(circle, circle) > 1.0f);
        EXPECT_EQ(rng.insideUnitCircle(), circle);
    }
}

TEST(MathRandom, IntRangeExcludesTopAndCoversTheRest) {
    Random rng(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        seen.insert(v);
    }
    // The seven values are -3 to 3. An empty or reversed range, checked next, gives its first
    // bound.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(rng.range(5, 5), 5);
    EXPECT_EQ(rng.range(5, 2), 5);
    EXPECT_EQ(rng.range(0, 1), 0);
    // The width of this range is 2^32 - 1, too large for an int, so the span has to be computed in
    // a wider type.
    int wide = rng.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(MathRandom, FloatsStayInsideInclusiveBounds) {
    Random rng(3);
    // Started at the opposite ends so that the draws pull them apart; after 20000 draws both must
    // lie within 0.01 of the true bounds.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = rng.value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = rng.range(-2.0f, 3.0f);
        EXPECT_GE(r, -2.0f);
        EXPECT_LE(r, 3.0f);
        EXPECT_LE(glm::length(rng.insideUnitSphere()), 1.0f);
        EXPECT_LE(glm::length(rng.insideUnitCircle()), 1.0f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(rng.range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace eng
