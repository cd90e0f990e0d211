#pragma once
// What both ad-service stand-ins share: the policy, the recorded calls and how they name ad units,
// the real-time clock with its due actions, initialisation held or not, and the app's focus handler,
// always called on the main loop (posted from whichever thread the stand-in runs on).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/services/AdsPolicy.h"
#include "engine/services/CallLog.h"
#include "engine/services/DueQueue.h"
#include "engine/services/LoopPoster.h"

namespace eng {

class Redactor;

class AdsSdkBase {
public:
    AdsSdkBase(const AdsSdkBase&) = delete;
    AdsSdkBase& operator=(const AdsSdkBase&) = delete;

    // ---- policy and time
    void setPolicy(const AdsPolicy& policy) { policy_ = policy; }
    const AdsPolicy& policy() const { return policy_; }
    void setMode(AdsMode mode) { policy_.mode = mode; }
    // The app's focus event; called on the main loop when a full-screen ad takes or gives back focus.
    void setFocusHandler(std::function<void(bool hasFocus)> handler) { focusHandler_ = std::move(handler); }
    int64_t now() const { return now_; }

    // Initialisation completes by itself unless held; then completeInitialization().
    void holdInitialization(bool hold) { holdInit_ = hold; }
    bool isInitialized() const { return initialized_; }

    // ---- observation
    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }
    // Labels ad-unit ids (and masks other secrets) in recorded calls.
    void setRedactor(std::shared_ptr<const Redactor> redactor);
    // How a recorded call names a unit: its label, or masked.
    std::string unitLabel(const std::string& adUnitId) const;

protected:
    AdsSdkBase(MainLoop& loop, AdsPolicy policy) : poster_(loop), policy_(std::move(policy)) {}
    ~AdsSdkBase() = default;

    // Moves the clock to nowRealMicros (never back) and runs the actions due by then.
    void runDue(int64_t nowRealMicros);
    void postFocus(bool hasFocus);

    LoopPoster poster_;
    AdsPolicy policy_;
    CallLog calls_;
    std::shared_ptr<const Redactor> redactor_;
    DueQueue due_;
    int64_t now_ = 0;
    bool holdInit_ = false;
    bool initialized_ = false;

private:
    std::function<void(bool)> focusHandler_;
};

}  // namespace eng
