/*
 * Checks the platform layer's handling of web addresses, quitting, key state and a few defaults,
 * without opening a browser or reading a real keyboard. Address tests look at the return value,
 * the list of opened addresses and the log together, since a refusal has to show in each of them.
 * Key tests set keys by hand and call endFrame() to move on, because the down and up edges last
 * for a single frame while the held state carries over.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace eng {
namespace {

struct UrlCase {
    std::string url;
    bool accepted;
};

// The scheme must match as a whole but in either case: HtTpS passes, httpx and xhttp do not.
// Spaces, control characters and bytes outside ASCII are refused wherever they stand, even behind
// a good scheme.
TEST(PlatformUrl, OnlyWebAndStoreSchemesAreOpened) {
    const UrlCase cases[] = {
        {"http://example.com", true},
        {"https://example.com/a?b=c&d=%20e#f", true},
        {"market://details?id=com.example.app", true},
        {"HTTP://EXAMPLE.COM", true},
        {"HtTpS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"tel:+123456", false},
        {"", false},
        {"example.com", false},
        {"://example.com", false},
        {"http:", false},
        {"http://a b", false},
        {"https://x\n", false},
        {"https://x\t", false},
        {"https://x\x7f", false},
        {"https://ex\xC3\xA4mple.com", false},
        {"http\n://x", false},
        {" http://x", false},
        {"httpx://x", false},
        {"xhttp://x", false},
        {"-http://x", false},
        {"1http://x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "url \"" << c.url << "\"");
        // A new log and platform for each row keep the opened list and the line count free of
        // earlier rows.
        Log log;
        Platform platform(log);
        EXPECT_EQ(platform.openUrl(c.url), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{c.url});
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(platform.openedUrls().empty());
            // One line for each refusal; the assertion also guards the index below.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].text.find("Refused to open URL"), std::string::npos);
        }
    }
}

TEST(PlatformUrl, RefusalNamesTheScheme) {
    Log log;
    Platform platform(log);
    platform.openUrl("file:///tmp/x");
    EXPECT_TRUE(log.contains("Refused to open URL with scheme \"file\""));
}

// Both platforms write to the same log, so it has to be checked for emptiness before the missing
// program adds its line.
TEST(PlatformUrl, DesktopModeSpawnsTheOpener) {
    Log log;
    Platform desktop(log, true, "true");  // a harmless program on PATH stands in for xdg-open
    EXPECT_TRUE(desktop.openUrl("https://example.com"));
    EXPECT_EQ(desktop.openedUrls().size(), 1u);
    EXPECT_TRUE(log.lines().empty());

    Platform missing(log, true, "no-such-opener-program");
    // A program that cannot be started makes openUrl() return false and is named in the log.
    EXPECT_FALSE(missing.openUrl("https://example.com"));
    EXPECT_TRUE(log.contains("no-such-opener-program"));
    // The scheme check holds in this mode as well.
    EXPECT_FALSE(missing.openUrl("file:///x"));
}

// The second quit() leaves the request standing but does not call the handler again.
TEST(PlatformQuit, TheFirstQuitTellsTheHandlerOnce) {
    Log log;
    Platform platform(log);
    int calls = 0;
    platform.setQuitHandler([&] { ++calls; });
    EXPECT_FALSE(platform.quitRequested());
    platform.quit();
    EXPECT_TRUE(platform.quitRequested());
    platform.quit();
    EXPECT_EQ(calls, 1);
}

// The action is applied first, then the three states are compared, then the frame ends.
struct KeyFrame {
    const char* action;  // "down", "up" or "" before the frame is read
    bool down, held, up;
};

// Edges come from changes, not from calls: a second "down" while the key is held gives no edge,
// nor does an "up" for a key that is already released.
TEST(PlatformKeys, EdgesAdvanceAcrossFrames) {
    const KeyFrame frames[] = {
        {"", false, false, false},    {"down", true, true, false}, {"", false, true, false},
        {"down", false, true, false},  // already held: no second edge
        {"up", false, false, true},   {"", false, false, false},   {"up", false, false, false},
    };
    Log log;
    Platform platform(log);
    int n = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << n++ << " " << f.action);
        if (std::string_view(f.action) == "down") platform.setKeyDown("Escape");
        if (std::string_view(f.action) == "up") platform.setKeyUp("Escape");
        // The key is set as Escape and asked for as escape and ESCAPE, so names are compared
        // without regard to case.
        EXPECT_EQ(platform.keyDown("escape"), f.down);
        EXPECT_EQ(platform.keyHeld("ESCAPE"), f.held);
        EXPECT_EQ(platform.keyUp("Escape"), f.up);
        // Clears the edges for the next row and keeps the held state.
        platform.endFrame();
    }
}

// A press and release between two frames must not get lost: both edges are seen in that frame
// although the key is no longer held at its end.
TEST(PlatformKeys, TapWithinOneFrameAndIndependentKeys) {
    Log log;
    Platform platform(log);
    platform.setKeyDown("space");
    platform.setKeyUp("space");
    platform.setKeyDown("a");
    EXPECT_TRUE(platform.keyDown("space"));
    EXPECT_TRUE(platform.keyUp("space"));
    EXPECT_FALSE(platform.keyHeld("space"));
    EXPECT_TRUE(platform.keyHeld("a"));
    EXPECT_FALSE(platform.keyDown("b"));
    platform.endFrame();
    EXPECT_FALSE(platform.keyDown("space"));
    EXPECT_FALSE(platform.keyUp("space"));
    EXPECT_FALSE(platform.keyDown("a"));
    EXPECT_TRUE(platform.keyHeld("a"));
}

TEST(PlatformState, DefaultsAndOnline) {
    Log log;
    Platform p(log);
    EXPECT_FALSE(p.spawnOpener());
    EXPECT_EQ(p.systemMemoryMB(), 4096);
    EXPECT_EQ(p.locale(), "");  // invariant
    EXPECT_EQ(p.sleepTimeout(), SleepTimeout::systemSetting());
    // The number is part of the value, so two custom timeouts are equal only if their numbers are.
    EXPECT_NE(SleepTimeout::after(30), SleepTimeout::after(31));
    const std::pair<Reachability, bool> reach[] = {{Reachability::NotReachable, false},
                                                   {Reachability::CarrierData, true},
                                                   {Reachability::LocalNetwork, true}};
    // Either kind of connection counts as online; only NotReachable does not.
    for (auto [r, online] : reach) {
        p.setReachability(r);
        EXPECT_EQ(p.online(), online);
    }
}

}  // namespace
}  // namespace eng
