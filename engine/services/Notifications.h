#pragma once
// Stand-in for the platform's local-notification service: the runtime permission (test and
// request, answered at once without a callback), channel registration, scheduling with a fire time
// and icons (returns an id: 1, 2, 3 ... in order), cancel of a scheduled one and removal of a
// displayed one by id. Fire times are local wall time in microseconds since the epoch; no clock is
// read here: showDue(localNow) displays what is due. Every call is recorded. Single-threaded.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/CallLog.h"

namespace eng {

class Notifications {
public:
    enum class Importance { None, Min, Low, Default, High };
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title;
        std::string text;
        int64_t fireTimeMicros = 0;  // local wall time
        std::string smallIcon;       // empty: the platform default
        std::string largeIcon;       // empty: none
    };
    enum class State { Scheduled, Displayed, Cancelled, Removed };
    struct Entry {
        int id = 0;
        std::string channelId;
        Notification notification;
        State state = State::Scheduled;
    };

    bool hasPermission(const std::string& permission);
    void requestPermission(const std::string& permission);
    void registerChannel(const Channel& channel);
    int schedule(const Notification& notification, const std::string& channelId);
    void cancelScheduled(int id);  // a scheduled one will not show
    void removeDisplayed(int id);  // a displayed one leaves the tray

    // ---- controls
    void setPermissionGranted(bool granted) { granted_ = granted; }
    // What the user answers to a request (granted by default).
    void setGrantOnRequest(bool grant) { grantOnRequest_ = grant; }
    // Scheduled notifications whose fire time is at or before `localNowMicros` are displayed.
    void showDue(int64_t localNowMicros);

    const std::vector<Entry>& notifications() const { return entries_; }
    const Entry* find(int id) const;
    const std::vector<Channel>& channels() const { return channels_; }
    std::size_t count(State state) const;

    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }
    // Called after each schedule (the transcript).
    void setListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }

    static const char* importanceName(Importance importance);
    static const char* stateName(State state);
    // "YYYY-MM-DDTHH:MM:SS" of a wall time in microseconds since the epoch.
    static std::string formatTime(int64_t micros);

private:
    Entry* findEntry(int id);

    std::vector<Entry> entries_;
    std::vector<Channel> channels_;
    bool granted_ = false;
    bool grantOnRequest_ = true;
    int nextId_ = 1;
    CallLog calls_;
    std::function<void(const Entry&)> listener_;
};

}  // namespace eng
