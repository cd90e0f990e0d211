/*
 * Checks the rendering data that components hold and report, without looking at drawn pixels.
 * Materials are named entries in RenderSettings that renderers share until one asks for its own
 * instance; cameras convert between screen points and world rays; particle effects record what was
 * asked of them. The last test loads a skybox, materials, a line and a light from scene data and
 * reads them back through the component and settings calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/all/EngineClasses.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"

using namespace eng;

namespace {

// One frame in microseconds, 10 ms, so 50 frames make half a second.
constexpr int64_t kStep = 10'000;

void expectVec(glm::vec3 a, glm::vec3 b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct Render : ::testing::Test {
    World w;
    RenderSettings& rs = w.system<RenderSettings>();
};

}  // namespace

TEST_F(Render, TheMaterialInstanceIsClonedOnFirstAccessOnly) {
    Material& red = rs.material("Red");
    red.setColor({1, 0, 0, 1});
    auto* a = w.createObject("a")->add<MeshRenderer>();
    auto* b = w.createObject("b")->add<MeshRenderer>();
    a->setSharedMaterial("Red");
    b->setSharedMaterial("Red");

    EXPECT_EQ(a->sharedMaterial(), &red);  // no clone
    EXPECT_FALSE(a->hasMaterialInstance());
    // The first call to material() makes the clone. It copies the color red has at that moment,
    // and from then on changes to red and to mine do not reach each other.
    Material& mine = a->material();
    EXPECT_TRUE(a->hasMaterialInstance());
    EXPECT_EQ(&a->material(), &mine);  // the same instance from then on
    EXPECT_NE(&mine, &red);
    EXPECT_EQ(mine.name, "Red (Instance)");
    EXPECT_EQ(mine.color(), glm::vec4(1, 0, 0, 1));

    mine.setFloat("_Smoothness", 0.5f);
    EXPECT_FALSE(red.hasFloat("_Smoothness"));
    EXPECT_EQ(b->sharedMaterial(), &red);
    EXPECT_FALSE(b->hasMaterialInstance());

    red.setColor({0, 1, 0, 1});  // shared writes reach every renderer still on the shared one
    EXPECT_EQ(b->sharedMaterial()->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mine.color(), glm::vec4(1, 0, 0, 1));

    a->setSharedMaterial("Green");  // a new shared material drops the instance
    EXPECT_FALSE(a->hasMaterialInstance());
    EXPECT_EQ(a->material().name, "Green (Instance)");

    auto* bare = w.createObject("c")->add<MeshRenderer>();
    // A renderer that was given no material reports null as its shared one, yet material() still
    // returns an instance, made from a default.
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    EXPECT_EQ(bare->material().name, "Default (Instance)");
}

TEST_F(Render, MaterialPropertiesReadTheirDefaultsUntilSet) {
    Material m("M");
    EXPECT_EQ(m.getFloat("_Exposure"), 0.0f);
    EXPECT_EQ(m.getColor("_SpecColor"), glm::vec4(0.0f));
    // Scale defaults to 1 where the other values default to 0, so an unset texture keeps its size.
    EXPECT_EQ(m.getTextureScale("_MainTex"), glm::vec2(1.0f));
    const uint64_t r0 = m.revision();
    m.setFloat("_Exposure", 0.85f);
    m.setMainTextureOffset({-0.5f, 0});
    m.setTexture("_MainTex", "lines");
    EXPECT_EQ(m.getFloat("_Exposure"), 0.85f);
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(-0.5f, 0));
    EXPECT_EQ(m.getTexture("_MainTex"), "lines");
    // Each of the three setters adds one to the revision, and the getters called in between add
    // nothing.
    EXPECT_EQ(m.revision(), r0 + 3);
}

TEST_F(Render, TheCentreRayIsTheCameraForward) {
    struct Case {
        int width, height;
        glm::vec3 euler;
        glm::vec3 position;
    };
    // The sizes are even, so halving them as whole numbers below gives the exact centre. The
    // portrait case would expose a field of view measured across the width instead of the height.
    const Case cases[] = {
        {1920, 1080, {0, 0, 0}, {0, 0, 0}},
        {800, 600, {20, 90, 0}, {1, 2, 3}},
        {1080, 2340, {-35, 200, 10}, {-5, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        World world;
        world.platform().setScreenSize(c.width, c.height);
        auto* cam = world.createObject("cam")->add<Camera>();
        cam->transform().setPosition(c.position);
        cam->transform().setEulerAngles(c.euler);
        const Ray r =
            cam->screenPointToRay(static_cast<float>(c.width / 2), static_cast<float>(c.height / 2));
        expectVec(r.direction, cam->transform().forward());
        expectVec(r.origin, c.position + cam->transform().forward() * cam->nearClipPlane);
        // the top edge is half the field of view above the forward
        const Ray top = cam->screenPointToRay(c.width / 2.0f, static_cast<float>(c.height));
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, r.direction))), cam->fieldOfView / 2,
                    1e-3f);
        // The angle alone would be the same for the bottom edge; the sign shows that screen y
        // grows upward. The camera's own up is used because one case is rolled by 10 degrees.
        EXPECT_GT(glm::dot(top.direction, cam->transform().up()), 0.0f);
        // and a world point maps back to the pixel its ray came from
        const Ray any = cam->screenPointToRay(100.0f, 50.0f);
        // The distance of 40 is arbitrary, since points along one ray share a pixel.
        const glm::vec3 px = cam->worldToScreenPoint(any.point(40.0f));
        EXPECT_NEAR(px.x, 100.0f, 1e-2f);
        EXPECT_NEAR(px.y, 50.0f, 1e-2f);
    }
}

TEST_F(Render, TheMainCameraIsTheEnabledOneOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::main(w), nullptr);
    Object* off = w.createObject("Off");
    off->tag = "MainCamera";
    off->add<Camera>()->setEnabled(false);
    Object* hidden = w.createObject("Hidden");
    hidden->tag = "MainCamera";
    hidden->add<Camera>();
    hidden->setActive(false);
    Object* untagged = w.createObject("Other");
    untagged->add<Camera>();
    // Three near misses exist by now: a disabled component, an inactive object and a missing tag.
    // Each fails just one condition, so none may be returned.
    EXPECT_EQ(Camera::main(w), nullptr);
    Object* main = w.createObject("Main");
    main->tag = "MainCamera";
    auto* cam = main->add<Camera>();
    EXPECT_EQ(Camera::main(w), cam);
}

TEST_F(Render, ParticlesPlayWhenShownAndCountEmissions) {
    Object* o = w.createObject("Shells");
    // Made inactive before the effect is added, so that the activation below is what starts it.
    o->setActive(false);
    auto* p = o->add<ParticleEffect>();
    p->loop = false;
    p->duration = 0.5f;
    EXPECT_FALSE(p->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(p->isPlaying());
    p->emit(1);
    p->emit(3);
    EXPECT_EQ(p->emitted(), 4);
    for (int i = 0; i < 50; ++i)
        w.frame(kStep);
    EXPECT_FALSE(p->isPlaying());  // its duration ran out
    p->play();
    o->setActive(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->playCount(), 2);
    // Five events: the start on activation, two emits, the replay and the stop on deactivation.
    // Running out its duration adds none.
    ASSERT_EQ(p->events().size(), 5u);
    EXPECT_EQ(p->events()[1].op, ParticleOp::Emit);
    EXPECT_EQ(p->events()[4].op, ParticleOp::Stop);
}

TEST_F(Render, SceneDataDeclaresMaterialsTheSkyboxAndRenderers) {
    // The scene data names its classes as text, so they have to be registered before loadFile.
    registerPresentationClasses(w.registry());
    const std::string path = std::string(NT_BINARY_DIR) + "/render_scene.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(path) << R"({ "objects": [
        { "name": "Line", "components": [ { "class": "LineRenderer", "material": "Flow",
            "positions": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "startWidth": 0.2, "endWidth": 0.1 } ] },
        { "name": "Sky", "components": [ { "class": "MaterialLibrary", "skybox": "Storm", "materials": [
            { "name": "Storm", "floats": [ { "name": "_Exposure", "value": 0.5 } ] },
            { "name": "Flow", "color": "#FF000080",
              "textures": [ { "name": "_MainTex", "texture": "arrows", "offset": [0.25, 0] } ] } ] } ] },
        { "name": "Sun", "components": [ { "class": "Light", "type": "Directional", "intensity": 2 } ] } ] })";
    std::string err;
    ASSERT_NE(w.scenes().loadFile(path, 4, "render", &err), nullptr) << err;
    ASSERT_NE(rs.skybox(), nullptr);
    EXPECT_EQ(rs.skybox()->getFloat("_Exposure"), 0.5f);
    // "_Rotation" is absent from the data and reads 0, so one step makes it 1.
    rs.skybox()->setFloat("_Rotation", rs.skybox()->getFloat("_Rotation") + 1.0f);
    EXPECT_EQ(rs.material("Storm").getFloat("_Rotation"), 1.0f);  // one shared skybox material

    auto* line = w.find("/Line")->get<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 3);
    expectVec(line->getPosition(2), {1, 1, 0});
    // An index past the last position gives zero rather than failing.
    expectVec(line->getPosition(7), {0, 0, 0});
    // declared after the renderer in the file: resolved by name when used
    EXPECT_EQ(line->material().mainTextureOffset(), glm::vec2(0.25f, 0));
    // The last pair of digits in "#FF000080" is the alpha: hex 80 is 128.
    EXPECT_NEAR(line->material().color().a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(w.find("/Sun")->get<Light>()->type, LightType::Directional);
}
