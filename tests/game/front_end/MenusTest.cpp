/*
 * Walks the launch and menu screens by calling their button handlers and checks visible panels,
 * stored choices, sent events and the active scene. Each fixture builds its panels, wires them and
 * runs a frame so that the screen starts. Many transitions wait, so tests run to just before and
 * just after a deadline, and a time scale of 0 separates real-time waits from scaled ones. Consent
 * and mode are kept in preferences, while leaving a screen shows as a change of build index.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Links.h"
#include "game/front_end/menus/AdsConsentFirstController.h"
#include "game/front_end/menus/MainMenuManager.h"
#include "game/front_end/menus/MenuManagerGame.h"
#include "game/front_end/menus/RandomPanelManager.h"
#include "game/front_end/menus/SplashScreen.h"
#include "tests/game/front_end/LaunchFixture.h"

using game::MainMenuManager;

namespace {

class FirstScreen : public test::LaunchWorld {
protected:
    game::AdsConsentFirstController* screen = nullptr;
    eng::Object* splash = nullptr;
    eng::Object* privacy = nullptr;

    // Splash starts visible and privacy hidden, so a first launch has to swap them. A test sets
    // stored consent before calling this.
    void place() {
        eng::Object* o = make("FirstScreen");
        splash = make("Splash", o);
        privacy = make("Privacy", o, false);
        screen = o->add<game::AdsConsentFirstController>();
        screen->UserSplash = splash;
        screen->privacyPolicySplash = privacy;
        frame();
    }
};

TEST_F(FirstScreen, FirstLaunchWaitsForConsentThenLoadsTheMenuSevenScaledSecondsLater) {
    // A time scale left at 0 would freeze the scaled wait for the menu, so the screen has to set
    // it back to 1 itself.
    w.setTimeScale(0);
    place();
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_TRUE(privacy->activeSelf());
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"game_start"}));
    // With no answer nothing times out: 20 s is far beyond the 7 s wait, which begins with
    // consent.
    run(20);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    screen->UserSplashScreen();
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_FALSE(privacy->activeSelf());
    EXPECT_EQ(w.prefs().getInt("ConsentAd", 0), 1);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"game_start", "privacy_btn_click"}));
    // 6.9 s is too early and 7.1 s is enough, which pins the wait to about 7 s.
    run(6.9);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    run(0.2);
    EXPECT_EQ(w.scenes().activeIndex(), 1);
}

TEST_F(FirstScreen, StoredConsentOfAnyNonZeroValueGoesStraightOn) {
    w.prefs().setInt("ConsentAd", 5);
    place();
    EXPECT_FALSE(privacy->activeSelf());
    EXPECT_TRUE(splash->activeSelf());
    // Any non-zero value is accepted and then normalised: the stored 5 becomes 1.
    EXPECT_EQ(w.prefs().getInt("ConsentAd", 0), 1);
    // Stored consent sends the same event as a press, and it comes before game_start, the reverse
    // of a first launch.
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"privacy_btn_click", "game_start"}));
    run(7.1);
    EXPECT_EQ(w.scenes().activeIndex(), 1);
}

TEST(Links, OnlyTrimmedWebAddressesOfSaneLengthOpen) {
    struct Case {
        std::string in, out;
    };
    // Outer blanks are trimmed and the scheme is matched without regard to case, but the address
    // keeps its spelling. Other schemes, a missing host, inner spaces and control characters all
    // give an empty result. The last case exceeds the limit because the prefix adds 20 characters
    // to a full-length path.
    const Case cases[] = {
        {"https://example.com/privacy", "https://example.com/privacy"},
        {"  HTTP://example.com/a?b=c \n", "HTTP://example.com/a?b=c"},
        {"", ""},
        {"   ", ""},
        {"market://details?id=x", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"https://", ""},
        {"https://exa mple.com", ""},
        {"https://example.com/\x01", ""},
        {"ftp://example.com", ""},
        {"https://example.com/" + std::string(game::kMaxLinkLength, 'a'), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::usableLink(c.in), c.out) << c.in;
}

class Menu : public test::LaunchWorld {
protected:
    MainMenuManager* menu = nullptr;
    eng::Object *main = nullptr, *characters = nullptr, *chase = nullptr, *heist = nullptr, *mode = nullptr,
                *settings = nullptr, *exitQ = nullptr, *loading = nullptr, *next = nullptr;

    // Only the main panel is visible at first. The next button sits inside the hidden mode panel
    // but is itself active, so the test can see the menu switch it off.
    void SetUp() override {
        eng::Object* o = make("Menu");
        main = make("Main", o);
        characters = make("Characters", o, false);
        chase = make("Chase", o, false);
        heist = make("Heist", o, false);
        mode = make("Mode", o, false);
        next = make("Next", mode);
        settings = make("Settings", o, false);
        exitQ = make("Exit", o, false);
        loading = make("Loading", o, false);
        menu = o->add<MainMenuManager>();
        menu->mainMenu = main;
        menu->Playerselection = characters;
        menu->chasemodeSelection = chase;
        menu->playyourheist = heist;
        menu->modeselection = mode;
        menu->SettingScreen = settings;
        menu->ExitScreen = exitQ;
        menu->loadingpanel = loading;
        menu->modebtnNext = next;
        frame();
    }
};

TEST_F(Menu, StartPublishesAndHidesTheNextButton) {
    EXPECT_EQ(MainMenuManager::Instance.get(), menu);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"main_menu_start"}));
}

TEST_F(Menu, PlayWaitsFiveRealSecondsAlsoWhilePausedAndEachPressRunsItsOwnWait) {
    // With scaled time stopped, a scaled wait would never end, so the panel change proves the wait
    // uses real time.
    w.setTimeScale(0);
    menu->Start_Btn_Click();
    run(2);
    menu->Start_Btn_Click();
    // The first press is now 4.9 s old. The next 0.2 s takes it past 5 s, while the second press,
    // made at 2 s, falls due at about 7 s.
    run(2.9);
    EXPECT_TRUE(main->activeSelf());
    run(0.2);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(characters->activeSelf());
    // Going back does not cancel the wait still running from the second press.
    menu->Chr_BackBtn_Click();
    run(2.1);  // the second press opens character selection again
    EXPECT_TRUE(characters->activeSelf());
    EXPECT_FALSE(main->activeSelf());
}

TEST_F(Menu, TheChainToTheGameplayCityStoresTheMode) {
    menu->chasemode(3);
    EXPECT_TRUE(heist->activeSelf());
    menu->playheistback_btn_clcik();
    EXPECT_TRUE(chase->activeSelf());
    menu->chasemode(0);
    menu->heistplay(7);
    EXPECT_TRUE(mode->activeSelf());
    menu->Mode_Backbtn_Click();  // back skips the heist screen
    EXPECT_TRUE(chase->activeSelf());
    EXPECT_FALSE(heist->activeSelf());
    menu->chasemode(0);
    menu->heistplay(0);
    // Being offline must not hold up the start of a game: the choice is stored and the city still
    // loads.
    w.platform().setReachability(eng::Reachability::NotReachable);
    menu->Mode_Btn_Click(2);
    EXPECT_EQ(w.prefs().getInt("mode", 0), 2);
    EXPECT_TRUE(loading->activeSelf());
    // The loading panel is laid over the mode panel, which stays active beneath it.
    EXPECT_TRUE(mode->activeSelf());
    EXPECT_EQ(eventNames().back(), "mode_selection_mode_no_2_select");
    // The city loads about 4 s after the press, between 3.9 s and 4.1 s.
    run(3.9);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    run(0.2);
    EXPECT_EQ(w.scenes().activeIndex(), 2);
}

TEST_F(Menu, SettingsAndExitPanels) {
    menu->Setting_Btn_Click();
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    menu->Setting_SaveBtn_Click();
    // Leaving settings is delayed, as is opening the exit question below, so both are checked
    // after 1.1 s. Opening settings and answering the question take effect at once.
    run(1.1);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
    menu->Exit_Btn_Click();
    run(1.1);
    EXPECT_TRUE(exitQ->activeSelf());
    menu->Exit_No_Btn_Click();
    EXPECT_TRUE(main->activeSelf());
    menu->Exit_Yes_Btn_Click();
    EXPECT_TRUE(w.platform().quitRequested());
}

TEST_F(Menu, RemoteLinksOpenOnlyUsableAddresses) {
    auto* remote = make("Remote")->add<game::RemoteConfigurationSetting>();
    game::RemoteConfigurationSetting::instance = remote;
    menu->privacysopr_url();  // empty: nothing, silently
    // The surrounding blanks are trimmed before opening. An address that is present but unusable
    // is logged, whereas an empty one is skipped without a message.
    remote->moregames = " https://example.com/more ";
    remote->privacyplicy = "intent://x";
    menu->MoreGamesopr_url();
    menu->privacysopr_url();
    EXPECT_EQ(w.platform().openedUrls(), (std::vector<std::string>{"https://example.com/more"}));
    EXPECT_TRUE(loggedContaining("privacysopr_url: the remote address is not an http or https link"));
}

TEST_F(Menu, RandomChildPanelsShowEachOnceBeforeRepeating) {
    // Inactive until the parent panel is wired, so the first random choice is made by the
    // activation below.
    eng::Object* holder = make("Random", nullptr, false);
    eng::Object* parent = make("Tips", holder);
    for (const char* n : {"A", "B", "C"})
        make(n, parent);
    auto* random = holder->add<game::RandomPanelManager>();
    random->parentPanel = parent;
    holder->setActive(true);
    std::set<eng::Object*> seen;
    // Returns the visible child and also checks that exactly one is visible.
    auto shown = [&] {
        eng::Object* only = nullptr;
        int n = 0;
        for (auto& c : parent->children())
            if (c->activeSelf()) {
                only = c.get();
                ++n;
            }
        EXPECT_EQ(n, 1);
        return only;
    };
    seen.insert(shown());
    random->OnParentPanelActivated();
    seen.insert(shown());
    random->OnParentPanelActivated();
    seen.insert(shown());
    // The order is random, but three shows giving three different panels prove that none repeated
    // within the round.
    EXPECT_EQ(seen.size(), 3u);
    random->OnParentPanelActivated();  // starts over
    // The fourth show clears the list of shown panels and records its own, which leaves one.
    EXPECT_EQ(random->shownPanels.size(), 1u);
    random->OnParentPanelDeactivated();
    EXPECT_FALSE(parent->activeSelf());
}

}  // namespace

namespace {

class Splash : public test::LaunchWorld {
protected:
    game::SplashScreen* screen = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* loading = nullptr;
    // Both panels start visible, so whichever is hidden after the frame was hidden by the screen.
    void place() {
        eng::Object* o = make("Splash");
        panel = make("Privacy", o);
        loading = make("Loading", o);
        screen = o->add<game::SplashScreen>();
        screen->privacypanel = panel;
        screen->loading = loading;
        screen->privacyPolicyUrl = "https://example.com/privacy";
        frame();
    }
};

TEST_F(Splash, OnlyExactlyOneCountsAsConsent) {
    // Stricter than the consent on the other first screen, where any non-zero number passes: here
    // a 5 still asks.
    w.prefs().setInt("privacy", 5);
    place();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    w.setTimeScale(0);  // real-time waits: 1 s, then 2 s
    screen->agree();
    EXPECT_EQ(w.prefs().getInt("privacy", 0), 1);
    run(1.05);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    // About 2.95 s after agreeing the first scene is still active, and the last tenth passes the
    // total of 3 s.
    run(1.9);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    run(0.1);
    EXPECT_EQ(w.scenes().activeIndex(), 1);
}

TEST_F(Splash, StoredConsentLoadsTheMenuTwoSecondsAfterStart) {
    w.prefs().setInt("privacy", 1);
    place();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    run(2.05);
    EXPECT_EQ(w.scenes().activeIndex(), 1);
}

TEST_F(Splash, TheOlderMenuFillsItsBarOverFiveScaledSecondsThenTheCityActivates) {
    eng::Object* o = make("OldMenu");
    auto* menu = o->add<game::MenuManagerGame>();
    menu->loadingScreen = make("LoadingScreen", o, false);
    menu->loadingFillImage = make("Bar", o)->add<eng::Image>();
    menu->loadingText = make("Percent", o)->add<eng::Text>();
    menu->TotalEarning = make("Cash", o)->add<eng::Text>();
    // This menu shows the "Cash" key, which is separate from the "coins" balance used elsewhere.
    w.prefs().setInt("Cash", 1234);
    frame();
    EXPECT_EQ(menu->TotalEarning->text, "1234");
    menu->PlayGame();
    EXPECT_TRUE(menu->loadingScreen->activeSelf());
    run(2.5);
    // Half of 5 s fills half the bar. One frame adds about 0.007, so the tolerance covers roughly
    // three frames.
    EXPECT_NEAR(menu->loadingFillImage->fillAmount(), 0.5f, 0.02f);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the number open.
    EXPECT_EQ(menu->loadingText->text.rfind("Loading... ", 0), 0u);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    // the menu goes with its scene: read it through a handle until the city is active
    eng::Handle<eng::Text> percent = menu->loadingText;
    std::string last;
    // The text is copied before each frame because the label may be gone after it. The limit of
    // 120 frames, 4 s, ends the loop even if the city never activates.
    for (int i = 0; i < 120 && w.scenes().activeIndex() == 0; ++i) {
        last = percent->text;
        frame();
    }
    EXPECT_EQ(last, "Loading... 100%");
    EXPECT_EQ(w.scenes().activeIndex(), 2);
    // Real time since the world began: one frame for the start, 5 s of filling and a little for
    // the activation.
    EXPECT_NEAR(w.time().realUs / 1e6, 5.1, 0.1);
}

}  // namespace
