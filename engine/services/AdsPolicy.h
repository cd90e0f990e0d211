#pragma once
// How the ad stand-ins behave by themselves. Auto: loads fill after a delay and a full-screen show
// takes focus away, runs for a while of real time, pays (reward, revenue), closes and gives focus
// back. Off: nothing ever fills. Script: nothing happens until a test or a play-script step drives it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class AdsMode { Auto, Off, Script };

// In Auto, which comes first when a full-screen ad ends: its close event or the app's focus return.
enum class FocusOrder { CloseThenFocus, FocusThenClose };

struct AdsPolicy {
    AdsMode mode = AdsMode::Script;
    int64_t fillDelayMicros = 1'000'000;      // real time from a load request to its fill
    int64_t showMicros = 5'000'000;           // real time a full-screen ad stays on screen
    double revenue = 0.0025;                  // per impression, in USD
    std::string networkName = "AutoNetwork";  // the serving network of auto-filled ads
    FocusOrder focusOrder = FocusOrder::CloseThenFocus;
};

// "auto", "off", "script" (the executable's --ads values).
std::optional<AdsMode> parseAdsMode(std::string_view text);
const char* adsModeName(AdsMode mode);

}  // namespace eng
