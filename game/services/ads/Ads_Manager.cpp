#include "game/services/ads/Ads_Manager.h"

namespace game {

eng::Handle<Ads_Manager> Ads_Manager::instance;

void Ads_Manager::ShowInterstitial() {}

}  // namespace game
