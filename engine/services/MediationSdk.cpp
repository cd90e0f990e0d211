/*
 * Keeps one Unit per ad-unit id and moves it through load, fill, show and close, posting each
 * outcome as an event. SDK calls record themselves and change the unit's flags; in Auto mode they
 * also queue the follow-up in due_ for a later advance(). The driving methods cause the same
 * outcomes by hand, and both paths share fill() and the same flags. Because the two can overlap,
 * each queued action carries the unit's serial number and does nothing when the unit has moved on.
 */
#include "engine/services/MediationSdk.h"

#include <algorithm>
#include <charconv>

namespace eng {

namespace {

struct NamedCode {
    int code;
    const char* name;
};
// Searched in both directions, by code in error() and by name in parseError(), and the first match
// wins, so codes and names must stay unique. A code that is not listed still works, only without a
// name.
constexpr NamedCode kNamedCodes[] = {
    {MediationSdk::kNoFill, "NO_FILL"},
    {MediationSdk::kUnspecified, "UNSPECIFIED"},
    {MediationSdk::kNetworkError, "NETWORK_ERROR"},
    {MediationSdk::kNetworkTimeout, "NETWORK_TIMEOUT"},
    {MediationSdk::kNoNetwork, "NO_NETWORK"},
    {MediationSdk::kFullscreenAdNotReady, "FULLSCREEN_AD_NOT_READY"},
    {MediationSdk::kAdDisplayFailed, "AD_DISPLAY_FAILED"},
};

// Returns false in every case, so a driving method can give its reason and fail in one statement.
// A null `why` drops the text.
bool refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Wording for the failure reasons given to drivers; formatLabel() has the fixed upper-case labels.
// The return after the switch serves values outside the enum.
const char* formatWord(MediationSdk::Format format) {
    switch (format) {
        case MediationSdk::Format::Banner:
            return "banner";
        case MediationSdk::Format::MRec:
            return "MRec";
        case MediationSdk::Format::Interstitial:
            return "interstitial";
        case MediationSdk::Format::Rewarded:
            return "rewarded ad";
        case MediationSdk::Format::AppOpen:
            return "app-open ad";
    }
    return "ad";
}

}  // namespace

// An unlisted code gets an empty name, which makes ErrorInfo::text() fall back to the number:
// error(204) reads "NO_FILL", error(7) reads "7".
MediationSdk::ErrorInfo MediationSdk::error(int code) {
    for (const auto& named : kNamedCodes)
        if (named.code == code) return {code, named.name};
    return {code, {}};
}

std::optional<MediationSdk::ErrorInfo> MediationSdk::parseError(const std::string& text) {
    for (const auto& named : kNamedCodes)
        if (text == named.name) return ErrorInfo{named.code, named.name};
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // from_chars stops at the first character that does not fit, so the end test is what refuses
    // "204x": it reads 204 but leaves the x. A number too large for int sets ec and is refused
    // too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // Going through error() gives a numeric text its name as well, so "204" and "NO_FILL" yield
    // the same result.
    return error(code);
}

const char* MediationSdk::formatLabel(Format format) {
    switch (format) {
        case Format::Banner:
            return "BANNER";
        case Format::MRec:
            return "MREC";
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::AppOpen:
            return "APPOPEN";
    }
    return "?";
}

// These names are the position argument recorded by createView() and moveView(), so changing one
// changes what readers of the call log have to match.
const char* MediationSdk::positionName(Position position) {
    switch (position) {
        case Position::TopLeft:
            return "TopLeft";
        case Position::TopCenter:
            return "TopCenter";
        case Position::TopRight:
            return "TopRight";
        case Position::Centered:
            return "Centered";
        case Position::CenterLeft:
            return "CenterLeft";
        case Position::CenterRight:
            return "CenterRight";
        case Position::BottomLeft:
            return "BottomLeft";
        case Position::BottomCenter:
            return "BottomCenter";
        case Position::BottomRight:
            return "BottomRight";
    }
    return "?";
}

MediationSdk::MediationSdk(MainLoop& loop, AdsPolicy policy) : AdsSdkBase(loop, std::move(policy)) {}

// Gives the member itself, so subscribing through this or through the named field reaches the same
// handlers. A value outside the enum falls back to the banner events, since a reference has to be
// returned.
MediationSdk::AdEvents& MediationSdk::events(Format format) {
    switch (format) {
        case Format::Banner:
            return bannerEvents;
        case Format::MRec:
            return mrecEvents;
        case Format::Interstitial:
            return interstitialEvents;
        case Format::Rewarded:
            return rewardedEvents;
        case Format::AppOpen:
            return appOpenEvents;
    }
    return bannerEvents;
}

// ---- initialisation

void MediationSdk::setHasUserConsent(bool consent) {
    calls_.record("setHasUserConsent", CallArgs().flag("consent", consent));
    consent_ = consent;
}

void MediationSdk::setSdkKey(const std::string& key) {
    // Only the presence of a key is recorded, so its value stays out of the log.
    calls_.record("setSdkKey", key.empty() ? "key empty" : "key set");
    sdkKey_ = key;
}

void MediationSdk::initialize() {
    calls_.record("initialize");
    // A repeated call is recorded but does not start a second initialisation.
    if (initRequested_) return;
    initRequested_ = true;
    if (!holdInit_) completeInitialization();
}

bool MediationSdk::completeInitialization() {
    // Succeeds once, and only after initialize(). With initialisation held, this is the call that
    // finishes it.
    if (!initRequested_ || initialized_) return false;
    initialized_ = true;
    // The consent is copied when the event is posted, so a setHasUserConsent() made before the
    // drain does not change what handlers receive.
    postEvent([this, config = SdkConfiguration{consent_}] { initialized.raise(config); });
    return true;
}

// ---- units

MediationSdk::Unit& MediationSdk::unit(const std::string& adUnitId, Format format) {
    // The format is fixed by the first use of an id. A later call with another format gets the
    // existing unit unchanged, which is why load() and show() compare the format themselves.
    auto it = units_.find(adUnitId);
    if (it == units_.end()) {
        order_.push_back(adUnitId);
        // A std::map keeps references to its elements valid while others are added, so a Unit&
        // stays usable. The id enters order_ and units_ together, which units() relies on when it
        // looks up each id with at().
        it = units_.emplace(adUnitId, Unit{}).first;
        it->second.format = format;
    }
    return it->second;
}

MediationSdk::Unit* MediationSdk::findUnit(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

const MediationSdk::Unit* MediationSdk::findUnit(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

std::optional<MediationSdk::Format> MediationSdk::formatOf(const std::string& adUnitId) const {
    const Unit* u = findUnit(adUnitId);
    if (!u) return std::nullopt;
    return u->format;
}

std::vector<std::string> MediationSdk::units(Format format) const {
    std::vector<std::string> out;
    for (const auto& id : order_)
        if (units_.at(id).format == format) out.push_back(id);
    return out;
}

const MediationSdk::ViewState* MediationSdk::view(const std::string& adUnitId) const {
    const Unit* u = findUnit(adUnitId);
    // A unit that was never created as a view gives null. The pointer looks into the live unit, so
    // it follows later changes instead of holding a snapshot.
    return u && u->created ? &u->view : nullptr;
}

bool MediationSdk::isLoading(const std::string& adUnitId) const {
    const Unit* u = findUnit(adUnitId);
    // Also true for a view between its creation and its fill or failure, as createView() sets the
    // same flag.
    return u && u->loadPending;
}

bool MediationSdk::isShowing(const std::string& adUnitId) const {
    const Unit* u = findUnit(adUnitId);
    return u && u->showing;
}

// Network and revenue come from the policy, and the placement is left empty. raiseRevenue()
// replaces the first two in its own copy.
MediationSdk::AdInfo MediationSdk::info(const std::string& adUnitId, const Unit& u) const {
    return AdInfo{adUnitId, u.format, policy_.networkName, policy_.revenue, {}};
}

// ---- views

std::string MediationSdk::viewArgs(const std::string& adUnitId) const {
    return CallArgs().text("unit", unitLabel(adUnitId));
}

// Creating an existing view again resets its position and loaded state and starts a new load, but
// visibility, extra parameters, colour and width carry over. A view that was visible can therefore
// pay again at the next fill without another show call.
void MediationSdk::createView(const char* call, const std::string& adUnitId, Format format,
                              Position position) {
    calls_.record(call,
                  CallArgs().text("unit", unitLabel(adUnitId)).text("position", positionName(position)));
    Unit& u = unit(adUnitId, format);
    u.created = true;
    u.view.position = position;
    u.view.loaded = false;
    u.paidSinceFill = false;
    u.loadPending = true;
    // Marks this request as the current one. If a new view is created twice before filling, the
    // serial goes from 1 to 2; the fill queued with 1 then finds a mismatch and does nothing, and
    // the one queued with 2 fills the view.
    const uint64_t serial = ++u.serial;
    if (policy_.mode == AdsMode::Auto) {
        due_.at(now_ + policy_.fillDelayMicros, [this, adUnitId, serial] {
            Unit* v = findUnit(adUnitId);
            // The loadPending test covers a load that a driver completed first: fill() clears the
            // flag but leaves the serial alone, so the serial by itself would let a second fill
            // through.
            if (v && v->serial == serial && v->loadPending) fill(adUnitId);
        });
    }
}

void MediationSdk::showView(const char* call, const std::string& adUnitId, Format format) {
    calls_.record(call, viewArgs(adUnitId));
    Unit* u = findUnit(adUnitId);
    // A show before creation, or through the other view format's call, is recorded and otherwise
    // ignored. A show before the fill does count: the view becomes visible now and fill() pays
    // later.
    if (!u || !u->created || u->format != format) return;
    u->view.visible = true;
    autoPayView(adUnitId, *u);
}

void MediationSdk::hideView(const char* call, const std::string& adUnitId, Format format) {
    calls_.record(call, viewArgs(adUnitId));
    Unit* u = findUnit(adUnitId);
    if (u && u->created && u->format == format) u->view.visible = false;
}

void MediationSdk::moveView(const char* call, const std::string& adUnitId, Format format, Position position) {
    calls_.record(call,
                  CallArgs().text("unit", unitLabel(adUnitId)).text("position", positionName(position)));
    Unit* u = findUnit(adUnitId);
    if (u && u->created && u->format == format) u->view.position = position;
}

// Called from both showView() and fill(), because either may be the last condition to come true.
// Hiding and showing a paid view posts nothing more; the next fill() clears the flag and allows
// one more payment.
void MediationSdk::autoPayView(const std::string& adUnitId, Unit& u) {
    if (policy_.mode != AdsMode::Auto || !u.view.loaded || !u.view.visible || u.paidSinceFill) return;
    u.paidSinceFill = true;
    // The event runs after this call has returned, so it carries its own copy of the info rather
    // than a reference to the unit.
    AdInfo i = info(adUnitId, u);
    postEvent([this, i] { events(i.format).revenuePaid.raise(i.adUnitId, i); });
}

// The public view calls only tie a recorded name and a format to a shared helper, so banners and
// MRecs follow the same rules.
void MediationSdk::createBanner(const std::string& adUnitId, Position position) {
    createView("createBanner", adUnitId, Format::Banner, position);
}

void MediationSdk::setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
    calls_.record("setBannerExtraParameter",
                  CallArgs().text("unit", unitLabel(adUnitId)).text("key", key).text("value", value));
    Unit* u = findUnit(adUnitId);
    // A repeated key is appended, not replaced, so the list shows each call made since the unit
    // was first created. Calls before creation are recorded but leave no state.
    if (u && u->created && u->format == Format::Banner) u->view.extraParameters.emplace_back(key, value);
}

void MediationSdk::setBannerBackgroundColor(const std::string& adUnitId, Color color) {
    // The float channels are widened to double before printing, so 0.5 is recorded as 0.5 but 0.1
    // as 0.10000000149011612. Comparisons against the log need to allow for that.
    calls_.record("setBannerBackgroundColor", CallArgs()
                                                  .text("unit", unitLabel(adUnitId))
                                                  .number("r", color.r)
                                                  .number("g", color.g)
                                                  .number("b", color.b)
                                                  .number("a", color.a));
    Unit* u = findUnit(adUnitId);
    if (u && u->created && u->format == Format::Banner) u->view.backgroundColor = color;
}

void MediationSdk::setBannerWidth(const std::string& adUnitId, float width) {
    calls_.record("setBannerWidth", CallArgs().text("unit", unitLabel(adUnitId)).number("width", width));
    Unit* u = findUnit(adUnitId);
    if (u && u->created && u->format == Format::Banner) u->view.width = width;
}

void MediationSdk::showBanner(const std::string& adUnitId) {
    showView("showBanner", adUnitId, Format::Banner);
}
void MediationSdk::hideBanner(const std::string& adUnitId) {
    hideView("hideBanner", adUnitId, Format::Banner);
}
void MediationSdk::updateBannerPosition(const std::string& adUnitId, Position position) {
    moveView("updateBannerPosition", adUnitId, Format::Banner, position);
}

void MediationSdk::createMRec(const std::string& adUnitId, Position position) {
    createView("createMRec", adUnitId, Format::MRec, position);
}
void MediationSdk::showMRec(const std::string& adUnitId) {
    showView("showMRec", adUnitId, Format::MRec);
}
void MediationSdk::hideMRec(const std::string& adUnitId) {
    hideView("hideMRec", adUnitId, Format::MRec);
}
void MediationSdk::updateMRecPosition(const std::string& adUnitId, Position position) {
    moveView("updateMRecPosition", adUnitId, Format::MRec, position);
}

// ---- full-screen formats

void MediationSdk::load(const char* call, const std::string& adUnitId, Format format) {
    calls_.record(call, viewArgs(adUnitId));
    Unit& u = unit(adUnitId, format);
    // A second load while one is pending, or a load during a show, is recorded but starts nothing,
    // so one pending load gets one answer.
    if (u.format != format || u.loadPending || u.showing) return;
    u.loadPending = true;
    // Outdates fills queued by earlier loads. For example, a load takes serial 1, failLoad() makes
    // it 2 and the next load 3, so the fill queued with 1 cannot answer the new load early.
    const uint64_t serial = ++u.serial;
    if (policy_.mode == AdsMode::Auto) {
        due_.at(now_ + policy_.fillDelayMicros, [this, adUnitId, serial] {
            Unit* v = findUnit(adUnitId);
            if (v && v->serial == serial && v->loadPending) fill(adUnitId);
        });
    }
}

// Looks the unit up without creating it, so asking about an unknown id answers false and does not
// add the id to units(). The recorded call includes the answer given.
bool MediationSdk::isReady(const char* call, const std::string& adUnitId, Format format) {
    const Unit* u = findUnit(adUnitId);
    const bool ready = u && u->format == format && u->ready;
    calls_.record(call, CallArgs().text("unit", unitLabel(adUnitId)).flag("ready", ready));
    return ready;
}

void MediationSdk::show(const char* call, const std::string& adUnitId, Format format) {
    calls_.record(call, viewArgs(adUnitId));
    Unit& u = unit(adUnitId, format);
    if (u.format != format) return;
    if (!u.ready || u.showing) {
        // A script decides its own outcomes, so Script posts no failure here. In the other modes
        // the failure leaves the flags alone, and an ad that is already showing goes on showing.
        if (policy_.mode == AdsMode::Script) return;
        AdInfo i = info(adUnitId, u);
        ErrorInfo e = error(kFullscreenAdNotReady);
        postEvent([this, i, e] { events(i.format).displayFailed.raise(i.adUnitId, e, i); });
        return;
    }
    // Showing uses up the fill: another show needs a new load to complete first.
    u.ready = false;
    u.showing = true;
    u.paidSinceFill = false;
    const uint64_t serial = ++u.serial;
    // Without Auto nothing closes the ad by itself; it counts as showing until raiseHidden() or
    // raiseDisplayFailed() is called.
    if (policy_.mode != AdsMode::Auto) return;
    AdInfo i = info(adUnitId, u);
    // Posted ahead of the displayed event, so that the loss of focus comes first in the queue.
    postFocus(false);
    postEvent([this, i] { events(i.format).displayed.raise(i.adUnitId, i); });
    due_.at(now_ + policy_.showMicros, [this, adUnitId, serial] { endAutoShow(adUnitId, serial); });
}

void MediationSdk::endAutoShow(const std::string& adUnitId, uint64_t serial) {
    Unit* u = findUnit(adUnitId);
    if (!u || u->serial != serial || !u->showing) return;  // closed meanwhile by a driver
    // Cleared before the events are posted, so a handler of the hidden event can already load the
    // next ad; load() ignores calls while the unit is showing.
    u->showing = false;
    AdInfo i = info(adUnitId, *u);
    if (u->format == Format::Rewarded)
        postEvent([this, i] { rewardedEvents.rewardReceived.raise(i.adUnitId, Reward{}, i); });
    postEvent([this, i] { events(i.format).revenuePaid.raise(i.adUnitId, i); });
    // The reward and the revenue are posted before this in either order of focus, so a handler
    // that settles the reward on close has already received it.
    auto close = [this, i] { events(i.format).hidden.raise(i.adUnitId, i); };
    if (policy_.focusOrder == FocusOrder::CloseThenFocus) {
        postEvent(close);
        postFocus(true);
    } else {
        postFocus(true);
        postEvent(close);
    }
}

// As with the views, the full-screen calls only choose the recorded name and the format for
// load(), isReady() and show().
void MediationSdk::loadInterstitial(const std::string& id) {
    load("loadInterstitial", id, Format::Interstitial);
}
bool MediationSdk::isInterstitialReady(const std::string& id) {
    return isReady("isInterstitialReady", id, Format::Interstitial);
}
void MediationSdk::showInterstitial(const std::string& id) {
    show("showInterstitial", id, Format::Interstitial);
}
void MediationSdk::loadRewardedAd(const std::string& id) {
    load("loadRewardedAd", id, Format::Rewarded);
}
bool MediationSdk::isRewardedAdReady(const std::string& id) {
    return isReady("isRewardedAdReady", id, Format::Rewarded);
}
void MediationSdk::showRewardedAd(const std::string& id) {
    show("showRewardedAd", id, Format::Rewarded);
}
void MediationSdk::loadAppOpenAd(const std::string& id) {
    load("loadAppOpenAd", id, Format::AppOpen);
}
bool MediationSdk::isAppOpenAdReady(const std::string& id) {
    return isReady("isAppOpenAdReady", id, Format::AppOpen);
}
void MediationSdk::showAppOpenAd(const std::string& id) {
    show("showAppOpenAd", id, Format::AppOpen);
}

// ---- time and driving

void MediationSdk::advance(int64_t nowRealMicros) {
    // Actions run here change unit state at once but post their events, so handlers see the
    // results at a later drain of the main loop.
    runDue(nowRealMicros);
}

void MediationSdk::fill(const std::string& adUnitId) {
    // The unit must exist, since at() throws for an unknown id; the callers look it up first.
    Unit& u = units_.at(adUnitId);
    u.loadPending = false;
    u.paidSinceFill = false;
    if (isView(u.format))
        u.view.loaded = true;
    else
        u.ready = true;
    AdInfo i = info(adUnitId, u);
    postEvent([this, i] { events(i.format).loaded.raise(i.adUnitId, i); });
    // Comes after the loaded event is posted, so handlers learn of the fill before they receive
    // its revenue.
    if (isView(u.format)) autoPayView(adUnitId, u);
}

// A full-screen unit needs a pending load, but a created view can be filled again and again, like
// a banner that refreshes. In Auto each such fill of a visible view pays once more.
bool MediationSdk::completeLoad(const std::string& adUnitId, std::string* why) {
    Unit* u = findUnit(adUnitId);
    if (!u) return refuse(why, "no ad of unit " + unitLabel(adUnitId) + " was requested");
    if (isView(u->format)) {
        if (!u->created) return refuse(why, std::string("the ") + formatWord(u->format) + " was not created");
    } else if (!u->loadPending) {
        return refuse(why, std::string("no ") + formatWord(u->format) + " load is pending");
    }
    fill(adUnitId);
    return true;
}

bool MediationSdk::failLoad(const std::string& adUnitId, const ErrorInfo& err, std::string* why) {
    Unit* u = findUnit(adUnitId);
    if (!u) return refuse(why, "no ad of unit " + unitLabel(adUnitId) + " was requested");
    if (isView(u->format)) {
        if (!u->created) return refuse(why, std::string("the ") + formatWord(u->format) + " was not created");
        // A failed refresh also takes away the earlier fill, so showing the view pays nothing
        // until it fills again.
        u->view.loaded = false;
    } else if (!u->loadPending) {
        return refuse(why, std::string("no ") + formatWord(u->format) + " load is pending");
    }
    u->loadPending = false;
    // Cancels the automatic fill that may still be queued for this load.
    ++u->serial;
    const Format format = u->format;
    postEvent([this, adUnitId, format, err] { events(format).loadFailed.raise(adUnitId, err); });
    return true;
}

bool MediationSdk::raiseDisplayed(const std::string& adUnitId, std::string* why) {
    Unit* u = findUnit(adUnitId);
    // A view only has to exist, even if hidden or not filled, while a full-screen ad must be open.
    // The call changes no state, so the event can be raised more than once.
    if (!u || (isView(u->format) ? !u->created : !u->showing))
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not showing");
    AdInfo i = info(adUnitId, *u);
    postEvent([this, i] { events(i.format).displayed.raise(i.adUnitId, i); });
    return true;
}

bool MediationSdk::raiseDisplayFailed(const std::string& adUnitId, const ErrorInfo& err, std::string* why) {
    Unit* u = findUnit(adUnitId);
    if (!u || isView(u->format) || !u->showing)
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not a full-screen ad being shown");
    u->showing = false;
    // Cancels the automatic close. After a first load (serial 1) and show (serial 2) this makes it
    // 3, so the close queued with 2 returns early and posts no reward, revenue or hidden event.
    ++u->serial;
    AdInfo i = info(adUnitId, *u);
    postEvent([this, i, err] { events(i.format).displayFailed.raise(i.adUnitId, err, i); });
    return true;
}

bool MediationSdk::raiseClicked(const std::string& adUnitId, std::string* why) {
    Unit* u = findUnit(adUnitId);
    // The click leaves the ad open, so a driver still has to close a full-screen ad with
    // raiseHidden().
    if (!u || (isView(u->format) ? !u->created : !u->showing))
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not showing");
    AdInfo i = info(adUnitId, *u);
    postEvent([this, i] { events(i.format).clicked.raise(i.adUnitId, i); });
    return true;
}

bool MediationSdk::raiseHidden(const std::string& adUnitId, std::string* why) {
    Unit* u = findUnit(adUnitId);
    if (!u || isView(u->format) || !u->showing)
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not a full-screen ad being shown");
    // Posts the hidden event alone, without reward, revenue or focus. Raise the reward and the
    // revenue before this call, because both are refused once the ad is no longer showing.
    u->showing = false;
    ++u->serial;
    AdInfo i = info(adUnitId, *u);
    postEvent([this, i] { events(i.format).hidden.raise(i.adUnitId, i); });
    return true;
}

bool MediationSdk::raiseReward(const std::string& adUnitId, std::string* why) {
    // Uses the default reward, one unit labelled "Reward", the same as an automatic show gives.
    return raiseReward(adUnitId, Reward{}, why);
}

bool MediationSdk::raiseReward(const std::string& adUnitId, const Reward& reward, std::string* why) {
    Unit* u = findUnit(adUnitId);
    // Only the format and the open show are tested, not whether a reward was already given, so
    // each call posts another one.
    if (!u || u->format != Format::Rewarded || !u->showing)
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not a rewarded ad being shown");
    AdInfo i = info(adUnitId, *u);
    postEvent([this, i, reward] { rewardedEvents.rewardReceived.raise(i.adUnitId, reward, i); });
    return true;
}

bool MediationSdk::raiseRevenue(const std::string& adUnitId, const std::string& networkName, double revenue,
                                std::string* why) {
    Unit* u = findUnit(adUnitId);
    if (!u || (isView(u->format) ? !u->created : !u->showing))
        return refuse(why, "unit " + unitLabel(adUnitId) + " is not showing");
    AdInfo i = info(adUnitId, *u);
    // Replaces the policy's values in this copy only. paidSinceFill is left alone, so a visible
    // view in Auto still makes its own payment for the fill.
    i.networkName = networkName;
    i.revenue = revenue;
    postEvent([this, i] { events(i.format).revenuePaid.raise(i.adUnitId, i); });
    return true;
}

}  // namespace eng
