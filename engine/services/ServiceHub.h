#pragma once
// All phone-service stand-ins of a run, for the executable and the play-script runner: one
// MediationSdk, SecondAdsSdk, Analytics, Attribution, RemoteConfigService and Notifications, with
// the AdsMode, the `ad` and `remote` steps, the transcript and the recorded streams.
//
// Frame loop: call advance(nowRealMicros) once per frame with real time, before draining the main
// loop; it runs what is due and waits for the second SDK's worker, so runs are deterministic.
//
// Ad steps name an ad by FORMAT (banner, banner2, mrec, interstitial, rewarded, appopen,
// net2-banner, net2-interstitial, net2-appopen, net2-appopen2). The app registers which ad unit each
// FORMAT means (registerAdFormat, or useSecrets with units named by FORMAT); an unregistered FORMAT
// falls back to the only unit of its kind that the SDK has seen. Registered ids (and the SDK key)
// read as their names in every recorded call and transcript line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/log/Log.h"
#include "engine/services/AdsPolicy.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/MediationSdk.h"
#include "engine/services/Notifications.h"
#include "engine/services/Redactor.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/SecondAdsSdk.h"
#include "engine/services/ServiceSecrets.h"

namespace eng {

class ServiceHub {
public:
    // One parsed `ad FORMAT EVENT [ARGS]` step.
    struct AdStep {
        enum class Event { Loaded, Failed, Shown, DisplayFailed, Clicked, Closed, Reward, Revenue };
        std::string format;
        Event event = Event::Loaded;
        std::string code;     // failed, display-failed (may be empty for display-failed)
        std::string network;  // revenue
        double value = 0;     // revenue, in USD
    };

    ServiceHub(MainLoop& loop, Log& log, const AdsPolicy& policy = {});
    ServiceHub(const ServiceHub&) = delete;
    ServiceHub& operator=(const ServiceHub&) = delete;

    MediationSdk& mediation() { return mediation_; }
    SecondAdsSdk& net2() { return net2_; }
    Analytics& analytics() { return analytics_; }
    Attribution& attribution() { return attribution_; }
    RemoteConfigService& remote() { return remote_; }
    Notifications& notifications() { return notifications_; }
    const Analytics& analytics() const { return analytics_; }

    // ---- ads mode and time
    AdsMode adsMode() const { return policy_.mode; }
    void setAdsMode(AdsMode mode);
    const AdsPolicy& adsPolicy() const { return policy_; }
    void setAdsPolicy(const AdsPolicy& policy);
    // The app's focus event, for full-screen ads of both SDKs in Auto (called on the main loop).
    void setFocusHandler(std::function<void(bool hasFocus)> handler);
    void advance(int64_t nowRealMicros);
    // Local wall time, for notifications that come due.
    void setLocalWallTime(int64_t localMicros) { notifications_.showDue(localMicros); }

    // ---- ad steps
    static const std::vector<std::string>& adFormats();
    // False for a FORMAT not in adFormats().
    bool registerAdFormat(const std::string& format, const std::string& adUnitId);
    std::string adUnitFor(const std::string& format) const;  // empty when not registered
    // Syntax only (for checking a script before it runs); `words` may start with "ad".
    static bool parseAdStep(const std::vector<std::string>& words, AdStep& step, std::string& error);
    // Parses and drives the stand-in; false with the reason when malformed or when the ad is not in
    // a state for that event (nothing requested, not showing, ...).
    bool applyAdStep(const std::vector<std::string>& words, std::string& error);
    bool applyAdStep(const AdStep& step, std::string& error);

    // ---- remote values
    void setRemoteValue(const std::string& key, const std::string& text) { remote_.setValue(key, text); }
    bool loadRemoteFile(const std::filesystem::path& path, std::string& error) {
        return remote_.loadFile(path, error);
    }

    // ---- secrets: registers the key and unit ids for masking, and units named by FORMAT.
    void useSecrets(const ServiceSecrets& secrets);
    std::shared_ptr<Redactor> redactor() const { return redactor_; }

    // ---- transcript: one line per analytics event (with parameters), ad request, ad show and
    // notification scheduled, secrets masked. Lines: "event NAME k=v ...", "ad request FORMAT",
    // "ad show FORMAT", "notification scheduled id=N ...".
    void setTranscript(std::function<void(std::string line)> sink) { transcript_ = std::move(sink); }

    // ---- streams for `expect call SDK "name"`: mediation, net2, analytics, attribution, remote,
    // notifications. Null for another name.
    static const std::vector<std::string>& sdkNames();
    const CallLog* calls(std::string_view sdk) const;
    const std::vector<Analytics::EventRecord>& events() const { return analytics_.events(); }

private:
    std::string resolveUnit(const std::string& format, std::string& error) const;
    void emit(const std::string& line);
    void adCall(const char* sdk, const Call& call);

    Log& log_;
    AdsPolicy policy_;
    std::shared_ptr<Redactor> redactor_ = std::make_shared<Redactor>();
    MediationSdk mediation_;
    SecondAdsSdk net2_;
    Analytics analytics_;
    Attribution attribution_;
    RemoteConfigService remote_;
    Notifications notifications_;
    std::map<std::string, std::string> formats_;
    std::function<void(std::string)> transcript_;
};

}  // namespace eng
