/*
 * Converts ad modes to and from their text names; matching is exact and case-sensitive, so "Auto"
 * yields nullopt and the caller decides how to react.
 */
#include "engine/services/AdsPolicy.h"

namespace eng {

std::optional<AdsMode> parseAdsMode(std::string_view text) {
    if (text == "auto") return AdsMode::Auto;
    if (text == "off") return AdsMode::Off;
    if (text == "script") return AdsMode::Script;
    return std::nullopt;
}

const char* adsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Auto:
            return "auto";
        case AdsMode::Off:
            return "off";
        case AdsMode::Script:
            return "script";
    }
    return "?";
}

}  // namespace eng
