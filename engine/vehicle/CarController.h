#pragma once
// The vehicle kit's car controller: an arcade model driving the Rigidbody on the same object.
//
// The component's enabled flag means drivable. While it is not drivable the body is kinematic (the
// car is parked); enabling it makes the body dynamic again. Each fixed step while drivable:
// - throttle in [-1, 1] pushes along the car's flat forward (acceleration m/s^2 at full throttle)
//   until maxSpeed forward or maxReverseSpeed backward;
// - brake in [0, 1] slows the flat velocity by up to brakeDeceleration m/s^2;
// - the sideways slip is removed by `grip` per second (the car follows its heading);
// - steering in [-1, 1] turns it: yaw rate = steering x turnRate x forward speed (degrees per
//   second, capped at maxTurnRate), so a car at rest does not turn and reversing turns the other way.
// Inputs are set by code or a driver; with useJoystick the touch kit's joystick adds its axes
// (x steers, y throttles). Its audio sources are those on its object and children.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Rigidbody;
class AudioSource;

class CarController : public Component {
public:
    float maxSpeed = 20.0f;
    float maxReverseSpeed = 5.0f;
    float acceleration = 8.0f;
    float brakeDeceleration = 15.0f;
    float turnRate = 6.0f;
    float maxTurnRate = 90.0f;
    float grip = 8.0f;
    bool useJoystick = true;
    std::string joystickName;  // empty: the default joystick

    bool drivable() const { return enabled(); }
    void setThrottle(float v);
    void setSteering(float v);
    void setBrake(float v);
    // The inputs in use: code inputs plus the joystick's axes, clamped.
    float throttle() const;
    float steering() const;
    float brake() const { return brake_; }

    Rigidbody* body() const;
    // Signed speed along the car's flat forward (m/s).
    float forwardSpeed() const;

    // The car's audio sources (its object and children, inactive ones too).
    std::vector<AudioSource*> audioSources() const;
    void setSoundsMuted(bool muted);
    void muteSounds() { setSoundsMuted(true); }
    void unmuteSounds() { setSoundsMuted(false); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void park(bool parked);
    float throttle_ = 0.0f;
    float steering_ = 0.0f;
    float brake_ = 0.0f;
};

}  // namespace eng
