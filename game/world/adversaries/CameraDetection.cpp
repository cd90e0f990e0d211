/*
 * Runs the alarm as a chain: entering the zone starts a routine that lowers a shared counter, and
 * its end starts two delayed calls. The counter belongs to the component, not to the routine, so
 * enabling the component refills it for a countdown under way too.
 */
#include "game/world/adversaries/CameraDetection.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"

namespace game {

void CameraDetection::awake() {
    countdownTime = kCountdownSeconds;
}

void CameraDetection::onEnable() {
    countdownTime = kCountdownSeconds;
}

void CameraDetection::start() {
    hide(policeMan);
    UpdateTimerText();
}

// Whole values print without decimals: " 49".
void CameraDetection::UpdateTimerText() {
    if (eng::Text* label = timerText.get()) label->setText(" " + eng::formatFloat(countdownTime));
}

void CameraDetection::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kPlayer)) return;
    show(redLight);
    show(arlsound);
    hide(policeSiran);
    startRoutine(CountdownTimer());
}

// Each entry runs one of these on the same counter; each calls the police when it finds it at 0.
eng::Routine CameraDetection::CountdownTimer() {
    while (countdownTime > 0.0f) {
        // The step comes before the wait, so the label drops to 49 on entry and shows 0 after 49
        // seconds; the police are called at 50. Two entries share the counter and lower it by two
        // a second.
        countdownTime -= 1.0f;
        UpdateTimerText();
        world().log().info("Countdown: " + eng::formatFloat(countdownTime));
        co_await eng::seconds(1.0f);
    }
    CallPolice();
}

void CameraDetection::CallPolice() {
    world().log().info("Police called!");
    hide(arlsound);
    invoke("policemanOn", kPoliceDelay);
}

void CameraDetection::policemanOn() {
    show(policeSiran);
    show(policeMan);
    invoke("offsiren", kLightOffDelay);
}

void CameraDetection::offsiren() {
    hide(redLight);
}

}  // namespace game
