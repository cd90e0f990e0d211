/*
 * Exercises four presentation components, each in a fresh UiScene of its own, so neither the world
 * nor the journal carries over between tests. Time moves only through w.frame in steps of kFrame,
 * which is 33,333 microseconds. Window events reach the journal through probe bindings, so one
 * joined string proves which events ran and in what order.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/SfxPlayer.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/WindowHost.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

TEST(UiKits, AParticleBurstPlaysForItsDurationAndCountsBursts) {
    uitest::UiScene s;
    auto* burst = s.w.createObject("Coins")->add<UIParticleBurst>();
    burst->duration = 0.1f;
    EXPECT_FALSE(burst->isPlaying());
    burst->play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->burstCount(), 1);
    // Two frames add up to 66,666 microseconds, still below the duration of 0.1 s; four add up to
    // 133,332. No check sits after the third, where 99,999 would be one microsecond short.
    s.w.frame(uitest::kFrame);
    s.w.frame(uitest::kFrame);
    EXPECT_TRUE(burst->isPlaying());
    s.w.frame(uitest::kFrame);
    s.w.frame(uitest::kFrame);
    EXPECT_FALSE(burst->isPlaying());
    burst->play();
    burst->object().setActive(false);  // hiding stops it
    EXPECT_FALSE(burst->isPlaying());
    burst->play();  // not on an inactive object
    EXPECT_EQ(burst->burstCount(), 2);
}

TEST(UiKits, AWindowHostSwapsItsMenuForTheNamedWindow) {
    uitest::UiScene s;
    Object* hostObj = s.w.createObject("Host");
    auto* host = hostObj->add<WindowHost>();
    Object* menu = s.w.createObject("Menu");
    // The windows are children of the host and are opened by object name, while the menu stands
    // outside it. Both windows start hidden, so an active one must have been opened by the host.
    Object* wheel = s.w.createObject("Wheel", hostObj);
    Object* shop = s.w.createObject("Shop", hostObj);
    wheel->setActive(false);
    shop->setActive(false);
    host->menu = menu;
    host->onOpen = {s.bind("text")};  // receives the window's name
    host->onClose = {s.bind("note", std::string("closed"))};

    EXPECT_TRUE(host->open("Wheel"));
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(host->openWindowName(), "Wheel");
    // Switching hides the wheel without running onClose: the journal gets its single "closed" from
    // the explicit close below.
    EXPECT_TRUE(host->open("Shop"));  // one window at a time
    EXPECT_FALSE(wheel->activeSelf());
    host->close();
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(host->openWindowName(), "");
    EXPECT_EQ(s.joined(), "text:Wheel text:Shop closed");

    // An unknown name returns false, leaves a line in the log and runs no binding.
    EXPECT_FALSE(host->open("Nope"));
    EXPECT_TRUE(s.w.log().contains("no window Nope"));
    host->close();  // nothing open: nothing happens
    EXPECT_EQ(s.joined(), "text:Wheel text:Shop closed");
}

TEST(UiKits, TheSoundPlayerLogsAndPlaysOneShots) {
    uitest::UiScene s;
    Object* o = s.w.createObject("Sfx");
    auto* src = o->add<AudioSource>();
    // With no start of its own, the source plays just what the player asks for.
    src->playOnAwake = false;
    auto* sfx = o->add<SfxPlayer>();
    sfx->play("tick");
    sfx->play("tick");
    EXPECT_EQ(sfx->played(), (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(src->oneShotCount(), 2);
}

TEST(UiKits, IndicatorTargetsKnowWhetherTheMainCameraSeesThem) {
    uitest::UiScene s;
    Object* camObj = s.w.createObject("Camera");
    camObj->tag = "MainCamera";
    camObj->add<Camera>();
    auto* ahead = s.w.createObject("Ahead")->add<IndicatorTarget>();
    ahead->transform().setPosition({0, 0, 10});
    auto* behind = s.w.createObject("Behind")->add<IndicatorTarget>();
    behind->transform().setPosition({0, 0, -10});
    auto* aside = s.w.createObject("Aside")->add<IndicatorTarget>();
    // This one is in front of the camera, but 100 to the side at a depth of 1, about 89 degrees
    // off the axis and so outside the view.
    aside->transform().setPosition({100, 0, 1});
    s.w.frame(uitest::kFrame);
    EXPECT_TRUE(ahead->onScreen());
    EXPECT_FALSE(ahead->indicatorShown());
    EXPECT_FALSE(behind->onScreen());
    EXPECT_TRUE(behind->indicatorShown());
    EXPECT_FALSE(aside->onScreen());
    // Disabling hides the indicator at once, without another frame.
    behind->setEnabled(false);
    EXPECT_FALSE(behind->indicatorShown());
}
