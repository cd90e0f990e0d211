/*
 * Drives a car through simulated seconds and checks parking, speed, steering and its sounds. The
 * controller's enabled flag decides whether the body is kinematic, so each driving test enables
 * the car before it gives input. Input stays set until changed, and movement appears only as
 * seconds() runs frames.
 */
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// A car facing +Z on a frictionless plane (no gravity), parked until enabled; an engine sound on a
// child object.
struct CarScene : uitest::UiScene {
    Rigidbody* rb = nullptr;
    CarController* car = nullptr;
    AudioSource* engine = nullptr;

    CarScene() {
        Object* o = w.createObject("Car");
        rb = o->add<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(1200);
        car = o->add<CarController>();
        engine = w.createObject("EngineSound", o)->add<AudioSource>();
        // Disabling the controller makes the body kinematic, so each test starts with a parked
        // car.
        car->setEnabled(false);
    }
    void seconds(double s) {
        // Frames of 20,000 microseconds make 50 to the second; rounding keeps a product just below
        // a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(std::lround(s * 50)); ++i)
            w.frame(20'000);
    }
    glm::vec3 pos() const { return car->transform().position(); }
};

}  // namespace

TEST(VehicleKit, AParkedCarIsKinematicAndDoesNotMove) {
    CarScene s;
    EXPECT_TRUE(s.rb->isKinematic());
    // The throttle is open, but a parked car must ignore it.
    s.car->setThrottle(1);
    s.seconds(1);
    EXPECT_NEAR(glm::length(s.pos()), 0.0f, 1e-4);
    s.car->setEnabled(true);
    EXPECT_FALSE(s.rb->isKinematic());
    s.car->setEnabled(false);
    EXPECT_TRUE(s.rb->isKinematic());
}

TEST(VehicleKit, ADrivableCarMovesForwardUnderThrottleUpToItsTopSpeed) {
    CarScene s;
    s.car->setEnabled(true);
    s.car->setThrottle(1);
    s.seconds(1);
    // From rest, one second of full throttle gives a speed of about acceleration times one; the
    // tolerance leaves room for the frame steps.
    EXPECT_NEAR(s.car->forwardSpeed(), s.car->acceleration, 0.5f);
    EXPECT_GT(s.pos().z, 2.0f);
    EXPECT_NEAR(s.pos().x, 0.0f, 1e-3);
    s.seconds(5);
    EXPECT_NEAR(s.car->forwardSpeed(), s.car->maxSpeed, 1e-3);
    // the brake brings it to rest
    s.car->setThrottle(0);
    // With the throttle released, the brake must stop at zero and not push the car backwards.
    s.car->setBrake(1);
    s.seconds(2);
    EXPECT_NEAR(s.car->forwardSpeed(), 0.0f, 1e-3);
}

TEST(VehicleKit, SteeringTurnsOnlyAMovingCarAndTheJoystickDrivesIt) {
    CarScene s;
    s.car->setEnabled(true);
    s.car->setSteering(1);
    s.seconds(0.5);
    EXPECT_NEAR(s.car->transform().eulerAngles().y, 0.0f, 1e-3);  // at rest: no turn
    // Steering goes back to zero so that the turn below comes from the joystick alone.
    s.car->setSteering(0);
    s.w.system<TouchInput>().setJoystickFor({1.0f, 1.0f}, 1.0f);  // right and forward
    s.seconds(1);
    float yaw = s.car->transform().eulerAngles().y;
    EXPECT_GT(yaw, 5.0f);  // a positive yaw turns +Z toward +X
    EXPECT_LT(yaw, 90.0f);
    EXPECT_GT(s.pos().x, 0.0f);
}

TEST(VehicleKit, TheCarsSoundsMuteAndUnmute) {
    CarScene s;
    // The one source sits on a child object, so the car has to look below itself.
    ASSERT_EQ(s.car->audioSources().size(), 1u);
    s.engine->object().setActive(false);  // found while inactive, too
    s.car->muteSounds();
    EXPECT_TRUE(s.engine->mute);
    s.car->unmuteSounds();
    EXPECT_FALSE(s.engine->mute);
}
