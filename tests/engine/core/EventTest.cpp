// The one send rule of eng::Event: what a handler does to the receivers (or the event, its sender or
// an owner) while a send is under way.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;

namespace {

// Receivers a, b, c in that order (b bound to `owner`); during the first send, receiver a runs `act`.
struct Fixture {
    World w;
    test::Journal journal;
    // Held by pointer so that a handler can destroy the event in the middle of its own send.
    std::unique_ptr<Event<>> event = std::make_unique<Event<>>();
    test::Recorder* sender = nullptr;
    test::Recorder* owner = nullptr;
    EventId a = 0, b = 0, c = 0;
    std::string heard;
    // True until a has run once, so a nested or later send only records the letter.
    bool first = true;
    bool useSender = false;

    Fixture() {
        test::registerRecorder(w.registry());
        sender = w.createObject("Sender")->add<test::Recorder>();
        owner = w.createObject("Owner")->add<test::Recorder>();
    }
    // Once a handler has reset the event there is nothing left to raise, so the second send of
    // that case hears an empty string. raiseFrom is the guarded form: it carries on past a
    // throwing handler and stops when its sender dies.
    void send() {
        if (!event) return;
        if (useSender)
            event->raiseFrom(*sender, "event");
        else
            event->raise();
    }
};

// One row of the rule table: what a does on its first run, then the letters heard in that send and
// in the next.
struct Case {
    const char* name;
    std::function<void(Fixture&)> act;  // run by a during the first send
    const char* firstSend;
    const char* secondSend;
    bool useSender = false;
};

class EventSendRule : public ::testing::TestWithParam<Case> {};

TEST_P(EventSendRule, FollowsTheRule) {
    Fixture f;
    f.useSender = GetParam().useSender;
    f.a = f.event->subscribe([&] {
        f.heard += "a";
        if (!f.first) return;
        // Cleared before act runs: act may send again, which would otherwise recurse without end,
        // or throw, which would leave the flag set for the second send.
        f.first = false;
        GetParam().act(f);
    });
    f.b = f.event->subscribe([&] { f.heard += "b"; }, f.owner->componentHandle());
    f.c = f.event->subscribe([&] { f.heard += "c"; });

    f.send();
    EXPECT_EQ(f.heard, GetParam().firstSend);
    f.heard.clear();
    f.send();
    EXPECT_EQ(f.heard, GetParam().secondSend);
}

// In the nested case a records its letter and sends again, the inner send runs a, b and c, then
// the outer one goes on with b and c: a + abc + bc = aabcbc. The failing handler records its
// letter before it throws, so that send still reads abc.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventSendRule,
    ::testing::Values(Case{"nothing_changes", [](Fixture&) {}, "abc", "abc"},
                      Case{"added_during_a_send_hears_the_next",
                           [](Fixture& f) { f.event->subscribe([&f] { f.heard += "d"; }); }, "abc", "abcd"},
                      Case{"removed_before_its_turn_is_not_called",
                           [](Fixture& f) { EXPECT_TRUE(f.event->unsubscribe(f.c)); }, "ab", "ab"},
                      Case{"removing_itself_finishes_the_send",
                           [](Fixture& f) { EXPECT_TRUE(f.event->unsubscribe(f.a)); }, "abc", "bc"},
                      Case{"cleared_during_a_send", [](Fixture& f) { f.event->clear(); }, "a", ""},
                      Case{"owner_dies_during_a_send", [](Fixture& f) { f.w.destroy(&f.owner->object()); },
                           "ac", "ac"},
                      Case{"owner_component_destroyed", [](Fixture& f) { f.w.destroy(f.owner); }, "ac", "ac"},
                      Case{"event_destroyed_in_a_handler", [](Fixture& f) { f.event.reset(); }, "a", ""},
                      Case{"a_nested_send_runs_whole", [](Fixture& f) { f.send(); }, "aabcbc", "abc"},
                      Case{"sender_dies_during_a_guarded_send",
                           [](Fixture& f) { f.w.destroy(&f.sender->object()); }, "a", "", true},
                      Case{"a_failing_handler_does_not_stop_a_guarded_send",
                           [](Fixture&) { throw std::runtime_error("boom"); }, "abc", "abc", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The live handler adds 10 * 1 = 10. If the dead owner's handler still ran the sum would be 11,
// and an accepted late subscription would set -1. The refused subscribe returns id 0.
TEST(Event, OwnerDeadAtSubscribeIsNotTakenAndDeadOwnersAreDropped) {
    World w;
    test::registerRecorder(w.registry());
    auto* owner = w.createObject("Owner")->add<test::Recorder>();
    Event<int> event;
    int heard = 0;
    event.subscribe([&](int v) { heard += v; }, owner->componentHandle());
    event.subscribe([&](int v) { heard += 10 * v; });
    w.destroy(&owner->object());
    EXPECT_EQ(event.subscribe([&](int) { heard = -1; }, owner->componentHandle()), 0u);

    event.raise(1);
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(event.size(), 1u);
}

// The throwing handler sits between two others, so {1, 3} shows that the failure does not stop the
// send; its text ends up in the world's log. A second quit() calls nobody.
TEST(Event, QuittingIsSentOnceInOrderEachReceiverGuarded) {
    World w;
    std::vector<int> calls;
    w.quitting().subscribe([&] { calls.push_back(1); });
    const EventId removed = w.quitting().subscribe([&] { calls.push_back(99); });
    w.quitting().subscribe([&] { throw std::runtime_error("flush failed"); });
    w.quitting().subscribe([&] { calls.push_back(3); });
    w.quitting().unsubscribe(removed);
    w.platform().quit();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(w.log().contains("flush failed"));
    w.platform().quit();
    EXPECT_EQ(calls.size(), 2u);
}

// An id is good for one removal. Id 0, which subscribe returns for a refused owner, removes
// nothing.
TEST(Event, IdsRemoveOneSubscriptionOnce) {
    Event<const std::string&> event;
    std::string heard;
    event.subscribe([&](const std::string& s) { heard += "a" + s; });
    const EventId b = event.subscribe([&](const std::string& s) { heard += "b" + s; });
    event.raise("1");
    EXPECT_TRUE(event.unsubscribe(b));
    EXPECT_FALSE(event.unsubscribe(b));
    EXPECT_FALSE(event.unsubscribe(0));
    event.raise("2");
    EXPECT_EQ(heard, "a1b1a2");
}

}  // namespace
