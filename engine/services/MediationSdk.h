#pragma once
// Stand-in for the ad-mediation SDK: user consent, SDK key and initialisation with a ready event;
// banners and a medium rectangle (MRec) by ad-unit id and position; interstitial, rewarded and
// app-open loads, ready tests and shows.
//
// Every event is posted to the main loop and runs at its next drain, never inside the call that
// caused it. Multicast events keep subscription order. The banner events are shared by every banner
// unit (each event carries its ad-unit id); the same holds for each other format.
//
// By itself (AdsPolicy): in Auto a load or view creation fills after fillDelayMicros of real time;
// a full-screen show posts focus lost and displayed, and after showMicros posts the reward
// (rewarded), the revenue, then hidden and focus regained in the policy's order; a filled view that
// is visible pays its revenue once. Off never fills. Script does nothing until driven. In Auto and
// Off a show of an ad that is not ready posts a display failure (FULLSCREEN_AD_NOT_READY).
// Initialisation completes by itself in every mode unless held.
//
// Every call is recorded in calls(). The SDK key is recorded as "key set"; ad-unit ids as their
// redactor label (see setRedactor) or masked, never in the clear.
//
// Time comes only from advance(nowRealMicros), called once per frame with real (unscaled) time, so
// ads close while the game is paused. Single-threaded: call from the main loop.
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

namespace eng {

class MediationSdk : public AdsSdkBase {
public:
    // The SDK's nine screen positions, with the SDK's numbers.
    enum class Position {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        CenterLeft = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };
    enum class Format { Banner, MRec, Interstitial, Rewarded, AppOpen };

    struct Color {
        float r = 0, g = 0, b = 0, a = 1;
        bool operator==(const Color&) const = default;
    };

    // An error code with an optional name; text() is the name, or the number when it has none.
    struct ErrorInfo {
        int code = 0;
        std::string name;
        std::string text() const { return name.empty() ? std::to_string(code) : name; }
    };
    // Named codes of the SDK.
    static constexpr int kNoFill = 204;
    static constexpr int kUnspecified = -1;
    static constexpr int kNetworkError = -1000;
    static constexpr int kNetworkTimeout = -1001;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kFullscreenAdNotReady = -24;
    static constexpr int kAdDisplayFailed = -4205;
    static ErrorInfo error(int code);  // with the code's name when it has one
    // A code from text: a known name ("NO_FILL") or a whole number ("204", "-7").
    static std::optional<ErrorInfo> parseError(const std::string& text);

    struct AdInfo {
        std::string adUnitId;
        Format format = Format::Banner;
        std::string networkName;  // the network that served the ad
        double revenue = 0;       // in USD
        std::string placement;
        std::string formatLabel() const { return MediationSdk::formatLabel(format); }
    };
    struct Reward {
        std::string label = "Reward";
        int amount = 1;
    };
    struct SdkConfiguration {
        bool consentGiven = false;
    };

    // The events of one format.
    struct AdEvents {
        Event<const std::string&, const AdInfo&> loaded;
        Event<const std::string&, const ErrorInfo&> loadFailed;
        Event<const std::string&, const AdInfo&> displayed;
        Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
        Event<const std::string&, const AdInfo&> clicked;
        Event<const std::string&, const AdInfo&> hidden;
        Event<const std::string&, const AdInfo&> revenuePaid;
        Event<const std::string&, const Reward&, const AdInfo&> rewardReceived;  // rewarded only
    };

    // What a banner or MRec holds after the calls it got.
    struct ViewState {
        Position position = Position::TopCenter;
        bool visible = false;
        bool loaded = false;
        std::vector<std::pair<std::string, std::string>> extraParameters;  // in call order
        std::optional<Color> backgroundColor;
        std::optional<float> width;
    };

    explicit MediationSdk(MainLoop& loop, AdsPolicy policy = {});
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    // ---- SDK calls
    void setHasUserConsent(bool consent);
    void setSdkKey(const std::string& key);
    void initialize();

    void createBanner(const std::string& adUnitId, Position position);
    void setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value);
    void setBannerBackgroundColor(const std::string& adUnitId, Color color);
    void setBannerWidth(const std::string& adUnitId, float width);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void updateBannerPosition(const std::string& adUnitId, Position position);

    void createMRec(const std::string& adUnitId, Position position);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void updateMRecPosition(const std::string& adUnitId, Position position);

    void loadInterstitial(const std::string& adUnitId);
    bool isInterstitialReady(const std::string& adUnitId);
    void showInterstitial(const std::string& adUnitId);
    void loadRewardedAd(const std::string& adUnitId);
    bool isRewardedAdReady(const std::string& adUnitId);
    void showRewardedAd(const std::string& adUnitId);
    void loadAppOpenAd(const std::string& adUnitId);
    bool isAppOpenAdReady(const std::string& adUnitId);
    void showAppOpenAd(const std::string& adUnitId);

    // ---- events (subscribe from the main loop; raised there)
    Event<const SdkConfiguration&> initialized;
    AdEvents bannerEvents;
    AdEvents mrecEvents;
    AdEvents interstitialEvents;
    AdEvents rewardedEvents;
    AdEvents appOpenEvents;
    AdEvents& events(Format format);

    // ---- driving, for tests and play scripts. Each posts its event and returns true, or returns
    // false with the reason in `why` (unknown unit, nothing pending, not showing, ...).
    // loaded/failed: a full-screen unit needs a pending load; a view needs to exist.
    bool completeLoad(const std::string& adUnitId, std::string* why = nullptr);
    bool failLoad(const std::string& adUnitId, const ErrorInfo& error, std::string* why = nullptr);
    // The others: a full-screen unit needs to be showing (shown by the game, not yet closed); a view
    // needs to exist.
    bool raiseDisplayed(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseDisplayFailed(const std::string& adUnitId, const ErrorInfo& error, std::string* why = nullptr);
    bool raiseClicked(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseHidden(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseReward(const std::string& adUnitId, std::string* why = nullptr);
    bool raiseReward(const std::string& adUnitId, const Reward& reward, std::string* why = nullptr);
    bool raiseRevenue(const std::string& adUnitId, const std::string& networkName, double revenue,
                      std::string* why = nullptr);

    // Initialisation completes at once (at the next drain) unless held (holdInitialization).
    bool completeInitialization();

    // Runs what is due by nowRealMicros (policy, clock and focus handler: AdsSdkBase).
    void advance(int64_t nowRealMicros);

    // ---- observation (calls and unit labels: AdsSdkBase)
    bool hasUserConsent() const { return consent_; }
    bool sdkKeyIs(const std::string& key) const { return sdkKey_ == key; }
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    std::optional<Format> formatOf(const std::string& adUnitId) const;
    std::vector<std::string> units(Format format) const;  // in order of first use
    const ViewState* view(const std::string& adUnitId) const;
    bool isLoading(const std::string& adUnitId) const;
    bool isShowing(const std::string& adUnitId) const;

    static const char* formatLabel(Format format);  // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"
    static const char* positionName(Position position);

private:
    struct Unit {
        Format format = Format::Banner;
        bool created = false;      // views
        bool loadPending = false;  // full-screen: a load waits for its answer
        bool ready = false;        // full-screen: loaded and not yet shown
        bool showing = false;      // full-screen: shown and not yet hidden
        bool paidSinceFill = false;
        uint64_t serial = 0;  // bumped by each request; stale auto actions compare it
        ViewState view;
    };

    Unit& unit(const std::string& adUnitId, Format format);
    Unit* findUnit(const std::string& adUnitId);
    const Unit* findUnit(const std::string& adUnitId) const;
    bool isView(Format format) const { return format == Format::Banner || format == Format::MRec; }
    AdInfo info(const std::string& adUnitId, const Unit& u) const;
    std::string viewArgs(const std::string& adUnitId) const;

    void createView(const char* call, const std::string& adUnitId, Format format, Position position);
    void showView(const char* call, const std::string& adUnitId, Format format);
    void hideView(const char* call, const std::string& adUnitId, Format format);
    void moveView(const char* call, const std::string& adUnitId, Format format, Position position);
    void load(const char* call, const std::string& adUnitId, Format format);
    bool isReady(const char* call, const std::string& adUnitId, Format format);
    void show(const char* call, const std::string& adUnitId, Format format);

    void fill(const std::string& adUnitId);
    void autoPayView(const std::string& adUnitId, Unit& u);
    void endAutoShow(const std::string& adUnitId, uint64_t serial);
    template <class F>
    void postEvent(F&& raise) {
        poster_.post(std::forward<F>(raise));
    }

    bool consent_ = false;
    std::string sdkKey_;
    bool initRequested_ = false;
    std::map<std::string, Unit> units_;
    std::vector<std::string> order_;  // units in order of first use
};

}  // namespace eng
