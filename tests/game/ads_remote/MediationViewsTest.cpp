// Mediation banners 1 and 2 and the medium rectangle: creation by the remote switches, show and
// hide with their gates, and each unit's events kept to its own state.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/game/ads_remote/AdsFixture.h"

using game::Ads_Manager;
using Position = eng::MediationSdk::Position;

namespace {

class Views : public test::AdsWorld {
protected:
    // Both banners and the MRec set up, none loaded yet.
    void setUp(bool showOnLoad = false) {
        registerUnits();
        remoteOn({"AdBanner", "AdBanner2", "AdMrec"});
        place(false);
        ads->isDoubleBannerBanner = true;
        ads->isShowBanner = showOnLoad;
        activate();
        ASSERT_TRUE(ads->started());
    }
    bool visible(const char* unit) {
        const eng::MediationSdk::ViewState* v = max().view(unit);
        return v && v->visible;
    }
};

TEST_F(Views, TheRemoteSwitchesDecideWhichViewsAreCreatedAndHow) {
    registerUnits();
    remoteOn({"AdBanner", "AdBanner2"});
    place(false);
    ads->isDoubleBannerBanner = true;
    ads->_BannerPosition = Position::BottomCenter;
    ads->_BannerPosition2 = Position::BottomRight;
    activate();
    EXPECT_EQ(max().view("mrec-unit"), nullptr);  // "AdMrec" off
    // banner 2 is always adaptive, at its own position
    const eng::MediationSdk::ViewState* b2 = max().view("banner2-unit");
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->position, Position::BottomRight);
    EXPECT_EQ(b2->backgroundColor, (eng::MediationSdk::Color{0, 0, 0, 1}));
    struct Case {
        bool adaptive;
        Position expected;
        const char* adaptiveParam;
    };
    for (const Case& c :
         {Case{false, Position::BottomCenter, "false"}, Case{true, Position::TopCenter, "true"}}) {
        remote->AdBannerAdaptive = c.adaptive;
        ads->LoadSmallBanner();
        const eng::MediationSdk::ViewState* b1 = max().view("banner-unit");
        ASSERT_TRUE(b1);
        EXPECT_EQ(b1->position, c.expected) << c.adaptive;
        EXPECT_EQ(b1->extraParameters.back(),
                  (std::pair<std::string, std::string>{"adaptive_banner", c.adaptiveParam}));
        ads->ResetBannerPos(static_cast<int>(Position::CenterLeft));
        EXPECT_EQ(max().view("banner-unit")->position, c.adaptive ? c.expected : Position::CenterLeft);
    }
}

TEST_F(Views, EachBannersEventsChangeOnlyItsOwnState) {
    setUp(true);
    ad("banner2 loaded");  // shown on load, banner 1 untouched
    EXPECT_TRUE(visible("banner2-unit"));
    EXPECT_FALSE(visible("banner-unit"));
    ads->ShowSmallBanner();  // banner 1 has not loaded: nothing
    EXPECT_FALSE(visible("banner-unit"));
    ad("banner loaded");
    EXPECT_TRUE(visible("banner-unit"));
    ad("banner failed NO_FILL");
    EXPECT_EQ(logged("Banner ad failed to load with error code: NO_FILL"), 1);  // one handler set heard it
    ads->HideSmallBanner2();
    ads->ShowSmallBanner2();  // banner 2 is still loaded
    EXPECT_TRUE(visible("banner2-unit"));
    ads->HideSmallBanner();
    ads->ShowSmallBanner();  // banner 1's failure cleared only its own flag
    EXPECT_FALSE(visible("banner-unit"));
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    ad("banner2 clicked");
    EXPECT_EQ(logged("Banner ad clicked"), 1);
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

TEST_F(Views, BannerRevenueOfBothUnitsIsReportedOnce) {
    setUp();
    ad("banner revenue NetA 0.01");
    ad("banner2 revenue NetB 0.02");
    const auto& reports = svc.attribution().reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].extra.front().second, "banner-unit");
    EXPECT_EQ(reports[1].extra.front().second, "banner2-unit");
}

TEST_F(Views, BannersShowOnlyOnlineAndLoadedAndNeverOnLoadWithoutTheSceneFlag) {
    setUp(false);
    ad("banner loaded");
    EXPECT_FALSE(visible("banner-unit"));
    w.platform().setReachability(eng::Reachability::NotReachable);
    ads->ShowSmallBanner();
    EXPECT_FALSE(visible("banner-unit"));
    w.platform().setReachability(eng::Reachability::CarrierData);
    ads->ShowSmallBanner();
    EXPECT_TRUE(visible("banner-unit"));
    EXPECT_EQ(logged("Show Banner"), 1);
}

TEST_F(Views, TheMRecShowsOnlyWhenAskedAfterItsLoadAndHidesWhateverTheNetwork) {
    setUp(true);
    ads->ShowMediumBanner();  // before the load: nothing, and the load does not show it
    ad("mrec loaded");
    EXPECT_FALSE(visible("mrec-unit"));
    ads->ShowMediumBanner();
    EXPECT_TRUE(visible("mrec-unit"));
    EXPECT_EQ(max().view("mrec-unit")->position, Position::BottomLeft);
    EXPECT_EQ(logged("Show MRec on New Position"), 1);
    w.platform().setReachability(eng::Reachability::NotReachable);
    ad("mrec failed NO_NETWORK");
    ads->HideMediumBanner();
    EXPECT_FALSE(visible("mrec-unit"));
    EXPECT_EQ(logged("Hide MRec AppLovin"), 1);
    w.platform().setReachability(eng::Reachability::LocalNetwork);
    ads->ShowMediumBanner();  // the failure cleared the loaded flag
    EXPECT_FALSE(visible("mrec-unit"));
    ad("mrec clicked");
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

}  // namespace
