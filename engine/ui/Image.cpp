/*
 * Clamps the fill on writing and again on reading, because the registered field can store a raw
 * value.
 */
#include "engine/ui/Image.h"

namespace eng {

namespace {
float clampFill(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also NaN
    return v > 1.0f ? 1.0f : v;
}
}  // namespace

float Image::fillAmount() const {
    return clampFill(fillAmount_);
}

void Image::setFillAmount(float v) {
    fillAmount_ = clampFill(v);
}

}  // namespace eng
