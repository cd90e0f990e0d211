#pragma once
// The ad facade over the mediation SDK and the second ad network, reached through its static
// instance; callers test for its presence first. It lives from the first scene to the end of the run
// (a later duplicate destroys itself and does nothing more) and starts the SDKs once, when the remote
// configuration has been fetched (InitializeMaxlovin).
//
// Rewarded payouts: a payout runs at most once per shown ad, on the main loop after the time scale
// is set to 1, and only while the component that asked for it is alive. The mediation SDK key and
// the ad-unit ids come from the settings file (ServiceSecrets) when it names them; the key is never
// logged.
//
// Each mediation banner unit reacts only to its own unit's events. The second network's callbacks
// arrive on its own thread and are handed to the main loop in order; an ad's events act only while
// that ad is still held, and a loaded ad that replaces a held one destroys it first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/MediationSdk.h"
#include "engine/services/SecondAdsSdk.h"

namespace eng {
class Object;
}

namespace game {

class RemoteConfigurationSetting;

class Ads_Manager : public eng::Component {
public:
    using RewardUserDelegate = std::function<void()>;
    using MaxPosition = eng::MediationSdk::Position;

    enum AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
    enum AdType { NoAds = 0, Ads = 1 };
    enum BannerSize { Small = 0, Smart = 1, LeaderBoard = 2, Adaptive = 3 };
    enum BannerPos { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };

    struct AdmobId {
        std::string ADMOB_APP_ID;
        std::string ADMOB_BANNER_AD_ID;
        std::string ADMOB_INTERTITIAL_AD_ID;
        std::string ADMOB_AppOpen_AD_ID;
        std::string ADMOB_AppOpen_AD_ID2;
    };

    static eng::Handle<Ads_Manager> instance;
    static bool OppenApp_Not_Shown;
    static bool firstOpen;
    static bool firstOpen2;
    static AdType adsStatus;
    static AdLoadingStatus smallBannerStatus;
    static AdLoadingStatus iAdStatus;
    static bool isSmallBannerLoaded;
    // A fresh run: the statics as at the first use of the class.
    static void resetStatics();

    eng::Handle<RemoteConfigurationSetting> remoteSetting;
    bool isShowBanner = false;
    bool isDoubleBannerBanner = false;
    std::string MaxSdkKey;  // from the settings file at wake
    std::string LovinBanner;
    std::string LovinBanner2;
    std::string LovinMRec;
    std::string LovinInterstitial;
    std::string LovinRewarded;
    std::string LovinAppOpen;
    // the scene data's field names, kept as they are
    MaxPosition _BannerPosition = MaxPosition::TopCenter;   // NOLINT(bugprone-reserved-identifier)
    MaxPosition _BannerPosition2 = MaxPosition::TopCenter;  // NOLINT(bugprone-reserved-identifier)
    MaxPosition _MRecPosition = MaxPosition::BottomLeft;    // NOLINT(bugprone-reserved-identifier)
    eng::Handle<eng::Object> NoAdLoaded;
    bool isAdmobBanner = false;
    bool isAdmobAppOpen = false;
    BannerPos _AdmobBannerPos = Top;      // NOLINT(bugprone-reserved-identifier): a scene field name
    BannerSize _AdmobBannerSize = Small;  // NOLINT(bugprone-reserved-identifier): a scene field name
    AdmobId ADMOB_ID;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;

    // ---- start-up
    void InitializeMaxlovin();
    bool started() const { return started_; }

    // ---- what the rest of the game calls
    void ShowInterstitial();
    void ShowAdmobInterstitial();
    // `asker` is the component the payout belongs to; nothing is paid once it is gone.
    void ShowRewardedVideo(const eng::Component& asker, RewardUserDelegate payout);

    // ---- mediation banners and medium rectangle
    void LoadSmallBanner();
    void LoadSmallBanner2();
    void LoadMediumBanner();
    void ShowSmallBanner();
    void ShowSmallBanner2();
    void HideSmallBanner();
    void HideSmallBanner2();
    void ResetBannerPos(int position);
    void ResetBanner2Pos(int position);
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(int position);

    // ---- mediation interstitial, rewarded and app-open
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadAppOpen();
    void ShowAppOpen();

    // ---- second network
    void InitializeAdmob();
    void MediationAdapterConsent(const std::string& adapterClassName);
    void LoadAdmobInterstitial();
    void LoadAdmobSmallBanner();
    void LoadAdmobAppOpenAd();
    void LoadAdmobAppOpenAd2();
    void ShowAdmobAppOpenAd();
    void ShowAdmobAppOpenAd2();
    void ShowAdmobSmallBanner(int position);
    void ShowAdmobSmallBanner();
    void HideAdmobSmallBanner();
    void SetBannerPos(int position);
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void DestroyAppOpenAd();
    void DestroyAppOpenAd2();
    bool IsBannerAdAvailable() const { return static_cast<bool>(banner_); }
    bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }
    bool IsInterstitialAdAvailable() { return IsInterstitialAdReady(); }
    bool IsInterstitialAdReady();
    bool IsAppOpenAdAvailable();
    bool IsAppOpenAdAvailable2();
    bool isAdmobInitialized() const { return admobInitialized_; }

    // ---- the focus gate and the notice
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds();
    void EnableNoAdLoaded();
    void DisanleNoAd();

    // The mediation SDK's revenue events of every format.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const eng::MediationSdk::AdInfo& adInfo);

    // Derived at wake from _AdmobBannerSize and _AdmobBannerPos.
    eng::SecondAdsSdk::AdSize bannerSize() const { return bannerSize_; }
    eng::SecondAdsSdk::Position AdmobBannerPos() const { return admobBannerPos_; }

private:
    struct AppOpenUnit {
        const char* name;   // "AppOpen Ad" or "AppOpen Ad2"
        const char* lower;  // "App open ad" or "App open ad2"
        const char* firstLog;
        bool* first;
        std::string AdmobId::*adUnitId;
        eng::SecondAdsSdk::FullScreenAd ad;
        int64_t expiresLocalUs = 0;
    };

    eng::MediationSdk& max();
    eng::SecondAdsSdk& net2();
    bool online() const;
    bool remote(bool RemoteConfigurationSetting::*key) const;
    bool memoryGate() const { return adsStatus == Ads; }
    // Made on the main loop; called from any thread, it runs `fn` on this manager on the main loop,
    // guarded, if the manager is still alive then.
    using HandOff = std::function<void(const char* what, std::function<void(Ads_Manager&)> fn)>;
    HandOff handOff();
    template <class Event, class Fn>
    void listen(Event& event, const char* what, Fn fn);
    // A second-network ad's event, handed to the main loop; `fn` runs only while `ad` is held.
    template <class Ad, class Fn, class... Args>
    void listenNet2(eng::Event<Args...>& event, Ad ad, const char* what, Fn fn);
    bool holds(eng::SecondAdsSdk::BannerView view) const;
    bool holds(eng::SecondAdsSdk::FullScreenAd ad) const;

    // The loaded, failed and clicked handlers of a banner or the MRec; the loaded flag follows them.
    struct ViewHandlers {
        const char* kind;  // "Banner" or "MRec"
        const char* loaded;
        const char* failed;
        const char* clicked;
        std::string Ads_Manager::*unit;  // the handlers act on this unit's events only
        bool Ads_Manager::*flag;
        void (Ads_Manager::*showOnLoad)();  // with isShowBanner; none for the MRec
    };
    void listenView(eng::MediationSdk::AdEvents& events, const ViewHandlers& handlers);
    void listenRevenue(eng::MediationSdk::AdEvents& events);
    void onMediationReady();
    void InitializeSmallBanner();
    void InitializeSmallBanner2();
    void InitializeMediumBanner();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOppen();
    void OnInterstitialDismissedEvent();
    void appOpenAfterInterstitial();
    void OnRewardedAdReceivedRewardEvent();
    void LoadAdmobBannerAd(const std::string& adUnitId);
    bool admobBannerShowable() const;
    void LoadInterAd(const std::string& adUnitId);
    void onAdmobInterstitialLoaded(eng::SecondAdsSdk::FullScreenAd ad,
                                   const std::optional<eng::SecondAdsSdk::AdError>& error);
    void onAdmobInterstitialClosed();
    void showAdmobAppOpen(AppOpenUnit& unit);
    void loadAdmobAppOpen(AppOpenUnit& unit);
    void destroyAppOpen(AppOpenUnit& unit);
    void onAdmobAppOpenLoaded(AppOpenUnit& unit, eng::SecondAdsSdk::FullScreenAd ad,
                              const std::optional<eng::SecondAdsSdk::AdError>& error);
    bool appOpenAvailable(AppOpenUnit& unit);

    bool duplicate_ = false;
    bool started_ = false;
    bool readyDone_ = false;
    bool admobStarted_ = false;
    bool admobInitialized_ = false;
    bool isAdmobBannerInitialized_ = false;
    bool isBannerShowing_ = false;
    bool isBanner2Showing_ = false;
    bool isMRecShowing_ = false;
    int interstitialRetryAttempt_ = 0;
    int rewardedRetryAttempt_ = 0;
    RewardUserDelegate NotifyReward_;
    eng::Handle<eng::Component> rewardAsker_;
    bool rewardPending_ = false;                // the shown rewarded ad has not paid yet
    std::optional<int64_t> TimeForAppOpenAds_;  // UTC; none until the gate first passes
    eng::SecondAdsSdk::AdSize bannerSize_ = eng::SecondAdsSdk::AdSize::Banner;
    eng::SecondAdsSdk::Position admobBannerPos_ = eng::SecondAdsSdk::Position::Top;
    eng::SecondAdsSdk::BannerView banner_;
    eng::SecondAdsSdk::FullScreenAd interstitialAd_;
    AppOpenUnit appOpen1_{"AppOpen Ad",
                          "App open ad",
                          "FirstOpen AppOpen Ad",
                          &firstOpen,
                          &AdmobId::ADMOB_AppOpen_AD_ID,
                          {},
                          0};
    AppOpenUnit appOpen2_{"AppOpen Ad2",
                          "App open ad2",
                          "FirstOpen AppOpen Ad2",
                          &firstOpen2,
                          &AdmobId::ADMOB_AppOpen_AD_ID2,
                          {},
                          0};
};

}  // namespace game
