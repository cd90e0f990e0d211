#pragma once
// A security camera's detection zone: the player walking in turns on the red light and the alarm
// and counts down on a label, one a second; at zero the police are called (the siren and the
// police object show) and the light goes off a little later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Collider;
class Object;
class Text;
}  // namespace eng

namespace game {

class CameraDetection : public eng::Component {
public:
    eng::Handle<eng::Object> redLight;
    float countdownTime = kCountdownSeconds;  // set back whenever the component is enabled
    eng::Handle<eng::Object> policeMan;       // hidden at start
    eng::Handle<eng::Text> timerText;         // optional
    eng::Handle<eng::Object> arlsound;
    eng::Handle<eng::Object> policeSiran;

    static constexpr float kCountdownSeconds = 50.0f;
    static constexpr float kPoliceDelay = 1.0f;
    static constexpr float kLightOffDelay = 2.0f;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void UpdateTimerText();
    eng::Routine CountdownTimer();
    void CallPolice();
    void policemanOn();
    void offsiren();
};

}  // namespace game
