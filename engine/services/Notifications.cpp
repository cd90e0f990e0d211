/*
 * Keeps an in-memory list of notifications and moves each through a small state machine: schedule
 * adds it as Scheduled, showDue turns it to Displayed, and the cancel and remove calls end it.
 * Entries are never erased, so a finished one can still be found and counted by state. Time enters
 * only through the argument of showDue. Calls that the game side makes go to the call log before
 * they take effect, and a listener hears of each new entry.
 */
#include "engine/services/Notifications.h"

#include <algorithm>
#include <cstdio>

namespace eng {

const char* Notifications::importanceName(Importance importance) {
    switch (importance) {
        case Importance::None:
            return "None";
        case Importance::Min:
            return "Min";
        case Importance::Low:
            return "Low";
        case Importance::Default:
            return "Default";
        case Importance::High:
            return "High";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; callers always
    // get a printable text, never null.
    return "?";
}

const char* Notifications::stateName(State state) {
    switch (state) {
        case State::Scheduled:
            return "scheduled";
        case State::Displayed:
            return "displayed";
        case State::Cancelled:
            return "cancelled";
        case State::Removed:
            return "removed";
    }
    return "?";
}

// Splits the time into whole days and a rest within the day, then turns the day count into a
// calendar date by integer arithmetic, with no time zone or C library calendar involved.
std::string Notifications::formatTime(int64_t micros) {
    int64_t seconds = micros / 1'000'000;
    // Division truncates toward zero, so a negative time with a fraction needs one second less: -1
    // microsecond becomes second -1, printed as 1969-12-31T23:59:59.
    if (micros % 1'000'000 < 0) --seconds;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // civil date from days since 1970-01-01
    days += 719468;
    // The shifted count starts at 0000-03-01, so a leap day falls at the end of its year. An era
    // is 400 years, or 146097 days; the subtraction makes negative counts round down. Day 0 of
    // 1970 becomes 719468, which is era 4, day 135080.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. For 1970-01-01 doy is 306, giving mp 10, day 1 and month 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the year that began the previous March, hence the extra one:
    // 369 + 1600 + 1 = 1970.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day),
                  static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                  static_cast<long long>(rest % 60));
    return buf;
}

bool Notifications::hasPermission(const std::string& permission) {
    // The name is only logged: one flag answers for every permission.
    calls_.record("hasPermission", CallArgs().text("permission", permission).flag("result", granted_));
    return granted_;
}

void Notifications::requestPermission(const std::string& permission) {
    calls_.record("requestPermission", CallArgs().text("permission", permission));
    // A grant is never taken back here, even when requests are set to be refused.
    if (!granted_) granted_ = grantOnRequest_;
}

void Notifications::registerChannel(const Channel& channel) {
    calls_.record("registerChannel", CallArgs()
                                         .text("id", channel.id)
                                         .text("name", channel.name)
                                         .text("description", channel.description)
                                         .text("importance", importanceName(channel.importance)));
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const Channel& c) { return c.id == channel.id; });
    // A known id is overwritten in place, so ids stay unique and the channel keeps its position in
    // the list.
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

int Notifications::schedule(const Notification& notification, const std::string& channelId) {
    const int id = nextId_++;
    calls_.record("schedule", CallArgs()
                                  .integer("id", id)
                                  .text("channel", channelId)
                                  .text("title", notification.title)
                                  .text("text", notification.text)
                                  .text("fire", formatTime(notification.fireTimeMicros))
                                  .text("smallIcon", notification.smallIcon)
                                  .text("largeIcon", notification.largeIcon));
    entries_.push_back({id, channelId, notification, State::Scheduled});
    // The listener gets a reference into the vector, valid only until the next schedule call,
    // which may reallocate it. The same holds for pointers from find.
    if (listener_) listener_(entries_.back());
    return id;
}

Notifications::Entry* Notifications::findEntry(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

const Notifications::Entry* Notifications::find(int id) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

void Notifications::cancelScheduled(int id) {
    calls_.record("cancelScheduled", CallArgs().integer("id", id));
    // An unknown id, or an entry already displayed or cancelled, is left as it is; the call is
    // logged all the same.
    if (Entry* e = findEntry(id); e && e->state == State::Scheduled) e->state = State::Cancelled;
}

void Notifications::removeDisplayed(int id) {
    calls_.record("removeDisplayed", CallArgs().integer("id", id));
    if (Entry* e = findEntry(id); e && e->state == State::Displayed) e->state = State::Removed;
}

void Notifications::showDue(int64_t localNowMicros) {
    // The bound is inclusive: a fire time equal to the given time is shown. Cancelled entries are
    // skipped, and repeating the call changes nothing.
    for (auto& e : entries_)
        if (e.state == State::Scheduled && e.notification.fireTimeMicros <= localNowMicros)
            e.state = State::Displayed;
}

std::size_t Notifications::count(State state) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.state == state; }));
}

}  // namespace eng
