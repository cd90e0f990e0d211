/*
 * Turns an app pause into a scheduled local notification and a resume into its cancellation. The
 * id returned by the service, saved as text in the preferences, links the two, even across runs.
 * The channel is registered in awake, ahead of any scheduling on it.
 */
#include "game/services/notifications/mobilenotification.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/ServicesSystem.h"

namespace game {

namespace {

eng::Notifications& service(eng::World& world) {
    return world.system<eng::ServicesSystem>().notifications();
}

// The whole text as an int; false on anything else.
bool readId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, id);
    // from_chars stops at the first character it can't use, so "12a" gives 12 with at short of the
    // end and is refused; a number too large for int sets error.
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace

void mobilenotification::awake() {
    world().dontDestroyOnLoad(&object());
    Initialize();
}

void mobilenotification::start() {
    // one left pending by an earlier run
    CancelPendingExitNotification();
}

void mobilenotification::onApplicationPause(bool paused) {
    if (paused)
        ScheduleExitNotification();
    else
        CancelPendingExitNotification();
}

void mobilenotification::Initialize() {
    eng::Notifications& notifications = service(world());
    if (!notifications.hasPermission(kPermission)) notifications.requestPermission(kPermission);
    notifications.registerChannel(
        {channelId, channelName, channelDescription, eng::Notifications::Importance::Default});
}

void mobilenotification::ScheduleExitNotification() {
    // Without this, a second pause with no resume between would overwrite the stored id, and the
    // first notification could no longer be cancelled.
    CancelPendingExitNotification();
    eng::Notifications::Notification n;
    n.title = title;
    n.text = body;
    // The product is taken in 64 bits: the default 100 s adds 100000000 microseconds, and a 32-bit
    // int would overflow from 2148 s up.
    n.fireTimeMicros = world().wallClock().localNowUs(world().time().realUs) +
                       static_cast<int64_t>(std::max(delaySeconds, 0)) * eng::kMicros;
    n.smallIcon = smallIconName;
    n.largeIcon = largeIconName;
    const int id = service(world()).schedule(n, channelId);
    eng::PrefStore& prefs = world().prefs();
    prefs.setString(KeyLastId, eng::formatInt(id));
    // Saved at once, as the app may be ended in the background and the next start needs the id.
    prefs.save();
}

void mobilenotification::CancelPendingExitNotification() {
    eng::PrefStore& prefs = world().prefs();
    if (!prefs.hasKey(KeyLastId)) return;
    int id = 0;
    if (readId(prefs.getString(KeyLastId, ""), id)) {
        eng::Notifications& notifications = service(world());
        // Whether it has fired yet is not known here, so both the pending and the displayed form
        // are cleared.
        notifications.cancelScheduled(id);
        notifications.removeDisplayed(id);
    }
    // Removed even when the text was no number, so an unreadable value is dropped once instead of
    // being met again on each call.
    prefs.deleteKey(KeyLastId);
    prefs.save();
}

}  // namespace game
