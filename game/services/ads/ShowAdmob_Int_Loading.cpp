/*
 * Each enable queues one delayed call, which asks for the interstitial first and switches the
 * object off last.
 */
#include "game/services/ads/ShowAdmob_Int_Loading.h"

#include "game/services/ads/AdReach.h"

namespace game {

namespace {
constexpr float kDelaySeconds = 3.0f;
}  // namespace

void ShowAdmob_Int_Loading::onEnable() {
    invoke("LoadAd", kDelaySeconds);
}

void ShowAdmob_Int_Loading::LoadAd() {
    askInterstitial(*this, "Inter on Object :");
    object().setActive(false);
}

}  // namespace game
