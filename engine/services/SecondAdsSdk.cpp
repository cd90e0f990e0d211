/*
 * Keeps main-loop state for ad units, banner views and full-screen ads, and turns calls on it into
 * events that run on a worker thread. Loads become fills, errors or empty answers either through
 * timers in due_, which Auto mode sets, or through the driving methods that take an ad-unit id;
 * both routes end in the same helpers, fillBanner and answer. Worker tasks capture the shared
 * event object and copies of their data, so they never look into the banner or ad maps. Serials
 * from one counter tell a timer whether the load or show it was set for is still the current one.
 * Timers run inside advance, which then waits for the worker to empty its queue.
 */
#include "engine/services/SecondAdsSdk.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The constant false lets a driving method refuse in a single return statement. A null why drops
// the text.
bool refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

// Codes outside 0 to 5 still get a readable message: 9 gives "Error code 9."
SecondAdsSdk::AdError SecondAdsSdk::error(int code) {
    switch (code) {
        case 0:
            return {code, "Internal error."};
        case 1:
            return {code, "Invalid request."};
        case 2:
            return {code, "Network error."};
        case 3:
            return {code, "No fill."};
        case 4:
            return {code, "The ad has already been shown."};
        case 5:
            return {code, "The ad is not ready."};
        default:
            return {code, "Error code " + std::to_string(code) + "."};
    }
}

// The name goes into the recorded createBannerView call, so changing a string changes the recorded
// text. The return after the switch covers a value cast from outside the enumerators.
const char* SecondAdsSdk::sizeName(AdSize size) {
    switch (size) {
        case AdSize::Banner:
            return "Banner";
        case AdSize::SmartBanner:
            return "SmartBanner";
        case AdSize::Leaderboard:
            return "Leaderboard";
        case AdSize::AnchoredAdaptive:
            return "AnchoredAdaptive";
    }
    return "?";
}

const char* SecondAdsSdk::positionName(Position position) {
    switch (position) {
        case Position::Top:
            return "Top";
        case Position::Bottom:
            return "Bottom";
        case Position::TopLeft:
            return "TopLeft";
        case Position::TopRight:
            return "TopRight";
        case Position::BottomLeft:
            return "BottomLeft";
        case Position::BottomRight:
            return "BottomRight";
        case Position::Center:
            return "Center";
    }
    return "?";
}

const char* SecondAdsSdk::formatName(Format format) {
    switch (format) {
        case Format::Banner:
            return "banner";
        case Format::Interstitial:
            return "interstitial";
        case Format::AppOpen:
            return "app-open";
    }
    return "?";
}

// The policy is handed to the base, which is built before any member here.
SecondAdsSdk::SecondAdsSdk(MainLoop& loop, AdsPolicy policy) : AdsSdkBase(loop, std::move(policy)) {}

// The base part outlives every member, so a queued task that still calls postFocus through this
// finds it intact while worker_ is being torn down.
SecondAdsSdk::~SecondAdsSdk() = default;

// The first format seen for a unit sticks: emplace leaves an existing entry alone, and a repeat is
// not added to unitOrder_ again. The driving methods choose between banner and full-screen by this
// format.
void SecondAdsSdk::note(const std::string& adUnitId, Format format) {
    if (unitFormats_.emplace(adUnitId, format).second) unitOrder_.push_back(adUnitId);
}

std::optional<SecondAdsSdk::Format> SecondAdsSdk::formatOf(const std::string& adUnitId) const {
    auto it = unitFormats_.find(adUnitId);
    if (it == unitFormats_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> SecondAdsSdk::units(Format format) const {
    std::vector<std::string> out;
    // at() cannot throw here, because note puts an id into unitOrder_ only after adding it to
    // unitFormats_.
    for (const auto& id : unitOrder_)
        if (unitFormats_.at(id) == format) out.push_back(id);
    return out;
}

// Counts loads still waiting for an answer. Full-screen loads alone enter pending_, so a unit used
// just for banners gives 0.
std::size_t SecondAdsSdk::pendingLoads(const std::string& adUnitId) const {
    return static_cast<std::size_t>(std::count_if(
        pending_.begin(), pending_.end(), [&](const PendingLoad& p) { return p.adUnitId == adUnitId; }));
}

// ---- initialisation

void SecondAdsSdk::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    calls_.record("initialize");
    // A second call is recorded but otherwise ignored, both after completion and while a held
    // initialisation is still waiting with its callback.
    if (initialized_ || initCallback_) return;
    initCallback_ = std::move(onComplete);
    if (!holdInit_) completeInitialization();
}

// Called by initialize, or from outside to release a held initialisation. Returns false when no
// callback is waiting or completion has already happened.
bool SecondAdsSdk::completeInitialization() {
    if (!initCallback_ || initialized_) return false;
    initialized_ = true;
    // The status is copied from adapters_ now, so a later setAdapterStatuses does not alter what
    // this callback receives.
    worker_.push([callback = std::move(initCallback_), status = InitializationStatus{adapters_}] {
        if (callback) callback(status);
    });
    // A moved-from std::function has an unspecified value, and the guards test initCallback_ for
    // emptiness, so it is cleared explicitly.
    initCallback_ = nullptr;
    return true;
}

// ---- banner views

std::string SecondAdsSdk::bannerArgs(BannerView view) const {
    auto it = banners_.find(view.id);
    CallArgs args;
    args.integer("view", view.id);
    // An unknown view is still recorded by its id, without a unit. A destroyed view keeps its map
    // entry and so its unit.
    if (it != banners_.end()) args.text("unit", unitLabel(it->second.adUnitId));
    return args;
}

SecondAdsSdk::BannerView SecondAdsSdk::createBannerView(const std::string& adUnitId, AdSize size,
                                                        Position position) {
    // Banner views and full-screen ads draw from the same id counter, which starts at 1: a banner
    // created first is 1 and an ad loaded next is 2. Ids therefore rise with age, which
    // newestBanner and showingAd rely on.
    const BannerView view{nextId_++};
    note(adUnitId, Format::Banner);
    Banner b;
    b.adUnitId = adUnitId;
    b.size = size;
    b.position = position;
    b.events = std::make_shared<BannerEvents>();
    banners_.emplace(view.id, std::move(b));
    calls_.record("createBannerView", CallArgs()
                                          .integer("view", view.id)
                                          .text("unit", unitLabel(adUnitId))
                                          .text("size", sizeName(size))
                                          .text("position", positionName(position)));
    return view;
}

// Also returns the events of a destroyed view, since its entry stays in the map.
std::shared_ptr<SecondAdsSdk::BannerEvents> SecondAdsSdk::bannerEvents(BannerView view) const {
    auto it = banners_.find(view.id);
    return it == banners_.end() ? nullptr : it->second.events;
}

void SecondAdsSdk::loadBanner(BannerView view, const AdRequest& request) {
    // Recorded before the check, so calls on unknown or destroyed views appear in the record too.
    calls_.record("loadBanner", bannerArgs(view));
    auto it = banners_.find(view.id);
    if (it == banners_.end() || !it->second.alive) return;
    Banner& b = it->second;
    b.loadRequested = true;
    // A reload makes the view count as not loaded until the new fill, so showing it in between
    // pays nothing.
    b.loaded = false;
    // The new serial retires the timer of an earlier load. If the first load took serial 1 and a
    // reload takes 2, the first timer finds 2 where it expects 1 and does nothing; only the second
    // one fills.
    const uint64_t serial = b.serial = nextSerial_++;
    if (policy_.mode == AdsMode::Auto) {
        due_.at(now_ + policy_.fillDelayMicros, [this, id = view.id, serial] {
            auto found = banners_.find(id);
            // The loaded test covers a completeLoad that came before the timer: it fills without
            // changing the serial, and without this test the view would fill twice.
            if (found != banners_.end() && found->second.alive && found->second.serial == serial &&
                !found->second.loaded)
                fillBanner(id);
        });
    }
}

// The caller must pass an id present in banners_, as at() throws otherwise. The loaded event is
// queued before any impression or payment, so handlers hear it first.
void SecondAdsSdk::fillBanner(uint32_t id) {
    Banner& b = banners_.at(id);
    b.loaded = true;
    // Each fill may earn once more, so a reloaded banner pays again.
    b.paidSinceFill = false;
    worker_.push([events = b.events] { events->loaded.raise(); });
    autoPayBanner(id);
}

// Called after a fill and after a show, because either can be the last condition to come true. A
// banner filled while hidden pays when it is shown; hiding and showing it again pays nothing until
// the next fill.
void SecondAdsSdk::autoPayBanner(uint32_t id) {
    Banner& b = banners_.at(id);
    if (policy_.mode != AdsMode::Auto || !b.alive || !b.loaded || !b.visible || b.paidSinceFill) return;
    b.paidSinceFill = true;
    // Revenue in whole currency units becomes micros, rounded to the nearest: 0.0125 gives 12500.
    const AdValue value{"USD", static_cast<int64_t>(std::llround(policy_.revenue * 1e6))};
    worker_.push([events = b.events, value] {
        events->impression.raise();
        events->paid.raise(value);
    });
}

void SecondAdsSdk::showBanner(BannerView view) {
    calls_.record("showBanner", bannerArgs(view));
    auto it = banners_.find(view.id);
    if (it == banners_.end() || !it->second.alive) return;
    it->second.visible = true;
    autoPayBanner(view.id);
}

void SecondAdsSdk::hideBanner(BannerView view) {
    calls_.record("hideBanner", bannerArgs(view));
    auto it = banners_.find(view.id);
    // Only visibility changes; the fill and its paid mark stay, so a later show does not count as
    // a new ad.
    if (it != banners_.end() && it->second.alive) it->second.visible = false;
}

void SecondAdsSdk::setBannerPosition(BannerView view, Position position) {
    calls_.record("setBannerPosition", CallArgs(bannerArgs(view)).text("position", positionName(position)));
    auto it = banners_.find(view.id);
    if (it != banners_.end() && it->second.alive) it->second.position = position;
}

// The entry is marked dead, not erased. Timers then skip it, queries read it as gone, and its unit
// can still be written in later records.
void SecondAdsSdk::destroyBanner(BannerView view) {
    calls_.record("destroyBanner", bannerArgs(view));
    auto it = banners_.find(view.id);
    if (it == banners_.end()) return;
    it->second.alive = false;
    it->second.visible = false;
}

bool SecondAdsSdk::isVisible(BannerView view) const {
    auto it = banners_.find(view.id);
    return it != banners_.end() && it->second.alive && it->second.visible;
}

bool SecondAdsSdk::isBannerLoaded(BannerView view) const {
    auto it = banners_.find(view.id);
    return it != banners_.end() && it->second.alive && it->second.loaded;
}

std::optional<SecondAdsSdk::Position> SecondAdsSdk::bannerPosition(BannerView view) const {
    auto it = banners_.find(view.id);
    if (it == banners_.end() || !it->second.alive) return std::nullopt;
    return it->second.position;
}

// ---- full-screen ads

std::string SecondAdsSdk::adArgs(FullScreenAd ad) const {
    auto it = ads_.find(ad.id);
    CallArgs args;
    args.integer("ad", ad.id);
    if (it != ads_.end()) args.text("unit", unitLabel(it->second.adUnitId));
    return args;
}

// Shared by both full-screen formats; call is the name to record. The load waits in pending_ until
// the Auto timer or a driving method takes it out, and whichever comes first answers it, so the
// callback is queued at most once.
void SecondAdsSdk::loadFullScreen(const char* call, Format format, const std::string& adUnitId,
                                  LoadCallback callback) {
    calls_.record(call, CallArgs().text("unit", unitLabel(adUnitId)));
    note(adUnitId, format);
    const uint64_t serial = nextSerial_++;
    pending_.push_back({serial, adUnitId, format, std::move(callback)});
    if (policy_.mode == AdsMode::Auto) {
        // The timer keeps the serial rather than an iterator or index, since other loads may be
        // added to or erased from the vector before it runs.
        due_.at(now_ + policy_.fillDelayMicros, [this, serial] {
            auto it = std::find_if(pending_.begin(), pending_.end(),
                                   [&](const PendingLoad& p) { return p.serial == serial; });
            if (it == pending_.end()) return;  // answered meanwhile by a driver
            // Moved out before the erase, which would otherwise destroy the callback along with
            // the entry.
            PendingLoad load = std::move(*it);
            pending_.erase(it);
            answer(std::move(load), true, std::nullopt);
        });
    }
}

void SecondAdsSdk::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                    LoadCallback callback) {
    loadFullScreen("loadInterstitial", Format::Interstitial, adUnitId, std::move(callback));
}

void SecondAdsSdk::loadAppOpen(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    loadFullScreen("loadAppOpen", Format::AppOpen, adUnitId, std::move(callback));
}

// Creates the ad when withAd is set and queues the callback in every case. With neither an ad nor
// an error, the callback gets a handle with id 0 and an empty optional.
void SecondAdsSdk::answer(PendingLoad load, bool withAd, const std::optional<AdError>& err) {
    FullScreenAd handle;
    if (withAd) {
        handle = FullScreenAd{nextId_++, load.format};
        Ad ad;
        ad.adUnitId = load.adUnitId;
        ad.format = load.format;
        ad.events = std::make_shared<FullScreenEvents>();
        // Stored before the callback is queued, so the handle it receives already has an entry
        // with events to subscribe to.
        ads_.emplace(handle.id, std::move(ad));
    }
    worker_.push([callback = std::move(load.callback), handle, err] {
        if (callback) callback(handle, err);
    });
}

std::shared_ptr<SecondAdsSdk::FullScreenEvents> SecondAdsSdk::events(FullScreenAd ad) const {
    auto it = ads_.find(ad.id);
    return it == ads_.end() ? nullptr : it->second.events;
}

bool SecondAdsSdk::canShow(FullScreenAd ad) {
    auto it = ads_.find(ad.id);
    // Being shown uses the ad up for good: shown is never reset, so a closed ad needs a new load.
    const bool can = it != ads_.end() && it->second.alive && !it->second.shown;
    calls_.record("canShow", CallArgs(adArgs(ad)).flag("result", can));
    return can;
}

void SecondAdsSdk::show(FullScreenAd ad) {
    calls_.record("show", adArgs(ad));
    auto it = ads_.find(ad.id);
    if (it == ads_.end() || !it->second.alive || it->second.shown) {
        // Script leaves the failure to raiseShowFailed, and an unknown handle has no events to
        // raise it on.
        if (policy_.mode == AdsMode::Script || it == ads_.end()) return;
        // An ad that was shown before gives code 4, even if destroyed since; one destroyed before
        // any show gives 5.
        const AdError err = error(it->second.shown ? 4 : 5);
        worker_.push([events = it->second.events, err] { events->showFailed.raise(err); });
        return;
    }
    Ad& a = it->second;
    a.shown = true;
    a.showing = true;
    const uint64_t serial = a.serial = nextSerial_++;
    // In Off and Script the ad now counts as showing and stays so until it is destroyed or a
    // driving method closes or fails it.
    if (policy_.mode != AdsMode::Auto) return;
    postFocus(false);
    worker_.push([events = a.events] {
        events->opened.raise();
        events->impression.raise();
    });
    due_.at(now_ + policy_.showMicros, [this, id = ad.id, serial] { endAutoShow(id, serial); });
}

// Ends the show that Auto started, unless the ad was closed, failed or destroyed in the meantime;
// then the timer finds showing cleared and leaves without a payment or a second close.
void SecondAdsSdk::endAutoShow(uint32_t id, uint64_t serial) {
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.serial != serial || !it->second.showing) return;
    Ad& a = it->second;
    a.showing = false;
    const AdValue value{"USD", static_cast<int64_t>(std::llround(policy_.revenue * 1e6))};
    worker_.push([events = a.events, value] { events->paid.raise(value); });
    if (policy_.focusOrder == FocusOrder::CloseThenFocus) {
        // the focus return follows whatever the close handlers posted
        worker_.push([this, events = a.events] {
            events->closed.raise();
            postFocus(true);
        });
    } else {
        // Here the focus return is posted right away from the calling thread, without waiting for
        // the closed handlers to run on the worker.
        postFocus(true);
        worker_.push([events = a.events] { events->closed.raise(); });
    }
}

void SecondAdsSdk::destroy(FullScreenAd ad) {
    calls_.record("destroy", adArgs(ad));
    auto it = ads_.find(ad.id);
    if (it == ads_.end()) return;
    it->second.alive = false;
    // Clearing showing also takes the ad away from the driving methods, which look only at ads
    // being shown.
    it->second.showing = false;
}

bool SecondAdsSdk::isShowing(FullScreenAd ad) const {
    auto it = ads_.find(ad.id);
    return it != ads_.end() && it->second.showing;
}

// ---- time and driving

void SecondAdsSdk::advance(int64_t nowRealMicros) {
    // Timers run first because they queue worker tasks; the wait then covers those as well.
    runDue(nowRealMicros);
    worker_.waitIdle();
}

// Loads are appended in call order, so the first match is the oldest: with two loads of one unit
// pending, the first completeLoad answers the earlier one.
std::optional<SecondAdsSdk::PendingLoad> SecondAdsSdk::takePending(const std::string& adUnitId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const PendingLoad& p) { return p.adUnitId == adUnitId; });
    if (it == pending_.end()) return std::nullopt;
    PendingLoad load = std::move(*it);
    pending_.erase(it);
    return load;
}

uint32_t SecondAdsSdk::newestBanner(const std::string& adUnitId, std::string* why) {
    // The map is ordered by id, so walking it backwards meets the newest view first. Destroyed
    // views are passed over, and an older live one of the same unit can be chosen.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (it->second.alive && it->second.adUnitId == adUnitId) return it->first;
    refuse(why, "no live banner view of unit " + unitLabel(adUnitId));
    return 0;
}

// The pointer leads into ads_; map nodes do not move when other ads are added.
SecondAdsSdk::Ad* SecondAdsSdk::showingAd(const std::string& adUnitId, std::string* why) {
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if (it->second.showing && it->second.adUnitId == adUnitId) return &it->second;
    refuse(why, "no ad of unit " + unitLabel(adUnitId) + " is being shown");
    return nullptr;
}

bool SecondAdsSdk::completeLoad(const std::string& adUnitId, std::string* why) {
    // A unit never used has no format and compares unequal to Banner, so it falls through to the
    // full-screen path and is refused there for lack of a pending load.
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        if (!banners_.at(id).loadRequested)
            return refuse(why, "the banner view of unit " + unitLabel(adUnitId) + " was not loaded");
        fillBanner(id);
        return true;
    }
    auto load = takePending(adUnitId);
    if (!load) return refuse(why, "no load of unit " + unitLabel(adUnitId) + " is pending");
    answer(std::move(*load), true, std::nullopt);
    return true;
}

bool SecondAdsSdk::failLoad(const std::string& adUnitId, const AdError& err, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        if (!b->loadRequested)
            return refuse(why, "the banner view of unit " + unitLabel(adUnitId) + " was not loaded");
        b->loaded = false;
        // A failure leaves loaded false, so the loaded test alone would let the Auto timer fill
        // the view afterwards. The new serial stops that timer.
        b->serial = nextSerial_++;
        worker_.push([events = b->events, err] { events->loadFailed.raise(err); });
        return true;
    }
    auto load = takePending(adUnitId);
    if (!load) return refuse(why, "no load of unit " + unitLabel(adUnitId) + " is pending");
    answer(std::move(*load), false, err);
    return true;
}

// There is no banner branch: banner loads never enter pending_, so a unit used only for banners is
// refused.
bool SecondAdsSdk::completeLoadEmpty(const std::string& adUnitId, std::string* why) {
    auto load = takePending(adUnitId);
    if (!load) return refuse(why, "no load of unit " + unitLabel(adUnitId) + " is pending");
    answer(std::move(*load), false, std::nullopt);
    return true;
}

// Raises the event and changes no state, so it can be repeated for the same ad. The same holds for
// raiseImpression, raiseClicked and raisePaid.
bool SecondAdsSdk::raiseOpened(const std::string& adUnitId, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        worker_.push([events = b->events] { events->opened.raise(); });
        return true;
    }
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    worker_.push([events = a->events] { events->opened.raise(); });
    return true;
}

bool SecondAdsSdk::raiseImpression(const std::string& adUnitId, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        worker_.push([events = b->events] { events->impression.raise(); });
        return true;
    }
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    worker_.push([events = a->events] { events->impression.raise(); });
    return true;
}

bool SecondAdsSdk::raiseClicked(const std::string& adUnitId, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        worker_.push([events = b->events] { events->clicked.raise(); });
        return true;
    }
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    worker_.push([events = a->events] { events->clicked.raise(); });
    return true;
}

bool SecondAdsSdk::raiseClosed(const std::string& adUnitId, std::string* why) {
    // For a banner this closes the content opened from it; the view itself stays alive and
    // visible.
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        worker_.push([events = b->events] { events->closed.raise(); });
        return true;
    }
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    // The state changes at once, before the handlers run on the worker, so a second raiseClosed is
    // refused. It also turns the pending end of an Auto show into a no-op.
    a->showing = false;
    a->serial = nextSerial_++;
    worker_.push([events = a->events] { events->closed.raise(); });
    return true;
}

bool SecondAdsSdk::raiseShowFailed(const std::string& adUnitId, const AdError& err, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) return refuse(why, "a banner view has no show failure");
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    // The ad stops showing but stays marked as shown, so canShow remains false after the failure.
    a->showing = false;
    a->serial = nextSerial_++;
    worker_.push([events = a->events, err] { events->showFailed.raise(err); });
    return true;
}

// The value is passed on unchanged, in micros: 1500000 means 1.5 of the currency. For a banner,
// paidSinceFill is not touched, so the automatic payment of the current fill is unaffected.
bool SecondAdsSdk::raisePaid(const std::string& adUnitId, const AdValue& value, std::string* why) {
    if (formatOf(adUnitId) == Format::Banner) {
        const uint32_t id = newestBanner(adUnitId, why);
        if (!id) return false;
        Banner* b = &banners_.at(id);
        worker_.push([events = b->events, value] { events->paid.raise(value); });
        return true;
    }
    Ad* a = showingAd(adUnitId, why);
    if (!a) return false;
    worker_.push([events = a->events, value] { events->paid.raise(value); });
    return true;
}

}  // namespace eng
