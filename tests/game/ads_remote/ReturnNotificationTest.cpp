/*
 * Follows the reminder that is scheduled when the application pauses and withdrawn when it
 * resumes. The id of the pending reminder is kept in the preferences, which lets a later run
 * cancel one it did not schedule itself. Tests move the clock, then read a notification's state
 * through a helper that first brings the service up to the current local time.
 */
#include <gtest/gtest.h>

#include "engine/services/ServicesSystem.h"
#include "game/services/notifications/mobilenotification.h"
#include "tests/game/front_end/LaunchFixture.h"

using game::mobilenotification;
using State = eng::Notifications::State;

namespace {

class ReturnNotification : public test::LaunchWorld {
protected:
    mobilenotification* note = nullptr;

    eng::Notifications& service() { return svc.hub().notifications(); }
    // Creates the component inactive so that fields can be set first.
    void place(int delay = 100) {
        eng::Object* o = make("Notification", nullptr, false);
        note = o->add<mobilenotification>();
        note->delaySeconds = delay;
        o->setActive(true);
        frame();
    }
    // The tray as the platform shows it now (the driver does this before each frame).
    State state(int id) {
        svc.hub().setLocalWallTime(w.wallClock().localNowUs(w.time().realUs));
        return service().find(id)->state;
    }
    // "none" stands for an absent key, so it can be told apart from any stored id.
    std::string stored() { return w.prefs().getString(mobilenotification::KeyLastId, "none"); }
};

TEST_F(ReturnNotification, EachAbsenceSchedulesOneAndTheReturnTakesItBack) {
    place();
    ASSERT_EQ(service().channels().size(), 1u);
    EXPECT_EQ(service().channels()[0].id, "default_channel");

    w.applicationPause(true);
    EXPECT_EQ(stored(), "1");
    const auto* first = service().find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->notification.title, "We miss you!");
    EXPECT_EQ(first->notification.fireTimeMicros,
              w.wallClock().localNowUs(w.time().realUs) + 100 * eng::kMicros);
    // One second short of the 100 s delay, so the reminder is still pending when the return
    // cancels it.
    run(99);
    w.applicationPause(false);
    EXPECT_EQ(state(1), State::Cancelled);
    EXPECT_EQ(stored(), "none");

    w.applicationPause(true);
    // Past the delay the reminder is already in the tray, so the next pause removes it instead of
    // cancelling it, and schedules id 3.
    run(101);
    EXPECT_EQ(state(2), State::Displayed);
    w.applicationPause(true);  // a second pause replaces the pending one
    EXPECT_EQ(state(2), State::Removed);
    EXPECT_EQ(stored(), "3");
    EXPECT_EQ(service().count(State::Scheduled), 1u);
}

TEST_F(ReturnNotification, ANegativeDelayFiresAtOnce) {
    // A negative delay counts as zero: the fire time is now, not five seconds ago.
    place(-5);
    w.applicationPause(true);
    EXPECT_EQ(service().find(1)->notification.fireTimeMicros, w.wallClock().localNowUs(w.time().realUs));
    frame();
    EXPECT_EQ(state(1), State::Displayed);
}

TEST_F(ReturnNotification, AnIdLeftByAnEarlierRunIsCancelledAtStartAndTextIsDropped) {
    struct Case {
        const char* stored;
        bool cancels;
    };
    // Only text that is a whole int in full leads to a cancel. "7 " fails on its trailing space
    // and 99999999999 on the int range, yet the key is cleared in every row.
    const Case cases[] = {{"7", true},   {"-2", true}, {"seven", false},
                          {"7 ", false}, {"", false},  {"99999999999", false}};
    for (const Case& c : cases) {
        w.prefs().setString(mobilenotification::KeyLastId, c.stored);
        // The search for the cancel call starts at this index, so calls from earlier rows are not
        // found.
        const std::size_t before = svc.hub().calls("notifications")->size();
        place();
        EXPECT_EQ(stored(), "none") << c.stored;
        const bool cancelled = svc.hub().calls("notifications")->find("cancelScheduled", before).has_value();
        EXPECT_EQ(cancelled, c.cancels) << c.stored;
        w.destroy(&note->object());
        frame();
    }
}

}  // namespace
