/*
 * Carries the remote settings from the service into fields that other code reads. After start
 * publishes the instance, service initialisation, the fetch and its completion follow one another
 * through callbacks. Each callback holds a handle, not a bare pointer, and does nothing if the
 * component is gone by then. A table pairs keys with fields, so the completion handler fills the
 * switches in one loop.
 */
#include "game/services/remote_config/RemoteConfigurationSetting.h"

#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

namespace {

// One switch: its remote key and the member it is written to. The pointer to member names no
// instance; the loop supplies that through this.
struct BoolKey {
    const char* key;
    bool RemoteConfigurationSetting::*field;
};
using R = RemoteConfigurationSetting;
// Key and field may differ: "firstmax" fills IsFirstinterstitialMax. A new switch needs a row
// here, or the fetch leaves it at its default.
constexpr BoolKey kBoolKeys[] = {
    {"AdmobIntertital", &R::AdmobIntertital},
    {"AdmobAppOpen", &R::AdmobAppOpen},
    {"AdBanner", &R::AdBanner},
    {"AdBannerAdaptive", &R::AdBannerAdaptive},
    {"AdBanner2", &R::AdBanner2},
    {"AdMrec", &R::AdMrec},
    {"AdInter", &R::AdInter},
    {"AdAppopen", &R::AdAppopen},
    {"InGameAppOpen", &R::InGameAppOpen},
    {"FirstAppOpen", &R::FirstAppOpen},
    {"IsAppOpenShow", &R::IsAppOpenShow},
    {"firstmax", &R::IsFirstinterstitialMax},
    {"secondmax", &R::IssecoundinterstitialMax},
    {"thirdmax", &R::IsthirdinterstitialMax},
    {"doubleAppOpen", &R::doubleAppOpen},
};

}  // namespace

eng::Handle<RemoteConfigurationSetting> RemoteConfigurationSetting::instance;

void RemoteConfigurationSetting::start() {
    instance = this;
    InitializeGameServices();
}

// Errors of the platform services are swallowed: the fetch is requested all the same.
void RemoteConfigurationSetting::InitializeGameServices() {
    eng::Handle<RemoteConfigurationSetting> self(this);
    world().system<eng::ServicesSystem>().remote().initializeServices([self](const std::string&) {
        if (RemoteConfigurationSetting* r = self.get())
            r->world().guard(r, "start", [r] { r->requestFetch(); });
    });
}

void RemoteConfigurationSetting::requestFetch() {
    if (fetchRequested_) return;
    // Set before subscribing, so a repeated or nested callback still leads to one subscription and
    // one fetch.
    fetchRequested_ = true;
    eng::RemoteConfigService& remote = world().system<eng::ServicesSystem>().remote();
    eng::Handle<RemoteConfigurationSetting> self(this);
    // Subscribed before the fetch is sent, so a completion that comes at once is not missed.
    remote.subscribeFetchCompleted([self](const eng::RemoteConfigService::FetchResponse&) {
        if (RemoteConfigurationSetting* r = self.get())
            r->world().guard(r, "OnRemoteConfigFetched", [r] { r->OnRemoteConfigFetched(); });
    });
    // the user and app attributes are empty records
    remote.fetch({}, {});
}

void RemoteConfigurationSetting::OnRemoteConfigFetched() {
    const eng::RemoteConfigService& remote = world().system<eng::ServicesSystem>().remote();
    // The fallback is false, not the field's present value, so an earlier true does not survive a
    // missing key.
    for (const BoolKey& k : kBoolKeys)
        this->*k.field = remote.getBool(k.key, false);
    moregames = remote.getString("moregames", "");
    privacyplicy = remote.getString("privacyplicy", "");
    fetched_ = true;
    Ads_Manager& ads = require(adsManager, "adsManager");
    // The manager's copy has to be set before InitializeMaxlovin; by now the fields here are
    // filled too, so what it reads through instance is current.
    ads.isAdmobAppOpen = AdmobAppOpen;
    ads.InitializeMaxlovin();
}

}  // namespace game
