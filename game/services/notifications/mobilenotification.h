#pragma once
// The return notification: each time the app goes to the background one local notification is
// scheduled for delaySeconds later, and each return to the foreground cancels it (scheduled or shown).
// The pending id is kept in "exit_notif_last_id" until then, so one left over from an earlier run is
// cancelled when the component starts. Keeps its object for the whole run.
#include <string>

#include "engine/core/Component.h"

namespace game {

class mobilenotification : public eng::Component {
public:
    static constexpr const char* KeyLastId = "exit_notif_last_id";
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    std::string title = "We miss you!";
    std::string body = "Come back for your reward!";
    int delaySeconds = 100;  // negative counts as 0
    std::string channelId = "default_channel";
    std::string channelName = "General";
    std::string channelDescription = "General notifications";
    std::string smallIconName;  // empty: the platform default
    std::string largeIconName;  // empty: none

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

    void Initialize();
    void ScheduleExitNotification();
    void CancelPendingExitNotification();
};

}  // namespace game
