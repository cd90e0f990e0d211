/*
 * Each enable queues one delayed request by method name; the object is left active afterwards,
 * unlike in ShowAdmob_Int_Loading.
 */
#include "game/services/ads/Show_Admob_InterstitialAd.h"

#include "game/services/ads/AdReach.h"

namespace game {

namespace {
constexpr float kDelaySeconds = 0.95f;
}  // namespace

void Show_Admob_InterstitialAd::onEnable() {
    invoke("onfanel", kDelaySeconds);
}

void Show_Admob_InterstitialAd::onfanel() {
    askInterstitial(*this, "Inter on Object :");
}

}  // namespace game
