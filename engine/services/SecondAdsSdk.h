#pragma once
// Stand-in for the second mobile-ads SDK: initialisation with an ordered per-adapter status map;
// banner views (ad-unit id, size, position; load, show, hide, position, destroy); interstitial and
// app-open loads with a result callback (an ad, an error, or neither); can-show, show and destroy on
// a loaded ad; opened, closed, impression, click, show-failure and paid events.
//
// Like the real SDK, every callback and event runs on the stand-in's own worker thread, also when
// the answer is immediate; the app hands each to its main loop (MainLoop::post) before touching
// game state. Only the app's focus changes are posted to the main loop by the stand-in itself.
//
// By itself (AdsPolicy): in Auto a load fills after fillDelayMicros of real time; a filled banner
// view that is visible records one impression and one paid event; a full-screen show posts focus
// lost, raises opened and impression, and after showMicros raises paid, then closed and focus
// regained in the policy's order (for CloseThenFocus the focus return is posted from the worker
// right after the closed handlers ran, so it lands behind what they posted). Off never fills.
// Script does nothing until driven. In Auto and Off a show of an ad that cannot be shown raises a
// show failure. Initialisation completes by itself in every mode unless held.
//
// Call the SDK from the main loop. advance(now) runs what is due and then waits until the worker has
// delivered everything queued so far, so a headless run is deterministic when the frame loop calls
// it before draining the main loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainLoop.h"
#include "engine/services/AdsSdkBase.h"
#include "engine/services/WorkerThread.h"

namespace eng {

class SecondAdsSdk : public AdsSdkBase {
public:
    enum class AdapterState { NotReady, Ready };
    struct AdapterStatus {
        AdapterState state = AdapterState::Ready;
        std::string description;
    };
    // Adapter class name -> status, in the SDK's order.
    using AdapterStatusMap = std::vector<std::pair<std::string, AdapterStatus>>;
    struct InitializationStatus {
        AdapterStatusMap adapters;
    };
    // The class name of the SDK's own adapter, reported ready by default.
    static constexpr const char* kOwnAdapter = "com.google.android.gms.ads.MobileAds";

    enum class AdSize { Banner, SmartBanner, Leaderboard, AnchoredAdaptive };
    enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
    enum class Format { Banner, Interstitial, AppOpen };

    struct AdRequest {
        std::vector<std::string> keywords;
    };
    struct AdError {
        int code = 0;
        std::string message;
    };
    static AdError error(int code);  // with the SDK's message for the code
    struct AdValue {
        std::string currencyCode = "USD";
        int64_t valueMicros = 0;  // the value as the SDK reports it: micros of the currency
    };

    struct BannerEvents {
        Event<> loaded;
        Event<const AdError&> loadFailed;
        Event<> impression;
        Event<> clicked;
        Event<> opened;  // full-screen content opened from the banner
        Event<> closed;
        Event<const AdValue&> paid;
    };
    struct FullScreenEvents {
        Event<> opened;
        Event<> closed;
        Event<> impression;
        Event<> clicked;
        Event<const AdError&> showFailed;
        Event<const AdValue&> paid;
    };

    // Handles: ids that stay valid to hold and read as gone once destroyed (0 is none).
    struct BannerView {
        uint32_t id = 0;
        explicit operator bool() const { return id != 0; }
        bool operator==(const BannerView&) const = default;
    };
    struct FullScreenAd {
        uint32_t id = 0;
        Format format = Format::Interstitial;
        explicit operator bool() const { return id != 0; }
        bool operator==(const FullScreenAd&) const = default;
    };
    // An ad, or an error, or neither (both empty).
    using LoadCallback = std::function<void(FullScreenAd ad, std::optional<AdError> error)>;

    explicit SecondAdsSdk(MainLoop& loop, AdsPolicy policy = {});
    ~SecondAdsSdk();
    SecondAdsSdk(const SecondAdsSdk&) = delete;
    SecondAdsSdk& operator=(const SecondAdsSdk&) = delete;

    // ---- SDK calls
    void initialize(std::function<void(const InitializationStatus&)> onComplete);

    BannerView createBannerView(const std::string& adUnitId, AdSize size, Position position);
    // The view's events; subscribe before loading. Null for a view never created.
    std::shared_ptr<BannerEvents> bannerEvents(BannerView view) const;
    void loadBanner(BannerView view, const AdRequest& request);
    void showBanner(BannerView view);
    void hideBanner(BannerView view);
    void setBannerPosition(BannerView view, Position position);
    void destroyBanner(BannerView view);

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void loadAppOpen(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // The ad's events; null for an ad never loaded.
    std::shared_ptr<FullScreenEvents> events(FullScreenAd ad) const;
    bool canShow(FullScreenAd ad);  // loaded, not yet shown, not destroyed
    void show(FullScreenAd ad);
    void destroy(FullScreenAd ad);

    // ---- driving, for tests and play scripts, by ad-unit id. Each queues its callback on the worker
    // and returns true, or returns false with the reason in `why`.
    // Full-screen: answers the oldest pending load of the unit. Banner: the unit's newest live view,
    // once its load was requested.
    bool completeLoad(const std::string& adUnitId, std::string* why = nullptr);
    bool failLoad(const std::string& adUnitId, const AdError& error, std::string* why = nullptr);
    bool completeLoadEmpty(const std::string& adUnitId, std::string* why = nullptr);  // neither ad nor error
    // Full-screen: the unit's ad being shown (shown by the app, not yet closed or failed). Banner: the
    // unit's newest live view. Opened/closed of a banner are its full-screen content after a click.
    bool raiseOpened(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseImpression(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseClicked(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseClosed(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseShowFailed(const std::string& adUnitId, const AdError& error, std::string* why = nullptr);
    bool raisePaid(const std::string& adUnitId, const AdValue& value, std::string* why = nullptr);

    void setAdapterStatuses(AdapterStatusMap statuses) { adapters_ = std::move(statuses); }
    bool completeInitialization();

    // Runs what is due by nowRealMicros, then waits for the worker (policy, clock and focus
    // handler: AdsSdkBase).
    void advance(int64_t nowRealMicros);
    // Blocks until the worker has run everything queued so far.
    void waitIdle() { worker_.waitIdle(); }
    bool onWorkerThread() const { return worker_.onThisThread(); }
    std::thread::id workerThreadId() const { return worker_.id(); }

    // ---- observation (calls and unit labels: AdsSdkBase)
    std::optional<Format> formatOf(const std::string& adUnitId) const;
    std::vector<std::string> units(Format format) const;  // in order of first use
    std::size_t pendingLoads(const std::string& adUnitId) const;
    bool isVisible(BannerView view) const;
    bool isBannerLoaded(BannerView view) const;
    std::optional<Position> bannerPosition(BannerView view) const;
    bool isShowing(FullScreenAd ad) const;

    static const char* sizeName(AdSize size);
    static const char* positionName(Position position);
    static const char* formatName(Format format);

private:
    struct Banner {
        std::string adUnitId;
        AdSize size = AdSize::Banner;
        Position position = Position::Top;
        bool visible = true;  // a loaded view shows unless hidden
        bool loadRequested = false;
        bool loaded = false;
        bool paidSinceFill = false;
        bool alive = true;
        uint64_t serial = 0;
        std::shared_ptr<BannerEvents> events;
    };
    struct Ad {
        std::string adUnitId;
        Format format = Format::Interstitial;
        bool shown = false;    // consumed by a show
        bool showing = false;  // shown and not yet closed or failed
        bool alive = true;
        uint64_t serial = 0;
        std::shared_ptr<FullScreenEvents> events;
    };
    struct PendingLoad {
        uint64_t serial;
        std::string adUnitId;
        Format format;
        LoadCallback callback;
    };

    void note(const std::string& adUnitId, Format format);
    void loadFullScreen(const char* call, Format format, const std::string& adUnitId, LoadCallback callback);
    std::optional<PendingLoad> takePending(const std::string& adUnitId);
    void answer(PendingLoad load, bool withAd, const std::optional<AdError>& error);
    void fillBanner(uint32_t id);
    void autoPayBanner(uint32_t id);
    void endAutoShow(uint32_t id, uint64_t serial);
    uint32_t newestBanner(const std::string& adUnitId, std::string* why);  // 0 when none
    Ad* showingAd(const std::string& adUnitId, std::string* why);
    std::string bannerArgs(BannerView view) const;
    std::string adArgs(FullScreenAd ad) const;

    AdapterStatusMap adapters_{{kOwnAdapter, {AdapterState::Ready, "Ready"}}};
    std::function<void(const InitializationStatus&)> initCallback_;
    std::map<uint32_t, Banner> banners_;
    std::map<uint32_t, Ad> ads_;
    std::vector<PendingLoad> pending_;
    std::map<std::string, Format> unitFormats_;
    std::vector<std::string> unitOrder_;
    uint32_t nextId_ = 1;
    uint64_t nextSerial_ = 1;
    WorkerThread worker_;  // last: joined first, before the state its tasks may reference
};

}  // namespace eng
