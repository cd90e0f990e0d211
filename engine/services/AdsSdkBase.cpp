/*
 * Shares one redactor between unit labels and the call log, advances the clock before running due
 * actions, and defers focus events through the poster.
 */
#include "engine/services/AdsSdkBase.h"

#include <algorithm>

#include "engine/services/Redactor.h"

namespace eng {

void AdsSdkBase::setRedactor(std::shared_ptr<const Redactor> redactor) {
    redactor_ = redactor;
    calls_.setRedactor(std::move(redactor));
}

std::string AdsSdkBase::unitLabel(const std::string& adUnitId) const {
    return redactor_ ? redactor_->labelOrMask(adUnitId) : Redactor::mask(adUnitId);
}

void AdsSdkBase::runDue(int64_t nowRealMicros) {
    // A time earlier than now_ leaves the clock where it was.
    now_ = std::max(now_, nowRealMicros);
    due_.runDue(now_);
}

void AdsSdkBase::postFocus(bool hasFocus) {
    poster_.post([this, hasFocus] {
        if (focusHandler_) focusHandler_(hasFocus);
    });
}

}  // namespace eng
