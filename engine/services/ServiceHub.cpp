#include "engine/services/ServiceHub.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

namespace {

using Step = ServiceHub::AdStep;

// net2 tells which SDK a row belongs to, and so which of the two kinds has a meaning. The other
// kind is a value-initialised filler and must not be read without testing net2 first.
struct FormatInfo {
    const char* name;
    bool net2;
    MediationSdk::Format mediation;
    SecondAdsSdk::Format second;
};

// banner and banner2 share one kind, as do net2-appopen and net2-appopen2. The kind alone cannot
// tell such a pair apart, so resolveUnit needs a registration to do it.
constexpr FormatInfo kFormats[] = {
    {"banner", false, MediationSdk::Format::Banner, {}},
    {"banner2", false, MediationSdk::Format::Banner, {}},
    {"mrec", false, MediationSdk::Format::MRec, {}},
    {"interstitial", false, MediationSdk::Format::Interstitial, {}},
    {"rewarded", false, MediationSdk::Format::Rewarded, {}},
    {"appopen", false, MediationSdk::Format::AppOpen, {}},
    {"net2-banner", true, {}, SecondAdsSdk::Format::Banner},
    {"net2-interstitial", true, {}, SecondAdsSdk::Format::Interstitial},
    {"net2-appopen", true, {}, SecondAdsSdk::Format::AppOpen},
    {"net2-appopen2", true, {}, SecondAdsSdk::Format::AppOpen},
};

// Matches the exact, case-sensitive name. The result points into the static table, so it stays
// valid for the whole run; null means an unknown FORMAT.
const FormatInfo* formatInfo(std::string_view name) {
    for (const auto& f : kFormats)
        if (name == f.name) return &f;
    return nullptr;
}

struct EventName {
    const char* name;
    Step::Event event;
};
constexpr EventName kEvents[] = {
    {"loaded", Step::Event::Loaded},   {"failed", Step::Event::Failed},
    {"shown", Step::Event::Shown},     {"display-failed", Step::Event::DisplayFailed},
    {"clicked", Step::Event::Clicked}, {"closed", Step::Event::Closed},
    {"reward", Step::Event::Reward},   {"revenue", Step::Event::Revenue},
};

// Builds the choices quoted in parse errors straight from the tables, so a new row appears in the
// messages without further work.
std::string joinNames(bool formats) {
    std::string out;
    if (formats) {
        for (const auto& f : kFormats)
            out += (out.empty() ? "" : ", ") + std::string(f.name);
    } else {
        for (const auto& e : kEvents)
            out += (out.empty() ? "" : ", ") + std::string(e.name);
    }
    return out;
}

std::optional<int> readInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused, as is a number outside
    // the range of int. from_chars also takes no leading space or plus sign.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> readDouble(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as valid doubles, so the finite test is what keeps them
    // out of the revenue sums.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The "unit=" argument of a recorded ad call.
std::string unitArg(const std::string& args) {
    const auto at = args.find("unit=");
    if (at == std::string::npos) return "?";
    const auto start = at + 5;
    // In "unit=abc pos=top" the value starts at 5 and the space is at 8, giving 3 characters. With
    // no space after it, find returns npos and substr clips the huge count to the end of the text.
    return args.substr(start, args.find(' ', start) - start);
}

}  // namespace

// Built once, in table order, on the first call; the returned reference stays valid afterwards.
const std::vector<std::string>& ServiceHub::adFormats() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& f : kFormats)
            out.emplace_back(f.name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& ServiceHub::sdkNames() {
    static const std::vector<std::string> names = {"mediation",   "net2",   "analytics",
                                                   "attribution", "remote", "notifications"};
    return names;
}

ServiceHub::ServiceHub(MainLoop& loop, Log& log, const AdsPolicy& policy)
    : log_(log), policy_(policy), mediation_(loop, policy), net2_(loop, policy), remote_(loop) {
    // Every recorder gets the same redactor object, so an id added to it later is known to all of
    // them without setting it again.
    mediation_.setRedactor(redactor_);
    net2_.setRedactor(redactor_);
    analytics_.setRedactor(redactor_);
    attribution_.calls().setRedactor(redactor_);
    remote_.calls().setRedactor(redactor_);
    notifications_.calls().setRedactor(redactor_);

    // These listeners capture this, so the hub must stay at one address while its members live;
    // the deleted copy operations keep it there.
    mediation_.calls().setListener([this](const Call& call) { adCall("mediation", call); });
    net2_.calls().setListener([this](const Call& call) { adCall("net2", call); });
    analytics_.setListener(
        [this](const Analytics::EventRecord& event) { emit("event " + Analytics::describe(event)); });
    notifications_.setListener([this](const Notifications::Entry& e) {
        emit(CallArgs("notification scheduled")
                 .integer("id", e.id)
                 .text("channel", e.channelId)
                 .text("title", e.notification.title)
                 .text("text", e.notification.text)
                 .text("fire", Notifications::formatTime(e.notification.fireTimeMicros)));
    });
}

void ServiceHub::emit(const std::string& line) {
    // The single exit for transcript lines. Masking happens here, on the finished line, so an id
    // inside an event parameter or a notification text is covered too. Without a sink the line is
    // dropped, not stored.
    if (transcript_) transcript_(redactor_->apply(line));
}

void ServiceHub::adCall(const char* sdk, const Call& call) {
    static constexpr const char* kRequests[] = {"createBanner",   "createMRec",    "loadInterstitial",
                                                "loadRewardedAd", "loadAppOpenAd", "loadBanner",
                                                "loadAppOpen"};
    static constexpr const char* kShows[] = {"showBanner",     "showMRec",      "showInterstitial",
                                             "showRewardedAd", "showAppOpenAd", "show"};
    const char* what = nullptr;
    for (const char* name : kRequests)
        if (call.name == name) what = "request";
    for (const char* name : kShows)
        if (call.name == name) what = "show";
    // Calls that neither request nor show an ad leave no transcript line.
    if (!what) return;
    const std::string unit = unitArg(call.args);
    // A registered id already reads as its FORMAT name in the recorded arguments, so the unit is
    // looked up among the map's keys, not its ids. A hit gives "ad request banner"; a miss falls
    // back to the SDK, call name and unit, as in "ad request net2 loadBanner abc".
    const bool named = formats_.count(unit) > 0;
    emit(std::string("ad ") + what + " " + (named ? unit : std::string(sdk) + " " + call.name + " " + unit));
}

// The mode is held in three places, here and in each ad SDK; they must change together or
// adsMode() would report something the SDKs do not follow.
void ServiceHub::setAdsMode(AdsMode mode) {
    policy_.mode = mode;
    mediation_.setMode(mode);
    net2_.setMode(mode);
}

void ServiceHub::setAdsPolicy(const AdsPolicy& policy) {
    policy_ = policy;
    mediation_.setPolicy(policy);
    net2_.setPolicy(policy);
}

void ServiceHub::setFocusHandler(std::function<void(bool hasFocus)> handler) {
    // The first SDK gets a copy and only the last use moves; the other way round, the first would
    // be handed a moved-from handler.
    mediation_.setFocusHandler(handler);
    net2_.setFocusHandler(std::move(handler));
}

// Only these three follow the real-time clock. Notifications come due by local wall time, through
// setLocalWallTime.
void ServiceHub::advance(int64_t nowRealMicros) {
    remote_.advance(nowRealMicros);
    mediation_.advance(nowRealMicros);
    net2_.advance(nowRealMicros);
}

bool ServiceHub::registerAdFormat(const std::string& format, const std::string& adUnitId) {
    // An empty id is refused because resolveUnit returns an empty string to signal failure.
    if (!formatInfo(format) || adUnitId.empty()) return false;
    // Registering a FORMAT again replaces its unit id.
    formats_[format] = adUnitId;
    redactor_->add(adUnitId, format);
    return true;
}

std::string ServiceHub::adUnitFor(const std::string& format) const {
    auto it = formats_.find(format);
    return it == formats_.end() ? std::string() : it->second;
}

void ServiceHub::useSecrets(const ServiceSecrets& secrets) {
    if (!secrets.mediationSdkKey().empty()) redactor_->add(secrets.mediationSdkKey(), "sdk key");
    for (const auto& [name, id] : secrets.adUnits()) {
        // A unit whose name is not a FORMAT cannot be used in ad steps, but its id still has to be
        // masked under that name.
        if (!registerAdFormat(name, id)) redactor_->add(id, name);
    }
    // Logs only whether a key is present and how many units there are, not their values.
    log_.info("ServiceHub: " + std::string(secrets.mediationSdkKey().empty() ? "no" : "a") +
              " mediation SDK key and " + std::to_string(secrets.adUnits().size()) + " ad units configured");
}

// The names here must agree with sdkNames(). The returned log belongs to the hub and lives as long
// as it does.
const CallLog* ServiceHub::calls(std::string_view sdk) const {
    if (sdk == "mediation") return &mediation_.calls();
    if (sdk == "net2") return &net2_.calls();
    if (sdk == "analytics") return &analytics_.calls();
    if (sdk == "attribution") return &attribution_.calls();
    if (sdk == "remote") return &remote_.calls();
    if (sdk == "notifications") return &notifications_.calls();
    return nullptr;
}

// ---- ad steps

bool ServiceHub::parseAdStep(const std::vector<std::string>& all, AdStep& step, std::string& error) {
    // The leading "ad" is optional: "ad banner loaded" and "banner loaded" both leave FORMAT in
    // words[0], EVENT in words[1] and arguments from words[2] on.
    std::vector<std::string> words(all.begin() + (!all.empty() && all[0] == "ad" ? 1 : 0), all.end());
    if (words.size() < 2) {
        error = "ad: expected FORMAT EVENT [ARGS]";
        return false;
    }
    const FormatInfo* format = formatInfo(words[0]);
    if (!format) {
        error = "ad: unknown format '" + words[0] + "' (one of " + joinNames(true) + ")";
        return false;
    }
    const EventName* event = nullptr;
    for (const auto& e : kEvents)
        if (words[1] == e.name) event = &e;
    if (!event) {
        error = "ad: unknown event '" + words[1] + "' (one of " + joinNames(false) + ")";
        return false;
    }
    AdStep parsed;
    parsed.format = words[0];
    parsed.event = event->event;
    const std::size_t args = words.size() - 2;
    // Returns true when there is an error, and names the first extra word. For "banner loaded now"
    // there is 1 argument with 0 allowed, so words[2], "now", is reported.
    auto tooMany = [&](std::size_t allowed) {
        if (args <= allowed) return false;
        error = "ad " + words[0] + " " + words[1] + ": unexpected '" + words[2 + allowed] + "'";
        return true;
    };
    // The two SDKs write codes differently: net2 takes whole numbers, mediation whatever its own
    // parseError accepts. "none" is let through for net2 only where allowNone is set, which is the
    // failed event.
    auto codeOk = [&](const std::string& code, bool allowNone) {
        if (format->net2 ? (readInt(code) || (allowNone && code == "none"))
                         : MediationSdk::parseError(code).has_value())
            return true;
        error = "ad " + words[0] + " " + words[1] + ": bad error CODE '" + code + "' (" +
                (format->net2 ? std::string(allowNone ? "a whole number or none" : "a whole number")
                              : std::string("a whole number or a name such as NO_FILL")) +
                ")";
        return false;
    };
    switch (parsed.event) {
        case Step::Event::Failed:
            if (args < 1) {
                error = "ad " + words[0] + " failed: needs an error CODE";
                return false;
            }
            if (tooMany(1) || !codeOk(words[2], true)) return false;
            parsed.code = words[2];
            break;
        case Step::Event::DisplayFailed:
            if (tooMany(1)) return false;
            // The code is optional here. A missing one leaves parsed.code empty, and applyAdStep
            // then picks a default.
            if (args == 1) {
                if (!codeOk(words[2], false)) return false;
                parsed.code = words[2];
            }
            // The net2 test is needed because the second kind of a mediation row is only a filler
            // that could compare equal to Banner.
            if (format->second == SecondAdsSdk::Format::Banner && format->net2) {
                error = "ad net2-banner display-failed: a banner view has no display failure";
                return false;
            }
            break;
        case Step::Event::Revenue: {
            if (args < 2) {
                error = "ad " + words[0] + " revenue: needs NETWORK VALUE";
                return false;
            }
            if (tooMany(2)) return false;
            auto value = readDouble(words[3]);
            if (!value) {
                error = "ad " + words[0] + " revenue: VALUE '" + words[3] + "' is not a number";
                return false;
            }
            parsed.network = words[2];
            parsed.value = *value;
            break;
        }
        case Step::Event::Reward:
            if (parsed.format != "rewarded") {
                error = "ad " + words[0] + " reward: only rewarded ads pay a reward";
                return false;
            }
            if (tooMany(0)) return false;
            break;
        default:
            if (tooMany(0)) return false;
            break;
    }
    // The caller's step is written only on success, so a refused line leaves it as it was.
    step = std::move(parsed);
    return true;
}

// Returns the registered unit, or else the one unregistered unit of the same kind. An empty result
// means failure with error set. The format must be in the table, since info is used without a null
// test; applyAdStep checks that first.
std::string ServiceHub::resolveUnit(const std::string& format, std::string& error) const {
    if (auto it = formats_.find(format); it != formats_.end()) return it->second;
    const FormatInfo* info = formatInfo(format);
    std::vector<std::string> candidates =
        info->net2 ? net2_.units(info->second) : mediation_.units(info->mediation);
    // Units claimed by a FORMAT are ruled out. If banner is registered as A and the SDK has seen
    // banners A and B, then banner2 resolves to B; with neither registered, both remain and the
    // step fails as ambiguous.
    std::erase_if(candidates, [&](const std::string& id) {
        return std::any_of(formats_.begin(), formats_.end(), [&](const auto& f) { return f.second == id; });
    });
    if (candidates.size() == 1) return candidates.front();
    error = "ad " + format + ": no ad unit is registered for " + format +
            (candidates.empty() ? " and the game has requested none of its kind"
                                : " and several units of its kind are in use");
    return {};
}

bool ServiceHub::applyAdStep(const std::vector<std::string>& words, std::string& error) {
    AdStep step;
    // The && stops a malformed line before it reaches an SDK and keeps the parser's message in
    // error.
    return parseAdStep(words, step, error) && applyAdStep(step, error);
}

bool ServiceHub::applyAdStep(const AdStep& step, std::string& error) {
    const FormatInfo* info = formatInfo(step.format);
    // Checked again because a step can also be filled in by hand, without the parser.
    if (!info) {
        error = "ad: unknown format '" + step.format + "'";
        return false;
    }
    const std::string unit = resolveUnit(step.format, error);
    if (unit.empty()) return false;
    std::string why;
    bool ok = false;
    using E = AdStep::Event;
    if (!info->net2) {
        MediationSdk& m = mediation_;
        // Computed for every event but used only by the two failure events. A parsed failed step
        // has a code, so among parsed steps the default serves display-failed without one.
        const MediationSdk::ErrorInfo code =
            step.code.empty() ? MediationSdk::error(MediationSdk::kAdDisplayFailed)
                              : MediationSdk::parseError(step.code).value_or(MediationSdk::ErrorInfo{});
        switch (step.event) {
            case E::Loaded:
                ok = m.completeLoad(unit, &why);
                break;
            case E::Failed:
                ok = m.failLoad(unit, code, &why);
                break;
            case E::Shown:
                ok = m.raiseDisplayed(unit, &why);
                break;
            case E::DisplayFailed:
                ok = m.raiseDisplayFailed(unit, code, &why);
                break;
            case E::Clicked:
                ok = m.raiseClicked(unit, &why);
                break;
            case E::Closed:
                ok = m.raiseHidden(unit, &why);
                break;
            case E::Reward:
                ok = m.raiseReward(unit, &why);
                break;
            case E::Revenue:
                ok = m.raiseRevenue(unit, step.network, step.value, &why);
                break;
        }
    } else {
        SecondAdsSdk& n = net2_;
        // An empty code becomes 0. So does "none", but the Failed case tests for that word before
        // this value is used.
        const SecondAdsSdk::AdError code = SecondAdsSdk::error(readInt(step.code).value_or(0));
        // Paid values are in millionths of a dollar: 0.0125 becomes 12500. Rounding avoids losing
        // a unit when the product lands just below a whole number.
        const SecondAdsSdk::AdValue value{"USD", static_cast<int64_t>(std::llround(step.value * 1e6))};
        switch (step.event) {
            case E::Loaded:
                ok = n.completeLoad(unit, &why);
                break;
            case E::Failed:
                // "none" ends the load through completeLoadEmpty, with no error code, instead of
                // through failLoad.
                ok = step.code == "none" ? n.completeLoadEmpty(unit, &why) : n.failLoad(unit, code, &why);
                break;
            case E::Shown:
                // A banner has no opening, so it raises just the impression. Other kinds open
                // first, and if that is refused the && skips the impression and why keeps the
                // reason for the refusal.
                ok = info->second == SecondAdsSdk::Format::Banner
                         ? n.raiseImpression(unit, &why)
                         : n.raiseOpened(unit, &why) && n.raiseImpression(unit, &why);
                break;
            case E::DisplayFailed:
                ok = n.raiseShowFailed(unit, code, &why);
                break;
            case E::Clicked:
                ok = n.raiseClicked(unit, &why);
                break;
            case E::Closed:
                ok = n.raiseClosed(unit, &why);
                break;
            case E::Reward:
                why = "only rewarded ads pay a reward";
                break;
            case E::Revenue:
                ok = n.raisePaid(unit, value, &why);
                break;
        }
    }
    // The SDK's reason may name the raw unit id, so it is masked before it goes into the message.
    if (!ok) error = "ad " + step.format + ": " + redactor_->apply(why);
    return ok;
}

}  // namespace eng
