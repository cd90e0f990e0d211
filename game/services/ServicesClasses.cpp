/*
 * Describes the service components to the engine's registry, so that scene data and calls by name
 * can reach C++ members that the language itself offers no names for. One entry point passes the
 * same registry through four helpers: ad manager, remote configuration, ad triggers and
 * notifications. Each entry pairs a string with a member pointer. The pointers are checked by the
 * compiler but the strings are not, so renaming a member leaves its string behind and a changed
 * string no longer matches data or calls that use the old one.
 */
#include "game/services/ServicesClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/services/ads/AutoAdsLoading.h"
#include "game/services/ads/ShowAdmob_Int_Loading.h"
#include "game/services/ads/ShowBannerAdmob.h"
#include "game/services/ads/ShowMediumRectangle.h"
#include "game/services/ads/ShowRewardedAd.h"
#include "game/services/ads/Show_Admob_InterstitialAd.h"
#include "game/services/notifications/GameId.h"
#include "game/services/notifications/mobilenotification.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

using namespace game;

namespace {

// Registers the ad manager with its enums and nested id record. The method strings matter inside
// the manager too: its delayed calls use "LoadInterstitial", "LoadRewardedVideo" and
// "DisanleNoAd", so the spelling here and in those invoke calls must stay the same.
// ShowAdmobSmallBanner has two overloads, and the cast picks the one without arguments, since a
// bare member pointer would be ambiguous.
void registerAds(eng::Registry& r) {
    using P = eng::MediationSdk::Position;
    // These numbers are also the indexes accepted by ResetBannerPos, ResetBanner2Pos and
    // ResetMediumBannerPos, which cast 0 to 8 straight to this enum. Inserting a value in the
    // middle would shift the positions that callers pass as plain integers.
    r.enumType<P>("MaxPosition", {{"TopLeft", 0},
                                  {"TopCenter", 1},
                                  {"TopRight", 2},
                                  {"Centered", 3},
                                  {"CenterLeft", 4},
                                  {"CenterRight", 5},
                                  {"BottomLeft", 6},
                                  {"BottomCenter", 7},
                                  {"BottomRight", 8}});
    // Ads_Manager turns these sizes into the second network's own size type once, in awake, so a
    // value changed later does not affect banners created by that manager.
    r.enumType<Ads_Manager::BannerSize>("BannerSize",
                                        {{"Small", 0}, {"Smart", 1}, {"LeaderBoard", 2}, {"Adaptive", 3}});
    // The numbers double as indexes into the position table in toAdmobPosition, for example 3 for
    // Bottom and 5 for BottomRight. Both lists must keep the same order.
    r.enumType<Ads_Manager::BannerPos>(
        "BannerPos",
        {{"Top", 0}, {"TopLeft", 1}, {"TopRight", 2}, {"Bottom", 3}, {"BottomLeft", 4}, {"BottomRight", 5}});
    using Id = Ads_Manager::AdmobId;
    // Describes the type of the manager's ADMOB_ID field. Ids given in the scene are defaults:
    // awake replaces each one for which the service settings hold a non-empty value.
    r.record<Id>("AdmobId")
        .field("ADMOB_APP_ID", &Id::ADMOB_APP_ID)
        .field("ADMOB_BANNER_AD_ID", &Id::ADMOB_BANNER_AD_ID)
        .field("ADMOB_INTERTITIAL_AD_ID", &Id::ADMOB_INTERTITIAL_AD_ID)
        .field("ADMOB_AppOpen_AD_ID", &Id::ADMOB_AppOpen_AD_ID)
        .field("ADMOB_AppOpen_AD_ID2", &Id::ADMOB_AppOpen_AD_ID2);
    using A = Ads_Manager;
    // MaxSdkKey is not a scene field: it comes from the settings file.
    r.add<A>("Ads_Manager")
        .field("remoteSetting", &A::remoteSetting)
        .field("isShowBanner", &A::isShowBanner)
        .field("isDoubleBannerBanner", &A::isDoubleBannerBanner)
        .field("LovinBanner", &A::LovinBanner)
        .field("LovinBanner2", &A::LovinBanner2)
        .field("LovinMRec", &A::LovinMRec)
        .field("LovinInterstitial", &A::LovinInterstitial)
        .field("LovinRewarded", &A::LovinRewarded)
        .field("LovinAppOpen", &A::LovinAppOpen)
        .field("_BannerPosition", &A::_BannerPosition)
        .field("_BannerPosition2", &A::_BannerPosition2)
        .field("_MRecPosition", &A::_MRecPosition)
        .field("NoAdLoaded", &A::NoAdLoaded)
        .field("isAdmobBanner", &A::isAdmobBanner)
        .field("isAdmobAppOpen", &A::isAdmobAppOpen)
        .field("_AdmobBannerPos", &A::_AdmobBannerPos)
        .field("_AdmobBannerSize", &A::_AdmobBannerSize)
        .field("ADMOB_ID", &A::ADMOB_ID)
        .method("InitializeMaxlovin", &A::InitializeMaxlovin)
        .method("ShowInterstitial", &A::ShowInterstitial)
        .method("ShowAdmobInterstitial", &A::ShowAdmobInterstitial)
        .method("ShowSmallBanner", &A::ShowSmallBanner)
        .method("ShowSmallBanner2", &A::ShowSmallBanner2)
        .method("HideSmallBanner", &A::HideSmallBanner)
        .method("HideSmallBanner2", &A::HideSmallBanner2)
        .method("ResetBannerPos", &A::ResetBannerPos)
        .method("ResetBanner2Pos", &A::ResetBanner2Pos)
        .method("ShowMediumBanner", &A::ShowMediumBanner)
        .method("HideMediumBanner", &A::HideMediumBanner)
        .method("ResetMediumBannerPos", &A::ResetMediumBannerPos)
        .method("LoadInterstitial", &A::LoadInterstitial)
        .method("LoadRewardedVideo", &A::LoadRewardedVideo)
        .method("LoadAppOpen", &A::LoadAppOpen)
        .method("ShowAppOpen", &A::ShowAppOpen)
        .method("SetBannerPos", &A::SetBannerPos)
        .method("ShowAdmobAppOpenAd", &A::ShowAdmobAppOpenAd)
        .method("ShowAdmobAppOpenAd2", &A::ShowAdmobAppOpenAd2)
        .method("ShowAdmobSmallBanner", static_cast<void (A::*)()>(&A::ShowAdmobSmallBanner))
        .method("HideAdmobSmallBanner", &A::HideAdmobSmallBanner)
        .method("IsInterstitialAdAvailable", &A::IsInterstitialAdAvailable)
        .method("IsAppOpenAdAvailable", &A::IsAppOpenAdAvailable)
        .method("IsAppOpenAdAvailable2", &A::IsAppOpenAdAvailable2)
        .method("IsInterstitialAdReady", &A::IsInterstitialAdReady)
        .method("isDealayCompleteForAppOpenAds", &A::isDealayCompleteForAppOpenAds)
        .method("setTime1ForAds", &A::setTime1ForAds)
        .method("DisanleNoAd", &A::DisanleNoAd);
}

void registerRemote(eng::Registry& r) {
    using R = RemoteConfigurationSetting;
    // Several of these, such as AdInter, AdAppopen and AdBanner, are the bools that Ads_Manager
    // reads through remote(). A switch that is off there stops the matching load or show, and an
    // empty remoteSetting handle on the manager has the same effect as switching them all off.
    r.add<R>("RemoteConfigurationSetting")
        .field("adsManager", &R::adsManager)
        .field("AdmobIntertital", &R::AdmobIntertital)
        .field("AdmobAppOpen", &R::AdmobAppOpen)
        .field("AdBanner", &R::AdBanner)
        .field("AdBannerAdaptive", &R::AdBannerAdaptive)
        .field("AdBanner2", &R::AdBanner2)
        .field("AdMrec", &R::AdMrec)
        .field("AdInter", &R::AdInter)
        .field("AdAppopen", &R::AdAppopen)
        .field("InGameAppOpen", &R::InGameAppOpen)
        .field("FirstAppOpen", &R::FirstAppOpen)
        .field("IsAppOpenShow", &R::IsAppOpenShow)
        .field("IsFirstinterstitialMax", &R::IsFirstinterstitialMax)
        .field("IssecoundinterstitialMax", &R::IssecoundinterstitialMax)
        .field("IsthirdinterstitialMax", &R::IsthirdinterstitialMax)
        .field("doubleAppOpen", &R::doubleAppOpen)
        .field("moregames", &R::moregames)
        .field("privacyplicy", &R::privacyplicy);
}

// The components a scene places to ask for ads.
void registerAdTriggers(eng::Registry& r) {
    // The panel, the label and the time are exposed as fields, and the steps of the timer as
    // methods that can be called by name.
    r.add<AutoAdsLoading>("AutoAdsLoading")
        .field("adPanel", &AutoAdsLoading::adPanel)
        .field("timerText", &AutoAdsLoading::timerText)
        .field("timeRemaining", &AutoAdsLoading::timeRemaining)
        .method("StartTimer", &AutoAdsLoading::StartTimer)
        .method("UpdateTimer", &AutoAdsLoading::UpdateTimer)
        .method("ShowPanelAndUpdateText", &AutoAdsLoading::ShowPanelAndUpdateText)
        .method("ShowAdAndPanel", &AutoAdsLoading::ShowAdAndPanel)
        .method("LoadAd", &AutoAdsLoading::LoadAd);
    r.add<ShowAdmob_Int_Loading>("ShowAdmob_Int_Loading").method("LoadAd", &ShowAdmob_Int_Loading::LoadAd);
    r.add<Show_Admob_InterstitialAd>("Show_Admob_InterstitialAd")
        .method("onfanel", &Show_Admob_InterstitialAd::onfanel);
    // Registered by name alone, like the medium rectangle below: there are no values to set and no
    // methods to call by name.
    r.add<ShowBannerAdmob>("ShowBannerAdmob");
    r.add<ShowMediumRectangle>("ShowMediumRectangle");
    r.add<ShowRewardedAd>("ShowRewardedAd").method("ShowAd", &ShowRewardedAd::ShowAd);
}

void registerNotifications(eng::Registry& r) {
    using N = mobilenotification;
    // Texts, delay, channel and icon names are data, so wording and timing can change without
    // touching code. Scheduling and cancelling are exposed separately, next to Initialize.
    r.add<N>("mobilenotification")
        .field("title", &N::title)
        .field("body", &N::body)
        .field("delaySeconds", &N::delaySeconds)
        .field("channelId", &N::channelId)
        .field("channelName", &N::channelName)
        .field("channelDescription", &N::channelDescription)
        .field("smallIconName", &N::smallIconName)
        .field("largeIconName", &N::largeIconName)
        .method("Initialize", &N::Initialize)
        .method("ScheduleExitNotification", &N::ScheduleExitNotification)
        .method("CancelPendingExitNotification", &N::CancelPendingExitNotification);
    r.add<GameId>("GameId").field("gameid", &GameId::gameid);
}

}  // namespace

// Keeps no state of its own: what it adds goes into the registry it is given, which must therefore
// be the one later used to look these names up.
void registerServicesClasses(eng::Registry& registry) {
    registerAds(registry);
    registerRemote(registry);
    registerAdTriggers(registry);
    registerNotifications(registry);
}
