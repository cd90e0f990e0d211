/*
 * Steps the ambience props through simulated frames and checks what they write to materials,
 * transforms and the audio system's play list. Tests build their objects with the Ambience
 * helpers, run frames, then compare state; the clock moves only by the frames a test runs. Many
 * expected numbers are component defaults seen from outside, so a changed default speed, period or
 * radius needs new numbers here. Tests that read the sky call sky() first, since it selects the
 * skybox whose material the components then change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/world/props/AutoRotateCamera.h"
#include "game/world/props/BillboardCanvas.h"
#include "game/world/props/BillboardUI.h"
#include "game/world/props/LineRendererAnimation.h"
#include "game/world/props/ShinyEffect.h"
#include "game/world/props/SkyboxRotator.h"
#include "game/world/props/thander_effect.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class Ambience : public test::WorldFixture {
protected:
    // The reference is to the material under the skybox's own name, so a test sees what a
    // component writes to the current sky.
    eng::Material& sky() {
        eng::RenderSettings& r = w.system<eng::RenderSettings>();
        r.setSkybox("night");
        return r.material("night");
    }
    // Frames of 10 ms, on which every wait of the lightning ends exactly.
    void ms(int n) {
        // Integer division drops any remainder: 2000 runs 200 frames, 15 runs one and 0 runs none,
        // so callers keep to multiples of 10.
        for (int i = 0; i < n / 10; ++i)
            w.frame(10'000);
    }
    // The list is a history, so this is the total since the world began, not what is sounding now.
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : w.system<eng::AudioSystem>().plays())
            n += p.clip == clip;
        return n;
    }
    // The lightning with its thunder source, started by the next frame.
    void lightning() {
        eng::Object* o = object("Lightning");
        auto* thunder = o->add<eng::AudioSource>();
        // A source that played on awake would add a thunder that the cycle did not ask for.
        thunder->playOnAwake = false;
        thunder->clip = "thunder";
        o->add<game::thander_effect>()->thandersounds = thunder;
    }
    // The billboard tests never hand this camera to the component, which has to find it in the
    // world.
    eng::Object* mainCamera(glm::vec3 at) {
        eng::Object* c = object("MainCamera");
        c->tag = "MainCamera";
        c->transform().setPosition(at);
        c->add<eng::Camera>();
        return c;
    }
};

TEST_F(Ambience, TheLightningFlashesItsTenStepsAndThundersOnceACycle) {
    eng::Material& night = sky();
    lightning();
    ms(10);  // starts in this frame: the cycle's 0 s
    struct Mark {
        int ms;  // into the cycle
        float exposure;
        int thunders;
    };
    // Where the moment matters, two marks stand on either side of it: thunder is absent at 1290 ms
    // and present at 1300. A cycle lasts 8.4 s, so 8400 ms shows the first flash again and the
    // second thunder falls at 8400 + 1300 = 9700 ms.
    const Mark marks[] = {{0, 0.85f, 0},   {40, 0.85f, 0},   {50, 0.5f, 0},    {150, 0.85f, 0},
                          {300, 0.5f, 0},  {1290, 0.5f, 0},  {1300, 0.5f, 1},  {3050, 0.85f, 1},
                          {3250, 0.5f, 1}, {3450, 0.85f, 1}, {3650, 0.5f, 1},  {3950, 0.85f, 1},
                          {4400, 0.5f, 1}, {8390, 0.5f, 1},  {8400, 0.85f, 1}, {9690, 0.5f, 1},
                          {9700, 0.5f, 2}};
    int at = 0;
    for (const Mark& m : marks) {
        // Marks count from the start of the cycle, so only the gap since the last one is run. The
        // table must stay in ascending order: a negative gap runs no frames, and that mark would
        // be read too late.
        ms(m.ms - at);
        at = m.ms;
        EXPECT_FLOAT_EQ(night.getFloat("_Exposure"), m.exposure) << m.ms << " ms";
        EXPECT_EQ(plays("thunder"), m.thunders) << m.ms << " ms";
    }
}

// Stops the clock 2.0 s into the cycle, in the dark wait between the marks at 300 and 3050 ms. The
// paused frames add up to 10 s, longer than a whole cycle, so a wait counted in unscaled time
// would show as a second thunder. Afterwards 1040 ms lead to 3.04 s, still dark, and one more
// frame to the flash.
TEST_F(Ambience, APausedLightningGoesOnWhereItStopped) {
    eng::Material& night = sky();
    lightning();
    ms(10);
    ms(2000);
    w.setTimeScale(0);
    ms(10000);
    EXPECT_FLOAT_EQ(night.getFloat("_Exposure"), 0.5f);
    EXPECT_EQ(plays("thunder"), 1);
    w.setTimeScale(1);
    ms(1040);
    EXPECT_FLOAT_EQ(night.getFloat("_Exposure"), 0.5f);
    ms(10);  // 3.05 s into the cycle
    EXPECT_FLOAT_EQ(night.getFloat("_Exposure"), 0.85f);
}

TEST_F(Ambience, TheSkyTurnsSixtyDegreesAMinuteWithoutWrapping) {
    eng::Material& night = sky();
    // Starting at 350 makes the minute's turn cross 360 and end near 410, which a wrapped angle
    // could not show.
    night.setFloat("_Rotation", 350);
    object("Sky")->add<game::SkyboxRotator>();
    frames(1);  // the first frame turns too
    const float from = night.getFloat("_Rotation");
    seconds(60);
    // a float sum of 1800 steps near 400
    EXPECT_NEAR(night.getFloat("_Rotation") - from, 60.0f, 0.02f);
    EXPECT_GT(night.getFloat("_Rotation"), 360.0f);
}

TEST_F(Ambience, TheShinePulsesOverFourSecondsOnItsOwnMaterial) {
    struct Case {
        float time, smoothness;
    };
    // The value peaks at 2 s and is back to 0 at 4 s. The 6 s case lies 2 s into the second period
    // and must repeat the peak.
    for (const Case c : {Case{0, 0}, Case{1, 0.5f}, Case{2, 1}, Case{3, 0.5f}, Case{4, 0}, Case{6, 1}})
        EXPECT_NEAR(game::ShinyEffect::shininessAt(c.time), c.smoothness, 1e-5f) << c.time << " s";

    eng::Object* a = object("A");
    auto* ra = a->add<eng::MeshRenderer>();
    ra->materialName = "shine";
    a->add<game::ShinyEffect>()->shinyColor = {1, 0.5f, 0, 1};
    eng::Object* b = object("B");
    b->add<eng::MeshRenderer>()->materialName = "shine";
    seconds(1);
    EXPECT_NEAR(ra->material().getFloat("_Smoothness"), 0.5f, 0.02f);
    EXPECT_EQ(ra->material().getColor("_SpecColor"), glm::vec4(1, 0.5f, 0, 1));
    // The shared material must not gain the property, or B, which uses the same name, would shine
    // too.
    EXPECT_FALSE(w.system<eng::RenderSettings>().material("shine").hasFloat("_Smoothness"));
}

TEST_F(Ambience, TheRouteLineScrollsItsOwnTextureFromWhereItWas) {
    // A start other than zero shows that scrolling adds to the offset instead of replacing it.
    w.system<eng::RenderSettings>().material("route").setMainTextureOffset({0.25f, 0.5f});
    eng::Object* o = object("Line");
    auto* line = o->add<eng::LineRenderer>();
    line->materialName = "route";
    o->add<game::LineRendererAnimation>();
    ms(10);
    ms(2000);
    const glm::vec2 offset = line->material().mainTextureOffset();
    // The first 10 ms frame scrolls as well, hence 2.01 s: 0.25 - 0.5 * 2.01 = -0.755, negative
    // and not wrapped.
    EXPECT_NEAR(offset.x, 0.25f - 0.5f * 2.01f, 1e-4f);
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
    EXPECT_EQ(w.system<eng::RenderSettings>().material("route").mainTextureOffset(), glm::vec2(0.25f, 0.5f));
}

TEST_F(Ambience, ACanvasBillboardTurnsAboutTheVerticalToFaceTheCamera) {
    eng::Object* cam = mainCamera({10, 0, 0});
    eng::Object* panel = object("Panel");
    panel->add<game::BillboardCanvas>();
    // A panel looking straight at the camera would tilt with these heights. Yaw 90 points along
    // +x, where the camera stands, and the pitch has to stay 0.
    for (float height : {0.0f, 5.0f, -3.0f, 40.0f}) {
        cam->transform().setPosition({10, height, 0});
        frames(1);
        EXPECT_NEAR(panel->transform().eulerAngles().y, 90.0f, 1e-3f) << height;
        EXPECT_NEAR(panel->transform().eulerAngles().x, 0.0f, 1e-3f) << height;
    }
    // right above it there is no way to face: it keeps its turn
    cam->transform().setPosition({0, 5, 0});
    frames(1);
    EXPECT_NEAR(panel->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Ambience, AUiBillboardCopiesTheCameraFacingPitchIncluded) {
    eng::Object* cam = mainCamera({3, 4, 5});
    cam->transform().setEulerAngles({30, 120, 0});
    eng::Object* panel = object("Panel");
    // From this spot, turning towards the camera would give another direction than copying its
    // rotation.
    panel->transform().setPosition({-7, 1, 2});
    panel->add<game::BillboardUI>();
    frames(1);
    EXPECT_LT(glm::distance(panel->transform().forward(), cam->transform().forward()), 1e-4f);
}

TEST_F(Ambience, TheOrbitCameraCreepsRoundItsTargetAtAFrameRateDependentPace) {
    struct Case {
        int64_t frameUs;
        float degreesPerSecond;
    };
    for (const Case c : {Case{33'333, 1.05f}, Case{16'667, 0.54f}}) {
        // A new world for each frame length keeps the angle and the smoothing of one case out of
        // the next.
        eng::World fresh;
        eng::Object* target = fresh.createObject("Target");
        target->transform().setPosition({1, 0, 2});
        eng::Object* cam = fresh.createObject("Orbit");
        auto* orbit = cam->add<game::AutoRotateCamera>();
        orbit->target = target;
        for (int i = 0; i < 30'000'000 / c.frameUs; ++i)  // settle for 30 s
            fresh.frame(c.frameUs);
        const float before = orbit->currentAngle;
        for (int i = 0; i < 10'000'000 / c.frameUs; ++i)
            fresh.frame(c.frameUs);
        // Halving the frame time roughly halves the pace. Frame counts are rounded down, so
        // 10,000,000 / 16,667 gives 599 frames, or 9.98 s, and the tolerance covers the missing
        // part.
        EXPECT_NEAR((orbit->currentAngle - before) / 10.0f, c.degreesPerSecond, 0.02f) << c.frameUs;
        const glm::vec3 p = cam->transform().position();
        // The radius is measured in the ground plane and the height of 2 is checked apart from it.
        EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(1, 2)), 5.0f, 1e-3f);
        EXPECT_NEAR(p.y, 2.0f, 1e-4f);
        EXPECT_LT(glm::distance(cam->transform().forward(), eng::safeNormalize(glm::vec3(1, 0, 2) - p)),
                  1e-4f);
    }
}

TEST_F(Ambience, TheOrbitCameraWithoutATargetOrASmoothingTimeStaysSound) {
    eng::Object* still = object("Still");
    still->transform().setPosition({4, 4, 4});
    still->add<game::AutoRotateCamera>();
    eng::Object* target = object("Target");
    eng::Object* snappy = object("Snappy");
    auto* orbit = snappy->add<game::AutoRotateCamera>();
    orbit->target = target;
    // A smoothing formula may divide by this time, so zero is the value that could turn the angle
    // or its velocity into NaN or infinity.
    orbit->smoothTime = 0;
    seconds(1);
    EXPECT_EQ(still->transform().position(), glm::vec3(4, 4, 4));
    EXPECT_TRUE(std::isfinite(orbit->currentAngle));
    EXPECT_TRUE(std::isfinite(orbit->angleVelocity));
    // The target is at the origin and the orbit runs 2 above it, so the circle's centre is (0, 2,
    // 0).
    EXPECT_NEAR(glm::length(snappy->transform().position() - glm::vec3(0, 2, 0)), 5.0f, 1e-3f);
}

}  // namespace
