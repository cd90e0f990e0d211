#pragma once
// The holder of the remote switches and links. When it starts it initialises the platform services,
// fetches the remote configuration once, and on completion copies every key into its fields and only
// then starts the ad manager. Others read the fields through `instance`; with no holder they read
// false and empty text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Ads_Manager;

class RemoteConfigurationSetting : public eng::Component {
public:
    static eng::Handle<RemoteConfigurationSetting> instance;

    eng::Handle<Ads_Manager> adsManager;
    bool AdmobIntertital = false;
    bool AdmobAppOpen = false;
    bool AdBanner = false;
    bool AdBannerAdaptive = false;
    bool AdBanner2 = false;
    bool AdMrec = false;
    bool AdInter = false;
    bool AdAppopen = false;
    bool InGameAppOpen = false;
    bool FirstAppOpen = false;
    bool IsAppOpenShow = false;
    bool IsFirstinterstitialMax = false;
    bool IssecoundinterstitialMax = false;
    bool IsthirdinterstitialMax = false;
    bool doubleAppOpen = false;
    std::string moregames;
    std::string privacyplicy;

    void start() override;

    // The fetch's completion; the response is not looked at.
    void OnRemoteConfigFetched();
    bool fetched() const { return fetched_; }

private:
    void InitializeGameServices();
    void requestFetch();
    bool fetched_ = false;
    bool fetchRequested_ = false;
};

}  // namespace game
