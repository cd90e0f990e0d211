/*
 * Runs the game's advertising over two SDKs, a mediation SDK and a second network, each with
 * banner, interstitial and app-open ads; rewarded ads come from the mediation side. awake settles
 * which manager survives and fills in the ids, and InitializeMaxlovin then starts both SDKs. A
 * show request passes its gates, shows a ready ad or else starts a load for a later request.
 * Mediation events reach the manager through listen, the second network's through handOff and the
 * main loop. The static OppenApp_Not_Shown links the formats: it keeps an app-open ad from
 * following straight after another ad.
 */
#include "game/services/ads/Ads_Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

namespace game {

namespace {

using Max = eng::MediationSdk;
using Net2 = eng::SecondAdsSdk;
using R = RemoteConfigurationSetting;

// The comparison in awake is strict, so a device reporting exactly 1024 stays below the gate and
// 1025 passes.
constexpr int kMemoryGateMB = 1024;
// Microseconds, like the clock values it is compared with: ten seconds between app-open ads on
// return to the game.
constexpr int64_t kAppOpenGateUs = 10'000'000;
// Four hours in microseconds, 14,400,000,000. That exceeds 32 bits, so the LL on the first factor
// is needed to widen the whole product.
constexpr int64_t kAppOpenLifetimeUs = 4LL * 3600 * 1'000'000;
constexpr float kNoticeSeconds = 1.0f;
constexpr const char* kOwnAdapterMarker = "MobileAds";

// Seconds to wait before the next load, doubling up to a cap. Callers raise the counter first, so
// attempt 1 gives 2 s, attempt 3 gives 8 s, and attempt 6 or later gives 64 s.
float retryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

Net2::AdSize toAdSize(Ads_Manager::BannerSize size) {
    switch (size) {
        case Ads_Manager::Smart:
            return Net2::AdSize::SmartBanner;
        case Ads_Manager::LeaderBoard:
            return Net2::AdSize::Leaderboard;
        case Ads_Manager::Adaptive:
            return Net2::AdSize::AnchoredAdaptive;
        // Small leaves the switch and shares the final return with any value outside the enum.
        // Having no default case lets compilers warn when a new size is added but not handled.
        case Ads_Manager::Small:
            break;
    }
    return Net2::AdSize::Banner;
}

// Maps 0 to 5 through the table and returns false otherwise, leaving `out` untouched. Callers that
// ignore the result rely on this: a bad index keeps the position they already had.
bool toAdmobPosition(int index, Net2::Position& out) {
    static constexpr Net2::Position kPositions[] = {Net2::Position::Top,        Net2::Position::TopLeft,
                                                    Net2::Position::TopRight,   Net2::Position::Bottom,
                                                    Net2::Position::BottomLeft, Net2::Position::BottomRight};
    if (index < 0 || index > 5) return false;
    out = kPositions[index];
    return true;
}

// Accepts 0 to 8 and casts, so it depends on the SDK's enum using the same numbers. On false `out`
// is not written, and callers that pass an uninitialised position must stop there.
bool toMaxPosition(int index, Max::Position& out) {
    if (index < 0 || index > 8) return false;
    out = static_cast<Max::Position>(index);
    return true;
}

std::string paidText(const char* what, const Net2::AdValue& value) {
    return std::string(what) + " (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.valueMicros);
}

}  // namespace

eng::Handle<Ads_Manager> Ads_Manager::instance;
// Set when another ad is shown, clicked or closed. The next return of focus uses it up and skips
// its app-open ad, so the player does not get two in a row.
bool Ads_Manager::OppenApp_Not_Shown = false;
// True until the first mediation app-open ad has loaded. While it is true, a return of focus shows
// no app-open ad.
bool Ads_Manager::firstOpen = true;
bool Ads_Manager::firstOpen2 = true;
Ads_Manager::AdType Ads_Manager::adsStatus = Ads_Manager::NoAds;
Ads_Manager::AdLoadingStatus Ads_Manager::smallBannerStatus = Ads_Manager::NotLoaded;
Ads_Manager::AdLoadingStatus Ads_Manager::iAdStatus = Ads_Manager::NotLoaded;
bool Ads_Manager::isSmallBannerLoaded = false;

// Statics outlive any single manager, so a new run would otherwise inherit the old one's flags and
// statuses. The values must match the initialisers above, and a new static needs a line here.
void Ads_Manager::resetStatics() {
    instance = {};
    OppenApp_Not_Shown = false;
    firstOpen = true;
    firstOpen2 = true;
    adsStatus = NoAds;
    smallBannerStatus = NotLoaded;
    iAdStatus = NotLoaded;
    isSmallBannerLoaded = false;
}

// ---- plumbing

eng::MediationSdk& Ads_Manager::max() {
    return world().system<eng::ServicesSystem>().mediation();
}

eng::SecondAdsSdk& Ads_Manager::net2() {
    return world().system<eng::ServicesSystem>().net2();
}

bool Ads_Manager::online() const {
    return world().platform().online();
}

// Reads a switch through a member pointer, so a misspelt key fails to compile. Without a settings
// component the answer is false, which turns the feature off.
bool Ads_Manager::remote(bool RemoteConfigurationSetting::*key) const {
    const RemoteConfigurationSetting* r = remoteSetting.get();
    return r && r->*key;
}

// Builds a function that SDK worker threads may call. The handle and the loop pointer are taken
// here, up front, so the worker does nothing but post. The handle is resolved later, on the main
// loop, and work for a manager that has gone by then is dropped. `what` is kept as a raw pointer
// and must outlive the call, as a string literal does.
Ads_Manager::HandOff Ads_Manager::handOff() {
    eng::Handle<Ads_Manager> self(this);
    eng::MainLoop* loop = &world().mainLoop();
    return [self, loop](const char* what, std::function<void(Ads_Manager&)> fn) {
        loop->post([self, what, fn = std::move(fn)] {
            if (Ads_Manager* m = self.get()) m->world().guard(m, what, [&] { fn(*m); });
        });
    };
}

// Subscribes for events that may be handled right where they are raised, without the detour
// through the main loop that handOff makes. The handler receives the manager as its first
// argument, so it needs no capture of `this`.
template <class Event, class Fn>
void Ads_Manager::listen(Event& event, const char* what, Fn fn) {
    eng::Handle<Ads_Manager> self(this);
    // owned by the manager: the subscription ends with it
    event.subscribe(
        [self, what, fn](auto&&... args) {
            if (Ads_Manager* m = self.get()) m->world().guard(m, what, [&] { fn(*m, args...); });
        },
        componentHandle());
}

// ---- lifecycle

void Ads_Manager::awake() {
    world().platform().setSleepTimeout(eng::SleepTimeout::neverSleep());
    Ads_Manager* live = instance.get();
    // A second manager, for instance one placed in a scene that is loaded again, removes itself
    // before it touches any shared state. duplicate_ then turns its other callbacks into no-ops.
    // Without it, onDisable on the duplicate would reset the static banner status that belongs to
    // the live manager.
    if (live && live != this) {
        duplicate_ = true;
        world().destroy(&object());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(&object());
    if (world().platform().systemMemoryMB() > kMemoryGateMB) {
        world().log().info("QV >> System Memory is greater than 1024, Showing Ads");
        adsStatus = Ads;
    } else {
        world().log().info("QV >> System Memory is less than or equal to 1024, Not Showing Ads");
        adsStatus = NoAds;
    }
    bannerSize_ = toAdSize(_AdmobBannerSize);
    toAdmobPosition(_AdmobBannerPos, admobBannerPos_);
    const eng::ServiceSecrets& secrets = world().system<eng::ServicesSystem>().secrets();
    // The key is taken from the settings here, so awake must run before InitializeMaxlovin passes
    // it to the SDK.
    MaxSdkKey = secrets.mediationSdkKey();
    struct Unit {
        const char* name;
        std::string* field;
    };
    // Pairs each setting name with the member it fills, so a new ad unit needs one more row and no
    // further code.
    const Unit units[] = {{"banner", &LovinBanner},
                          {"banner2", &LovinBanner2},
                          {"mrec", &LovinMRec},
                          {"interstitial", &LovinInterstitial},
                          {"rewarded", &LovinRewarded},
                          {"appopen", &LovinAppOpen},
                          {"net2-app", &ADMOB_ID.ADMOB_APP_ID},
                          {"net2-banner", &ADMOB_ID.ADMOB_BANNER_AD_ID},
                          {"net2-interstitial", &ADMOB_ID.ADMOB_INTERTITIAL_AD_ID},
                          {"net2-appopen", &ADMOB_ID.ADMOB_AppOpen_AD_ID},
                          {"net2-appopen2", &ADMOB_ID.ADMOB_AppOpen_AD_ID2}};
    // An empty id leaves the scene's value in place; a non-empty one overrides it.
    for (const Unit& u : units)
        if (std::string id = secrets.adUnit(u.name); !id.empty()) *u.field = id;
}

void Ads_Manager::start() {
    if (duplicate_) return;
    OppenApp_Not_Shown = false;
}

void Ads_Manager::onDisable() {
    if (duplicate_) return;
    // Both statuses are reset along with the banner. LoadAdmobSmallBanner refuses while a banner
    // counts as loading or loaded, so stale values would block the next load.
    DestroyBannerAd();
    smallBannerStatus = NotLoaded;
    isSmallBannerLoaded = false;
}

// Decides whether a return to the game shows an app-open ad. The order matters: the skip flag is
// tested before the time gate, because passing that gate restarts its ten seconds. A return
// skipped by the flag therefore does not use up the interval. With isAdmobAppOpen off the
// mediation ad is used; with it on, the second network's first unit, plus its second unit when
// doubleAppOpen is on.
void Ads_Manager::onApplicationFocus(bool focused) {
    if (duplicate_ || !focused) return;
    world().system<eng::AudioSystem>().setPaused(false);
    if (firstOpen) return;
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    if (!isDealayCompleteForAppOpenAds()) return;
    if (!remote(&R::InGameAppOpen)) return;
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    if (remote(&R::doubleAppOpen)) ShowAdmobAppOpenAd2();
}

// Not a plain query: a true answer also records the current time, so asking twice in a row gives
// true and then false. The first call passes because no time is stored yet. If a call passes at 0
// s, one at 8 s is refused and does not move the stored time, one at exactly 10 s is still
// refused, and anything later passes.
bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    const int64_t now = world().wallClock().utcNowUs(world().time().realUs);
    if (TimeForAppOpenAds_ && now - *TimeForAppOpenAds_ <= kAppOpenGateUs) return false;
    setTime1ForAds();
    return true;
}

void Ads_Manager::setTime1ForAds() {
    TimeForAppOpenAds_ = world().wallClock().utcNowUs(world().time().realUs);
}

// ---- the notice

void Ads_Manager::EnableNoAdLoaded() {
    eng::Object& notice = require(NoAdLoaded, "NoAdLoaded");
    // A notice still on screen has a hide pending. Cancelling it gives the new request its full
    // second: with requests at 0 s and 0.6 s the notice goes at 1.6 s, not at 1.0 s.
    if (notice.activeSelf()) {
        cancelInvoke("DisanleNoAd");
        notice.setActive(false);
    }
    notice.setActive(true);
    invoke("DisanleNoAd", kNoticeSeconds);
}

void Ads_Manager::DisanleNoAd() {
    require(NoAdLoaded, "NoAdLoaded").setActive(false);
    // This can also be called directly, ahead of the timer, and the pending call would then cut a
    // later notice short.
    cancelInvoke("DisanleNoAd");
}

// ---- start-up

void Ads_Manager::InitializeMaxlovin() {
    // Runs once per manager. A second pass would subscribe the ready handler again and initialize
    // the SDK twice.
    if (duplicate_ || started_) return;
    started_ = true;
    Max& sdk = max();
    sdk.setHasUserConsent(true);
    world().log().info("Initial Max AppLovin");
    // Subscribed before initialize(), so the ready event cannot come too early to be heard.
    listen(sdk.initialized, "InitializeMaxlovin",
           [](Ads_Manager& m, const Max::SdkConfiguration&) { m.onMediationReady(); });
    sdk.setSdkKey(MaxSdkKey);
    sdk.initialize();
    // The second network starts right away and does not wait for the mediation SDK to report
    // ready.
    InitializeAdmob();
}

void Ads_Manager::onMediationReady() {
    // The ready event may set things up once. Repeating it would subscribe the format handlers
    // again, and each payment would then be reported twice.
    if (readyDone_) return;
    readyDone_ = true;
    world().log().info("InitSuccess");
    // Offline, the full-screen formats still get their handlers; their first loads refuse by
    // themselves, and a later request while online loads them.
    if (!online()) {
        InitializeInterstitialAds();
        InitializeRewardedAds();
        if (!isAdmobAppOpen) InitializeAppOppen();
        return;
    }
    // The two flags choose the source: with isAdmobBanner on, the small banners are left to the
    // second network, and isAdmobAppOpen does the same for app-open ads. The medium rectangle,
    // interstitial and rewarded formats are set up here either way.
    if (!isAdmobBanner) {
        InitializeSmallBanner();
        if (isDoubleBannerBanner) InitializeSmallBanner2();
    }
    if (!isAdmobAppOpen) InitializeAppOppen();
    InitializeMediumBanner();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// ---- revenue

void Ads_Manager::OnAdRevenuePaidEvent(const std::string& adUnitId, const Max::AdInfo& adInfo) {
    // Reports one payment to two receivers, analytics and attribution, under the field names each
    // expects. The amount is passed on unconverted and labelled USD in both.
    const std::string format = adInfo.formatLabel();
    world().system<eng::ServicesSystem>().analytics().logEvent("ad_impression",
                                                               {
                                                                   {"ad_platform", "AppLovin"},
                                                                   {"ad_source", adInfo.networkName},
                                                                   {"ad_unit_name", adUnitId},
                                                                   {"ad_format", format},
                                                                   {"value", adInfo.revenue},
                                                                   {"currency", "USD"},
                                                               });
    eng::Attribution::AdRevenue report;
    report.monetizationNetwork = adInfo.networkName;
    report.mediationNetwork = "AppLovin MAX";
    report.revenue = adInfo.revenue;
    report.currency = "USD";
    report.extra = {{"ad_unit", adUnitId}, {"ad_type", format}};
    world().system<eng::ServicesSystem>().attribution().logAdRevenue(report);
}

// ---- mediation banners and MRec

void Ads_Manager::listenRevenue(Max::AdEvents& events) {
    // Belongs once on each event set, since a second subscription would report the same payment
    // again. The handler does not filter by unit; it passes on the id it receives.
    listen(events.revenuePaid, "OnAdRevenuePaidEvent",
           [](Ads_Manager& m, const std::string& id, const Max::AdInfo& info) {
               m.OnAdRevenuePaidEvent(id, info);
           });
}

// The banner units share one set of SDK events; each handler set acts only on its own unit's.
void Ads_Manager::listenView(Max::AdEvents& events, const ViewHandlers& h) {
    // Wires one view unit described by `h`: its id member, its flag, its log name and an optional
    // show function. The id is compared by value when an event arrives. The struct is captured by
    // copy, so callers can pass a temporary.
    listen(events.loaded, h.loaded, [h](Ads_Manager& m, const std::string& id, const Max::AdInfo&) {
        if (id != m.*h.unit) return;
        m.world().log().info(std::string(h.kind) + " ad loaded");
        // The flag means that an ad has loaded, whatever its name suggests. The show methods
        // refuse while it is false, and a failed load clears it again.
        m.*h.flag = true;
        // The medium rectangle passes no show function, so loading it does not put it on screen.
        // Banners appear by themselves only while isShowBanner is set.
        if (h.showOnLoad && m.isShowBanner) (m.*h.showOnLoad)();
    });
    listen(
        events.loadFailed, h.failed, [h](Ads_Manager& m, const std::string& id, const Max::ErrorInfo& err) {
            if (id != m.*h.unit) return;
            m.world().log().info(std::string(h.kind) + " ad failed to load with error code: " + err.text());
            m.*h.flag = false;
        });
    listen(events.clicked, h.clicked, [h](Ads_Manager& m, const std::string& id, const Max::AdInfo&) {
        if (id != m.*h.unit) return;
        m.world().log().info(std::string(h.kind) + " ad clicked");
        // A click usually takes the player out of the game; the flag stops an app-open ad from
        // greeting the return.
        OppenApp_Not_Shown = true;
    });
}

// The revenue of every banner unit is reported through the handler registered with banner 1.
void Ads_Manager::InitializeSmallBanner() {
    listenView(max().bannerEvents,
               {"Banner", "OnBannerAdLoadedEvent", "OnBannerAdFailedEvent", "OnBannerAdClickedEvent",
                &Ads_Manager::LovinBanner, &Ads_Manager::isBannerShowing_, &Ads_Manager::ShowSmallBanner});
    listenRevenue(max().bannerEvents);
    // Loading comes last, so the handlers are in place before the first result.
    LoadSmallBanner();
}

void Ads_Manager::InitializeSmallBanner2() {
    listenView(max().bannerEvents,
               {"Banner", "OnBannerAdLoadedEvent2", "OnBannerAdFailedEvent2", "OnBannerAdClickedEvent2",
                &Ads_Manager::LovinBanner2, &Ads_Manager::isBanner2Showing_, &Ads_Manager::ShowSmallBanner2});
    LoadSmallBanner2();
}

void Ads_Manager::InitializeMediumBanner() {
    listenView(max().mrecEvents,
               {"MRec", "OnMRecAdLoadedEvent", "OnMRecAdFailedEvent", "OnMRecAdClickedEvent",
                &Ads_Manager::LovinMRec, &Ads_Manager::isMRecShowing_, nullptr});
    listenRevenue(max().mrecEvents);
    LoadMediumBanner();
}

void Ads_Manager::LoadSmallBanner() {
    if (!remote(&R::AdBanner)) return;
    world().log().info("Initialized Banner");
    Max& sdk = max();
    // An adaptive banner is pinned to the top centre and ignores _BannerPosition, which is why
    // ResetBannerPos refuses to move it. The fixed form uses the configured position and a width
    // of 300.
    if (remote(&R::AdBannerAdaptive)) {
        sdk.createBanner(LovinBanner, Max::Position::TopCenter);
        sdk.setBannerExtraParameter(LovinBanner, "adaptive_banner", "true");
        sdk.setBannerBackgroundColor(LovinBanner, {0, 0, 0, 1});
    } else {
        sdk.createBanner(LovinBanner, _BannerPosition);
        sdk.setBannerExtraParameter(LovinBanner, "adaptive_banner", "false");
        sdk.setBannerWidth(LovinBanner, 300);
    }
}

void Ads_Manager::LoadSmallBanner2() {
    if (!remote(&R::AdBanner2)) return;
    world().log().info("Initialized Banner2");
    Max& sdk = max();
    sdk.createBanner(LovinBanner2, _BannerPosition2);
    sdk.setBannerExtraParameter(LovinBanner2, "adaptive_banner", "true");
    sdk.setBannerBackgroundColor(LovinBanner2, {0, 0, 0, 1});
}

void Ads_Manager::LoadMediumBanner() {
    if (!remote(&R::AdMrec)) return;
    world().log().info("Initial MRec AppLovin");
    max().createMRec(LovinMRec, _MRecPosition);
}

void Ads_Manager::ShowSmallBanner() {
    // isBannerShowing_ is the loaded flag set by listenView, so this needs a finished load, not a
    // banner already visible.
    if (!online() || !remote(&R::AdBanner) || !isBannerShowing_) return;
    max().showBanner(LovinBanner);
    world().log().info("Show Banner");
}

void Ads_Manager::ShowSmallBanner2() {
    if (!online() || !isBanner2Showing_ || !remote(&R::AdBanner2)) return;
    max().showBanner(LovinBanner2);
    world().log().info("Show Banner2");
}

void Ads_Manager::HideSmallBanner() {
    max().hideBanner(LovinBanner);
    world().log().info("Hide Banner");
}

void Ads_Manager::HideSmallBanner2() {
    max().hideBanner(LovinBanner2);
    world().log().info("Hide Banner2");
}

void Ads_Manager::ResetBannerPos(int position) {
    Max::Position p;
    // `p` has no value until toMaxPosition returns true, so the early return also guards its use
    // below. Position 7 moves the banner to the bottom centre; 9 or -1 changes nothing.
    if (remote(&R::AdBannerAdaptive) || !toMaxPosition(position, p)) return;
    world().log().info("Show Banner on New Position");
    max().hideBanner(LovinBanner);
    max().updateBannerPosition(LovinBanner, p);
    max().showBanner(LovinBanner);
}

void Ads_Manager::ResetBanner2Pos(int position) {
    Max::Position p;
    if (!online() || !isBanner2Showing_ || !remote(&R::AdBanner2) || !toMaxPosition(position, p)) return;
    max().hideBanner(LovinBanner2);
    max().updateBannerPosition(LovinBanner2, p);
    max().showBanner(LovinBanner2);
    world().log().info("Show Banner2 on New Position");
}

void Ads_Manager::ShowMediumBanner() {
    if (!online() || !remote(&R::AdMrec) || !isMRecShowing_) return;
    world().log().info("Show MRec AppLovin");
    // Showing is a move to the configured position, so it shares the hide, update and show
    // sequence. ResetMediumBannerPos itself checks just the index, so the other gates are tested
    // here.
    ResetMediumBannerPos(static_cast<int>(_MRecPosition));
}

void Ads_Manager::ResetMediumBannerPos(int position) {
    Max::Position p;
    if (!toMaxPosition(position, p)) return;
    max().hideMRec(LovinMRec);
    max().updateMRecPosition(LovinMRec, p);
    max().showMRec(LovinMRec);
    world().log().info("Show MRec on New Position");
}

void Ads_Manager::HideMediumBanner() {
    world().log().info("Hide MRec AppLovin");
    max().hideMRec(LovinMRec);
}

// ---- mediation interstitial

void Ads_Manager::InitializeInterstitialAds() {
    world().log().info("Initial Inters AppLovin");
    // The handlers below form a cycle: a success clears the retry count, a failed load schedules
    // another attempt, and a closed or undisplayable ad is replaced at once. Loading starts after
    // they are subscribed.
    Max::AdEvents& e = max().interstitialEvents;
    listen(e.loaded, "OnInterstitialLoadedEvent", [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
        m.world().log().info("Interstitial loaded");
        m.interstitialRetryAttempt_ = 0;
    });
    listen(e.loadFailed, "OnInterstitialFailedEvent",
           [](Ads_Manager& m, const std::string&, const Max::ErrorInfo& err) {
               ++m.interstitialRetryAttempt_;
               m.world().log().info("Interstitial failed to load with error code: " + err.text());
               // Waits 2 s, 4 s, 8 s and so on up to 64 s. LoadInterstitial checks its gates again
               // when the time comes; if the device is offline by then, the chain ends and a later
               // ShowInterstitial starts it anew.
               m.invoke("LoadInterstitial", retryDelay(m.interstitialRetryAttempt_));
           });
    listen(e.displayFailed, "InterstitialFailedToDisplayEvent",
           [](Ads_Manager& m, const std::string&, const Max::ErrorInfo& err, const Max::AdInfo&) {
               m.world().log().info("Interstitial failed to display with error code: " + err.text());
               // No delay here, because the load itself had worked and it was the display that
               // failed.
               m.LoadInterstitial();
           });
    listen(e.hidden, "OnInterstitialDismissedEvent",
           [](Ads_Manager& m, const std::string&, const Max::AdInfo&) { m.OnInterstitialDismissedEvent(); });
    listenRevenue(e);
    listen(e.clicked, "OnInterstitialAdClickedEvent",
           [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
               m.world().log().info("Interstitial Ad is Clicked");
               OppenApp_Not_Shown = true;
           });
    LoadInterstitial();
}

void Ads_Manager::LoadInterstitial() {
    if (!remote(&R::AdInter) || !online()) return;
    world().log().info("Load Inters AppLovin");
    max().loadInterstitial(LovinInterstitial);
}

void Ads_Manager::ShowInterstitial() {
    if (!online() || !remote(&R::AdInter)) return;
    world().log().info("Inters AppLovin Show Call");
    // Either shows or loads, not both: an ad that arrives after the else branch waits for the next
    // request. The flag is raised before the show, since the full-screen ad can take focus from
    // the game and its return must not bring up an app-open ad.
    if (max().isInterstitialReady(LovinInterstitial)) {
        OppenApp_Not_Shown = true;
        world().log().info("Inters AppLovin Will Display");
        max().showInterstitial(LovinInterstitial);
    } else {
        world().log().info("Inters AppLovin Not Loaded");
        LoadInterstitial();
    }
}

// An interstitial of either network has closed.
void Ads_Manager::appOpenAfterInterstitial() {
    // The two tests are independent. With IsAppOpenShow, AdmobAppOpen and doubleAppOpen on, both
    // units of the second network are asked. With IsAppOpenShow off and the other two on, just the
    // second unit is. With IsAppOpenShow alone, the mediation ad is used.
    if (remote(&R::IsAppOpenShow)) {
        if (remote(&R::AdmobAppOpen))
            ShowAdmobAppOpenAd();
        else
            ShowAppOpen();
    }
    if (remote(&R::doubleAppOpen) && remote(&R::AdmobAppOpen)) ShowAdmobAppOpenAd2();
}

void Ads_Manager::OnInterstitialDismissedEvent() {
    world().log().info("Interstitial dismissed");
    // Time is set running again, whatever scale was in force while the ad was up.
    world().setTimeScale(1);
    LoadInterstitial();
    appOpenAfterInterstitial();
    // The app-open calls above do not raise this flag themselves, so it is raised after them, and
    // the focus return that follows is skipped.
    OppenApp_Not_Shown = true;
}

// ---- mediation rewarded

void Ads_Manager::InitializeRewardedAds() {
    world().log().info("Initial Reward AppLovin");
    // Same cycle as for interstitials, with a retry counter of its own and the payout on top.
    // Dismissal loads the next ad but leaves rewardPending_ alone, so a reward reported after the
    // close is still paid.
    Max::AdEvents& e = max().rewardedEvents;
    listen(e.loaded, "OnRewardedAdLoadedEvent", [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
        m.world().log().info("Rewarded ad loaded");
        m.rewardedRetryAttempt_ = 0;
    });
    listen(e.loadFailed, "OnRewardedAdFailedEvent",
           [](Ads_Manager& m, const std::string&, const Max::ErrorInfo& err) {
               ++m.rewardedRetryAttempt_;
               m.world().log().info("Rewarded ad failed to load with error code: " + err.text());
               m.invoke("LoadRewardedVideo", retryDelay(m.rewardedRetryAttempt_));
           });
    listen(e.displayFailed, "OnRewardedAdFailedToDisplayEvent",
           [](Ads_Manager& m, const std::string&, const Max::ErrorInfo& err, const Max::AdInfo&) {
               m.world().log().info("Rewarded ad failed to display with error code: " + err.text());
               // The ad did not play, so the payout is withdrawn and a stray reward event cannot
               // trigger it.
               m.rewardPending_ = false;
               m.LoadRewardedVideo();
           });
    listen(e.clicked, "OnRewardedAdClickedEvent", [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
        m.world().log().info("Rewarded ad clicked");
        OppenApp_Not_Shown = true;
    });
    listen(e.hidden, "OnRewardedAdDismissedEvent",
           [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
               m.world().log().info("Rewarded ad dismissed");
               OppenApp_Not_Shown = true;
               m.LoadRewardedVideo();
           });
    listen(e.rewardReceived, "OnRewardedAdReceivedRewardEvent",
           [](Ads_Manager& m, const std::string&, const Max::Reward&, const Max::AdInfo&) {
               m.OnRewardedAdReceivedRewardEvent();
           });
    listenRevenue(e);
    LoadRewardedVideo();
}

void Ads_Manager::LoadRewardedVideo() {
    // Connectivity is the sole gate for rewarded ads here; no remote switch is consulted.
    if (!online()) return;
    world().log().info("Load Reward AppLovin");
    max().loadRewardedAd(LovinRewarded);
}

// Shows a rewarded ad for `asker` and keeps `payout` until the reward arrives. Offline or with no
// ad ready, the player sees the notice, the payout is discarded without being called, and in the
// second case a load begins. A later show replaces a payout that was not collected.
void Ads_Manager::ShowRewardedVideo(const eng::Component& asker, RewardUserDelegate payout) {
    if (!online()) {
        EnableNoAdLoaded();
        return;
    }
    world().log().info("Reward AppLovin Show Call");
    if (max().isRewardedAdReady(LovinRewarded)) {
        OppenApp_Not_Shown = true;
        world().log().info("Reward AppLovin Will Display");
        // Payout, asker and pending flag are stored before the show, so they are ready whenever
        // the reward event arrives.
        NotifyReward_ = std::move(payout);
        rewardAsker_ = asker.componentHandle();
        rewardPending_ = true;
        max().showRewardedAd(LovinRewarded);
    } else {
        world().log().info("Reward AppLovin Not Loaded");
        EnableNoAdLoaded();
        LoadRewardedVideo();
    }
}

void Ads_Manager::OnRewardedAdReceivedRewardEvent() {
    world().log().info("Rewarded ad received reward");
    world().setTimeScale(1);
    // Pays at most once per show. The flag is cleared and the payout moved out before it runs, so
    // a repeated event finds nothing to pay, and a payout that itself asks for another rewarded ad
    // does not have its new request wiped. The member is set to nullptr because a moved-from
    // std::function has no specified content.
    if (!rewardPending_) return;
    rewardPending_ = false;
    RewardUserDelegate payout = std::move(NotifyReward_);
    NotifyReward_ = nullptr;
    // The asker may have been destroyed while the ad was up; its payout is then skipped, as it
    // could refer to an object that no longer exists.
    if (payout && rewardAsker_.get()) payout();
}

// ---- mediation app-open

void Ads_Manager::InitializeAppOppen() {
    world().log().info("Initial AppOpen AppLovin");
    Max::AdEvents& e = max().appOpenEvents;
    listen(e.hidden, "OnAppOpenDismissedEvent",
           [](Ads_Manager& m, const std::string&, const Max::AdInfo&) { m.LoadAppOpen(); });
    listen(e.clicked, "OnAppOpenClickedEvent", [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
        m.world().log().info("AppOpen AD is Clicked");
    });
    listenRevenue(e);
    // Acts on the first load alone. Clearing firstOpen also opens the way for ads on focus return,
    // and it happens even when FirstAppOpen is off. Later loads simply stay in stock.
    listen(e.loaded, "OnAppOpenLoadedEvent", [](Ads_Manager& m, const std::string&, const Max::AdInfo&) {
        if (!firstOpen) return;
        firstOpen = false;
        m.world().log().info("FirstOpen AppOpen Ad");
        if (m.remote(&R::FirstAppOpen)) m.ShowAppOpen();
    });
    LoadAppOpen();
}

void Ads_Manager::LoadAppOpen() {
    if (!remote(&R::AdAppopen) || !online()) return;
    world().log().info("Load AppOpen AppLovin");
    max().loadAppOpenAd(LovinAppOpen);
}

void Ads_Manager::ShowAppOpen() {
    if (!online() || !remote(&R::AdAppopen)) return;
    world().log().info("AppOpen AppLovin Show Call");
    // With nothing ready this call shows nothing. Once firstOpen is false, the loaded ad waits for
    // the next request.
    if (!max().isAppOpenAdReady(LovinAppOpen)) {
        LoadAppOpen();
        return;
    }
    world().log().info("Ready To Show AppOpen AppLovin");
    max().showAppOpenAd(LovinAppOpen);
}

// ---- second network
// Its callbacks run on the SDK's worker; each is handed to the main loop (handOff) and runs there in
// the order received. An ad's events act only while the manager still holds that ad.

bool Ads_Manager::holds(Net2::BannerView view) const {
    // The view must be non-empty as well as equal: otherwise an empty view would match while no
    // banner is held.
    return view && view == banner_;
}

// Full-screen ads share one handle type, so one test covers the interstitial and both app-open
// units. listenNet2 picks between the two overloads by the type of ad it is given.
bool Ads_Manager::holds(Net2::FullScreenAd ad) const {
    return ad && (ad == interstitialAd_ || ad == appOpen1_.ad || ad == appOpen2_.ad);
}

// Whether the ad is still held is tested when the posted work runs, not when the event is raised,
// so an event queued just before the ad was destroyed has no effect. The arguments are copied into
// the closure because references from the SDK's thread may be gone by then.
template <class Ad, class Fn, class... Args>
void Ads_Manager::listenNet2(eng::Event<Args...>& event, Ad ad, const char* what, Fn fn) {
    event.subscribe([post = handOff(), ad, what, fn](Args... args) {
        post(what, [ad, fn, ... copies = args](Ads_Manager& m) {
            if (m.holds(ad)) fn(m, copies...);
        });
    });
}

void Ads_Manager::InitializeAdmob() {
    if (admobStarted_) return;
    admobStarted_ = true;
    net2().initialize([post = handOff()](const Net2::InitializationStatus& status) {
        // The status is captured by value, since the callback's reference need not last until the
        // main loop gets to it.
        post("InitializeAdmob", [status](Ads_Manager& m) {
            m.world().log().info("QV >> Admob:Initialized");
            for (const auto& [name, adapter] : status.adapters) {
                // An adapter that is not ready is logged and skipped, and the others still go on
                // to MediationAdapterConsent.
                if (adapter.state != Net2::AdapterState::Ready) {
                    m.world().log().info("QV >> Adapter: " + adapter.description + " not ready.Name=" + name);
                    continue;
                }
                m.world().log().info("QV >> Adapter: " + name + " is initialized.");
                m.MediationAdapterConsent(name);
            }
        });
    });
}

// Acts once per run, for the network's own adapter only.
void Ads_Manager::MediationAdapterConsent(const std::string& adapterClassName) {
    // Looks for the marker anywhere in the class name, so a qualified name matches too.
    if (adapterClassName.find(kOwnAdapterMarker) == std::string::npos || admobInitialized_) return;
    world().log().info("QV >> Admob consent is send");
    // Must be set before the loads below, since each of them refuses while it is false. Until this
    // point the second network's shows are refused as well.
    admobInitialized_ = true;
    isAdmobBannerInitialized_ = true;
    if (isAdmobBanner) LoadAdmobSmallBanner();
    if (isAdmobAppOpen) {
        LoadAdmobAppOpenAd();
        LoadAdmobAppOpenAd2();
    }
    if (remote(&R::AdmobIntertital)) LoadAdmobInterstitial();
}

// ---- second network banner

void Ads_Manager::SetBannerPos(int position) {
    toAdmobPosition(position, admobBannerPos_);
}

void Ads_Manager::LoadAdmobSmallBanner() {
    // One request at a time, and none while a banner is loaded. A failed load leaves NoInventory,
    // which does not block the next attempt.
    if (!admobInitialized_ || isSmallBannerLoaded || smallBannerStatus == Loading || !memoryGate()) {
        world().log().info("QV >> Admob:smallBanner: No Request Generated");
        return;
    }
    if (!online() || !remote(&R::AdBanner)) return;
    world().log().info("QV >> Admob:smallBanner:LoadRequest");
    // Marked after the connectivity and switch tests. Marking it earlier would leave a refused
    // request as Loading and block those that follow.
    smallBannerStatus = Loading;
    LoadAdmobBannerAd(ADMOB_ID.ADMOB_BANNER_AD_ID);
}

void Ads_Manager::LoadAdmobBannerAd(const std::string& adUnitId) {
    DestroyBannerAd();
    Net2& sdk = net2();
    // banner_ is assigned before the handlers are attached and the load begins, because holds()
    // drops the events of a view that is not the current one.
    const Net2::BannerView view = banner_ = sdk.createBannerView(adUnitId, bannerSize_, admobBannerPos_);
    if (std::shared_ptr<Net2::BannerEvents> e = sdk.bannerEvents(view)) {
        listenNet2(e->loaded, view, "banner loaded", [](Ads_Manager& m) {
            m.world().log().info("QV >> Admob:smallBanner:Loaded.");
            smallBannerStatus = Loaded;
            isSmallBannerLoaded = true;
        });
        listenNet2(e->loadFailed, view, "banner failed", [](Ads_Manager& m, const Net2::AdError& err) {
            m.world().log().info("QV >> Admob:smallBanner:NoInventory :: " + err.message);
            smallBannerStatus = NoInventory;
            isSmallBannerLoaded = false;
        });
        listenNet2(e->impression, view, "banner impression", [](Ads_Manager& m) {
            m.world().log().info("QV >> Admob:smallBanner:Displayed");
            m.world().log().info("QV >> Admob:smallBanner:Displayed recorded an impression");
        });
        listenNet2(e->clicked, view, "banner clicked",
                   [](Ads_Manager& m) { m.world().log().info("QV >> Admob:smallBanner : Click."); });
        listenNet2(e->opened, view, "banner opened",
                   [](Ads_Manager& m) { m.world().log().info("QV >> Admob:smallBanner : Opening."); });
        listenNet2(e->closed, view, "banner closed",
                   [](Ads_Manager& m) { m.world().log().info("QV >> Admob:smallBanner : Closed."); });
        listenNet2(e->paid, view, "banner paid", [](Ads_Manager& m, const Net2::AdValue& value) {
            m.world().log().info(paidText("Banner ad received a paid event.", value));
        });
    }
    sdk.loadBanner(view, {});
    // With automatic display off, the view is kept hidden until ShowAdmobSmallBanner asks for it.
    if (!isShowBanner) sdk.hideBanner(view);
}

bool Ads_Manager::admobBannerShowable() const {
    return isAdmobBannerInitialized_ && admobInitialized_ && memoryGate() && online() && remote(&R::AdBanner);
}

void Ads_Manager::ShowAdmobSmallBanner(int position) {
    // Tested here as well as in the overload below, so a refused request does not change the
    // stored position. An index outside 0 to 5 shows the banner where it was last set.
    if (!admobBannerShowable()) return;
    toAdmobPosition(position, admobBannerPos_);
    ShowAdmobSmallBanner();
}

void Ads_Manager::ShowAdmobSmallBanner() {
    if (!admobBannerShowable()) return;
    world().log().info("QV >> Admob:smallBanner:ShowCall");
    if (!banner_) {
        world().log().info("QV >> Admob:smallBanner: No Ad Loaded");
        LoadAdmobSmallBanner();
        return;
    }
    Net2& sdk = net2();
    world().log().info("QV >> Admob:smallBanner:Hide Previous");
    sdk.hideBanner(banner_);
    world().log().info("QV >> Admob:smallBanner:WillDisplay");
    sdk.showBanner(banner_);
    sdk.setBannerPosition(banner_, admobBannerPos_);
}

void Ads_Manager::HideAdmobSmallBanner() {
    if (!banner_) return;
    world().log().info("QV >> Admob:smallBanner:Hide");
    net2().hideBanner(banner_);
}

// Clearing the handle also silences late events from the old view. The load status is left to the
// callers: onDisable resets it, and LoadAdmobSmallBanner has already set it to Loading for the
// replacement.
void Ads_Manager::DestroyBannerAd() {
    if (!banner_) return;
    world().log().info("QV >> Admob:smallBanner : Destroyed");
    net2().destroyBanner(banner_);
    banner_ = {};
}

// ---- second network interstitial

bool Ads_Manager::IsInterstitialAdReady() {
    return interstitialAd_ && net2().canShow(interstitialAd_);
}

void Ads_Manager::DestroyInterstitialAd() {
    if (!interstitialAd_) return;
    world().log().info("QV >> Admob:Interstitial Ad Destroyed.");
    net2().destroy(interstitialAd_);
    interstitialAd_ = {};
}

void Ads_Manager::LoadAdmobInterstitial() {
    // The Loading status keeps a second request from starting while one is under way, and a ready
    // ad is not thrown away for a new one.
    if (!admobInitialized_ || IsInterstitialAdReady() || iAdStatus == Loading || !memoryGate() || !online())
        return;
    world().log().info("QV >> Admob: inter ad :LoadRequest");
    iAdStatus = Loading;
    LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Ads_Manager::LoadInterAd(const std::string& adUnitId) {
    DestroyInterstitialAd();
    net2().loadInterstitial(
        adUnitId, {}, [post = handOff()](Net2::FullScreenAd ad, const std::optional<Net2::AdError>& error) {
            post("LoadInterAd", [ad, error](Ads_Manager& m) { m.onAdmobInterstitialLoaded(ad, error); });
        });
}

void Ads_Manager::onAdmobInterstitialLoaded(Net2::FullScreenAd ad,
                                            const std::optional<Net2::AdError>& error) {
    // A missing ad without an error counts as a failure too. Nothing is retried here, but
    // NoInventory lets the next ShowAdmobInterstitial start another load.
    if (error || !ad) {
        iAdStatus = NoInventory;
        world().log().info(error ? "QV >> Admob:Interstitial Ad failed to load with error: " + error->message
                                 : std::string("QV >> Admob:Interstitial Ad failed to load."));
        return;
    }
    iAdStatus = Loaded;
    world().log().info("QV >> Admob:Interstitial Ad loaded.");
    // The comparison protects an ad that is already held from being destroyed just before it is
    // stored again. The handle is then set before the handlers are attached, as holds() needs it.
    if (interstitialAd_ != ad) DestroyInterstitialAd();
    interstitialAd_ = ad;
    std::shared_ptr<Net2::FullScreenEvents> e = net2().events(ad);
    if (!e) return;
    listenNet2(e->opened, ad, "interstitial opened", [](Ads_Manager& m) {
        iAdStatus = NotLoaded;
        m.world().log().info("QV >> Admob:Interstitial Ad open.");
    });
    listenNet2(e->closed, ad, "interstitial closed", [](Ads_Manager& m) { m.onAdmobInterstitialClosed(); });
    listenNet2(e->impression, ad, "interstitial impression", [](Ads_Manager& m) {
        m.world().log().info("QV >> Admob:Interstitial Ad recorded an impression.");
    });
    listenNet2(e->clicked, ad, "interstitial clicked", [](Ads_Manager& m) {
        m.world().log().info("QV >> Admob:Interstitial Ad recorded a click.");
        OppenApp_Not_Shown = true;
    });
    listenNet2(e->showFailed, ad, "interstitial show failed", [](Ads_Manager& m, const Net2::AdError& err) {
        m.world().log().info("QV >> Admob:Interstitial Ad failed to show with error: " + err.message);
    });
    listenNet2(e->paid, ad, "interstitial paid", [](Ads_Manager& m, const Net2::AdValue& value) {
        m.world().log().info(paidText("Interstitial ad received a paid event.", value));
    });
}

// The replacement is requested first, then a possible app-open ad, and the skip flag is raised
// last, the same order as for the mediation interstitial.
void Ads_Manager::onAdmobInterstitialClosed() {
    iAdStatus = NotLoaded;
    LoadAdmobInterstitial();
    appOpenAfterInterstitial();
    world().log().info("QV >> Admob: Interstitial Ad closed.");
    OppenApp_Not_Shown = true;
}

void Ads_Manager::ShowAdmobInterstitial() {
    if (!admobInitialized_ || !memoryGate() || !remote(&R::AdmobIntertital)) return;
    // Being offline is tested apart from the other gates so that it leaves a line in the log.
    if (!online()) {
        world().log().info("QV >> Admob:iad:ShowCall:Offline");
        return;
    }
    world().log().info("QV >> Admob:iad:ShowCall");
    if (IsInterstitialAdReady()) {
        OppenApp_Not_Shown = true;
        world().log().info("QV >> Admob:iad:WillDisplay");
        net2().show(interstitialAd_);
    } else {
        world().log().info("QV >> Admob:Interstitial Ad No Inventory.");
        LoadAdmobInterstitial();
    }
}

// ---- second network app-open units

bool Ads_Manager::appOpenAvailable(AppOpenUnit& unit) {
    // The expiry was computed from this same local clock when the ad loaded, and both sides must
    // keep using it. An ad loaded at 13:00 is usable until just before 17:00, provided the SDK can
    // still show it.
    const int64_t now = world().wallClock().localNowUs(world().time().realUs);
    return unit.ad && net2().canShow(unit.ad) && now < unit.expiresLocalUs;
}

bool Ads_Manager::IsAppOpenAdAvailable() {
    return appOpenAvailable(appOpen1_);
}

bool Ads_Manager::IsAppOpenAdAvailable2() {
    return appOpenAvailable(appOpen2_);
}

// The numbered pairs of methods differ in the unit they pass on. AppOpenUnit carries the ad, its
// expiry, its id member, its log names and its first-load flag, so the shared code below needs no
// branch per unit.
void Ads_Manager::LoadAdmobAppOpenAd() {
    loadAdmobAppOpen(appOpen1_);
}

void Ads_Manager::LoadAdmobAppOpenAd2() {
    loadAdmobAppOpen(appOpen2_);
}

void Ads_Manager::ShowAdmobAppOpenAd() {
    showAdmobAppOpen(appOpen1_);
}

void Ads_Manager::ShowAdmobAppOpenAd2() {
    showAdmobAppOpen(appOpen2_);
}

void Ads_Manager::DestroyAppOpenAd() {
    destroyAppOpen(appOpen1_);
}

void Ads_Manager::DestroyAppOpenAd2() {
    destroyAppOpen(appOpen2_);
}

void Ads_Manager::destroyAppOpen(AppOpenUnit& unit) {
    if (!unit.ad) return;
    net2().destroy(unit.ad);
    unit.ad = {};
}

void Ads_Manager::loadAdmobAppOpen(AppOpenUnit& unit) {
    // An available ad is kept. One that has expired or been shown fails that test, so it is
    // destroyed below and replaced.
    if (!admobInitialized_ || appOpenAvailable(unit) || !memoryGate()) return;
    if (!online() || !remote(&R::AdAppopen)) return;
    world().log().info(std::string("QV >> Admob: ") + unit.name + " : LoadRequest");
    destroyAppOpen(unit);
    // A pointer to a member of the manager. It is used inside work that runs while the manager is
    // alive, so it stays valid there.
    AppOpenUnit* u = &unit;
    net2().loadAppOpen(
        ADMOB_ID.*unit.adUnitId, {},
        [post = handOff(), u](Net2::FullScreenAd ad, const std::optional<Net2::AdError>& error) {
            post("LoadAdmobOpenAd",
                 [u, ad, error](Ads_Manager& m) { m.onAdmobAppOpenLoaded(*u, ad, error); });
        });
}

void Ads_Manager::onAdmobAppOpenLoaded(AppOpenUnit& unit, Net2::FullScreenAd ad,
                                       const std::optional<Net2::AdError>& error) {
    eng::Log& log = world().log();
    const std::string prefix = std::string("QV >> Admob: ") + unit.name;
    // Leaves the unit empty and does not retry; the next show request finds no ad and loads again.
    if (error) {
        log.info(prefix + " : failed to load with error: " + error->message);
        return;
    }
    if (!ad) {
        log.info(prefix + " : failed to load : ");
        return;
    }
    log.info(prefix + " : loaded. Please background the app and return.");
    // Should two requests overlap, the later result replaces the earlier ad, which is released
    // here. The same ad delivered twice is kept.
    if (unit.ad != ad) destroyAppOpen(unit);
    unit.ad = ad;
    unit.expiresLocalUs = world().wallClock().localNowUs(world().time().realUs) + kAppOpenLifetimeUs;
    if (std::shared_ptr<Net2::FullScreenEvents> e = net2().events(ad)) {
        AppOpenUnit* u = &unit;
        const std::string lower = std::string("QV >> Admob: ") + unit.lower;
        listenNet2(e->opened, ad, "app-open opened",
                   [prefix](Ads_Manager& m) { m.world().log().info(prefix + " : opened : "); });
        listenNet2(e->closed, ad, "app-open closed", [prefix, u](Ads_Manager& m) {
            m.world().log().info(prefix + " : closed : ");
            // The next ad is fetched as soon as this one closes, with the usual gates applied
            // again.
            m.loadAdmobAppOpen(*u);
        });
        listenNet2(e->impression, ad, "app-open impression",
                   [lower](Ads_Manager& m) { m.world().log().info(lower + " recorded an impression : "); });
        listenNet2(e->clicked, ad, "app-open clicked",
                   [lower](Ads_Manager& m) { m.world().log().info(lower + " recorded a click : "); });
        listenNet2(e->showFailed, ad, "app-open show failed",
                   [lower](Ads_Manager& m, const Net2::AdError& err) {
                       m.world().log().info(lower + " failed to show with error: " + err.message);
                   });
        listenNet2(e->paid, ad, "app-open paid", [](Ads_Manager& m, const Net2::AdValue& value) {
            m.world().log().info(paidText("App open ad received a paid event.", value));
        });
    }
    // Runs once per flag and after the handlers are attached, so the events of this first show are
    // heard. The flag is cleared even when FirstAppOpen forbids the show, so later loads do not
    // display by themselves.
    if (*unit.first) {
        *unit.first = false;
        log.info(unit.firstLog);
        if (remote(&R::FirstAppOpen)) showAdmobAppOpen(unit);
    }
}

void Ads_Manager::showAdmobAppOpen(AppOpenUnit& unit) {
    if (!admobInitialized_ || !memoryGate() || !online() || !remote(&R::AdAppopen)) return;
    const std::string prefix = std::string("QV >> Admob: ") + unit.name;
    world().log().info(prefix + ":ShowCall");
    // Checked again at the moment of showing, since an ad in stock can pass its expiry while it
    // waits. In that case a fresh load starts and nothing is shown for this request.
    if (appOpenAvailable(unit)) {
        world().log().info(prefix + ":WillDisplay");
        net2().show(unit.ad);
    } else {
        world().log().info(prefix + ": No Ad Loaded");
        loadAdmobAppOpen(unit);
    }
}

}  // namespace game
