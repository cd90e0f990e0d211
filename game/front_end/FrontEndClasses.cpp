/*
 * Binds the front end's component classes, with their fields and methods, to the string names
 * under which an eng::Registry knows them. registerFrontEndClasses is the way in: it hands one
 * registry to five helpers, which chain field and method calls onto add. The member pointers are
 * checked by the compiler but the strings are not, so renaming a C++ member leaves its registered
 * name unchanged until the string is edited too. Component headers such as SoundManager.h merely
 * forward-declare types like AudioSource, and the engine headers included here complete them.
 */
#include "game/front_end/FrontEndClasses.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SfxPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCollider2D.h"
#include "engine/ui/WindowHost.h"
#include "game/front_end/audio/OffVehicleSound.h"
#include "game/front_end/audio/PopSound.h"
#include "game/front_end/audio/Sattings.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/economy/GameEconomyManager.h"
#include "game/front_end/economy/UpDATEcOINS.h"
#include "game/front_end/economy/coinReward.h"
#include "game/front_end/economy/coinspanel.h"
#include "game/front_end/menus/AdsConsentFirstController.h"
#include "game/front_end/menus/MainMenuManager.h"
#include "game/front_end/menus/MenuManagerGame.h"
#include "game/front_end/menus/RandomPanelManager.h"
#include "game/front_end/menus/SplashScreen.h"
#include "game/front_end/menus/UiAnimation.h"
#include "game/front_end/progression/DailyReward.h"
#include "game/front_end/progression/MainAvatar.h"
#include "game/front_end/progression/PlayerProfile.h"
#include "game/front_end/progression/PlayerSelection.h"
#include "game/front_end/progression/RewardItemComponent.h"
#include "game/front_end/progression/SpinWheelController.h"
#include "game/front_end/progression/WheelManager.h"

using namespace game;

namespace {

// The alias S is local to this function. The helpers reuse short aliases for different classes: P
// is RandomPanelManager in registerMenus, PlayerSelection in registerProgression and PlayerProfile
// in registerMenuExtras, so a block moved to another helper must take its alias along.
void registerAudio(eng::Registry& r) {
    using S = SoundManager;
    // The eleven clip fields pair with the eleven Play methods: a new effect needs a string field,
    // a method that hands it to playOnce, and an entry for both here. A clip left empty makes its
    // method do nothing. OnSceneLoaded, playOnce and duplicate_ are private and cannot be named
    // from here; PlayBackgroundMusic is public but has no entry, so it is reached by C++ calls.
    r.add<S>("SoundManager")
        .field("musicSource", &S::musicSource)
        .field("sfxSource", &S::sfxSource)
        .field("mainMenuMusic", &S::mainMenuMusic)
        .field("gameplayMusic", &S::gameplayMusic)
        .field("buttonClickSound", &S::buttonClickSound)
        .field("buttonPickupSound", &S::buttonPickupSound)
        .field("buttonthrowSound", &S::buttonthrowSound)
        .field("windowbreakSound", &S::windowbreakSound)
        .field("callRingSound", &S::callRingSound)
        .field("crowbarhit", &S::crowbarhit)
        .field("deathsound", &S::deathsound)
        .field("jumpsound", &S::jumpsound)
        .field("crouchsound", &S::crouchsound)
        .field("runningsound", &S::runningsound)
        .field("collectsound", &S::collectsound)
        .method("PlayButtonClick", &S::PlayButtonClick)
        .method("PlayPickupButtonClick", &S::PlayPickupButtonClick)
        .method("PlayThrowButtonClick", &S::PlayThrowButtonClick)
        .method("PlayCollectButtonClick", &S::PlayCollectButtonClick)
        .method("PlaywindowBreakClick", &S::PlaywindowBreakClick)
        .method("Playcrowbarhit", &S::Playcrowbarhit)
        .method("PlayPhoneRingClick", &S::PlayPhoneRingClick)
        .method("PlayDeathSOund", &S::PlayDeathSOund)
        .method("PlayJumpSOund", &S::PlayJumpSOund)
        .method("PlayCrouchSOund", &S::PlayCrouchSOund)
        .method("PlayRunningSOund", &S::PlayRunningSOund)
        .method("SetMusicVolume", &S::SetMusicVolume)
        .method("SetSFXVolume", &S::SetSFXVolume);
    // Both source fields are registered, but start replaces them with what it finds under the
    // Music and sfx tags, so a value set beforehand does not last. The four buttons are not looked
    // up and have to come from these fields. ToggleMusic and ToggleSound take the wanted state,
    // true for on, instead of flipping the current one.
    r.add<Sattings>("Sattings")
        .field("musicOnBtn", &Sattings::musicOnBtn)
        .field("musicOffBtn", &Sattings::musicOffBtn)
        .field("soundOnBtn", &Sattings::soundOnBtn)
        .field("soundOffBtn", &Sattings::soundOffBtn)
        .field("musicSource", &Sattings::musicSource)
        .field("soundSources", &Sattings::soundSources)
        .method("ToggleMusic", &Sattings::ToggleMusic)
        .method("ToggleSound", &Sattings::ToggleSound);
    // There is nothing to bind beyond the class name: the work is in the onEnable override, a
    // virtual of the component base.
    r.add<PopSound>("PopSound");
    // As with PopSound, the name alone is enough, because the behaviour sits in the onEnable and
    // onDisable overrides.
    r.add<OffVehicleSound>("OffVehicleSound");
}

// GameEconomyManager and UpDATEcOINS both work on the one stored balance through Coins.h, so
// neither holds a count of its own that could drift from the other's.
void registerEconomy(eng::Registry& r) {
    using E = GameEconomyManager;
    // defaultCoins and defaultGems are 50 and 10 in the header, and a value set through these
    // fields before awake replaces them. They matter just for a store that lacks the keys: with
    // 120 coins saved, a default of 50 changes nothing.
    r.add<E>("GameEconomyManager")
        .field("defaultCoins", &E::defaultCoins)
        .field("defaultGems", &E::defaultGems)
        .method("InitializeEconomy", &E::InitializeEconomy)
        .method("GetCoins", &E::GetCoins)
        .method("AddCoins", &E::AddCoins)
        .method("SpendCoins", &E::SpendCoins);
    // AddCoins and SpendCoins share their names with GameEconomyManager's methods but differ in
    // effect: these redraw the label at once and do not call save, while the manager's call save
    // and leave the label to its next update. A reference therefore depends on the class as well
    // as the method name.
    r.add<UpDATEcOINS>("UpDATEcOINS")
        .field("CASH", &UpDATEcOINS::CASH)
        .method("UpdateCoinUI", &UpDATEcOINS::UpdateCoinUI)
        .method("AddCoins", &UpDATEcOINS::AddCoins)
        .method("SpendCoins", &UpDATEcOINS::SpendCoins);
    // Methods alone are bound here, so no coinspanel member can be set by field name.
    r.add<coinspanel>("coinspanel")
        .method("Watch_ads_coins", &coinspanel::Watch_ads_coins)
        .method("coins_btn_click", &coinspanel::coins_btn_click);
    // CollectionSound is also the string that coinReward passes to invoke and cancelInvoke, so a
    // rename has to reach those calls too. initialPos and initialRotation are open as fields, yet
    // start overwrites the rotation for each coin it finds, and the position where the coin has a
    // RectTransform; entries past the coin count are kept.
    r.add<coinReward>("coinReward")
        .field("pileOfCoins", &coinReward::pileOfCoins)
        .field("initialPos", &coinReward::initialPos)
        .field("initialRotation", &coinReward::initialRotation)
        .field("Target", &coinReward::Target)
        .field("au", &coinReward::au)
        .field("coinsCollection", &coinReward::coinsCollection)
        .method("CollectionSound", &coinReward::CollectionSound)
        .method("CountCoins", &coinReward::CountCoins)
        .method("AssignPositions", &coinReward::AssignPositions);
}

// The aliases A, M, U, P and G live in one scope, so a class added here needs a letter not yet
// taken; giving one letter to two classes does not compile.
void registerMenus(eng::Registry& r) {
    using A = AdsConsentFirstController;
    // UserSplash is a field and UserSplashScreen a method. The strings are easy to mix up, and the
    // compiler cannot tell that a string was meant for the other member.
    r.add<A>("AdsConsentFirstController")
        .field("UserSplash", &A::UserSplash)
        .field("privacyPolicySplash", &A::privacyPolicySplash)
        .method("UserSplashScreen", &A::UserSplashScreen)
        .method("PrivacyOpen", &A::PrivacyOpen);
    // privacyPolicyUrl is bound as data next to the panels, so the address can be set on the
    // component without a change to this code.
    r.add<SplashScreen>("SplashScreen")
        .field("privacypanel", &SplashScreen::privacypanel)
        .field("loading", &SplashScreen::loading)
        .field("privacyPolicyUrl", &SplashScreen::privacyPolicyUrl)
        .method("agree", &SplashScreen::agree)
        .method("privacy", &SplashScreen::privacy);
    using M = MainMenuManager;
    // Names such as chaseback_btn_clcik and playheistback_btn_clcik act as keys, not prose.
    // Correcting the spelling in the string alone breaks whatever refers to the old one, although
    // the code still compiles.
    r.add<M>("MainMenuManager")
        .field("mainMenu", &M::mainMenu)
        .field("Playerselection", &M::Playerselection)
        .field("chasemodeSelection", &M::chasemodeSelection)
        .field("playyourheist", &M::playyourheist)
        .field("modeselection", &M::modeselection)
        .field("SettingScreen", &M::SettingScreen)
        .field("ExitScreen", &M::ExitScreen)
        .field("loadingpanel", &M::loadingpanel)
        .field("modebtnNext", &M::modebtnNext)
        .field("storePageUrl", &M::storePageUrl)
        .method("Start_Btn_Click", &M::Start_Btn_Click)
        .method("Chr_BackBtn_Click", &M::Chr_BackBtn_Click)
        .method("chasemode", &M::chasemode)
        .method("chaseback_btn_clcik", &M::chaseback_btn_clcik)
        .method("heistplay", &M::heistplay)
        .method("playheistback_btn_clcik", &M::playheistback_btn_clcik)
        .method("Mode_Btn_Click", &M::Mode_Btn_Click)
        .method("Mode_Next_click", &M::Mode_Next_click)
        .method("Mode_Backbtn_Click", &M::Mode_Backbtn_Click)
        .method("Setting_Btn_Click", &M::Setting_Btn_Click)
        .method("Setting_SaveBtn_Click", &M::Setting_SaveBtn_Click)
        .method("Exit_Btn_Click", &M::Exit_Btn_Click)
        .method("Exit_No_Btn_Click", &M::Exit_No_Btn_Click)
        .method("Exit_Yes_Btn_Click", &M::Exit_Yes_Btn_Click)
        .method("loadingwithbanner", &M::loadingwithbanner)
        .method("Rates_uss_url", &M::Rates_uss_url)
        .method("MoreGamesopr_url", &M::MoreGamesopr_url)
        .method("privacysopr_url", &M::privacysopr_url);
    using U = UiAnimation;
    // The first letters vary in case, Main and Exit beside privacy and daily, and each string
    // repeats its C++ name letter for letter. Keep to that when adding a method, so that a search
    // for the name finds both.
    r.add<U>("UiAnimation")
        .field("animator", &U::animator)
        .method("Main_Anim_revers", &U::Main_Anim_revers)
        .method("privacy_Anim_revers", &U::privacy_Anim_revers)
        .method("Exit_Anim_revers", &U::Exit_Anim_revers)
        .method("playerselection_Anim_revers", &U::playerselection_Anim_revers)
        .method("modeselection_Anim_revers", &U::modeselection_Anim_revers)
        .method("profile_Anim_revers", &U::profile_Anim_revers)
        .method("daily_Anim_revers", &U::daily_Anim_revers)
        .method("setting_Anim_revers", &U::setting_Anim_revers);
    using P = RandomPanelManager;
    r.add<P>("RandomPanelManager")
        .field("parentPanel", &P::parentPanel)
        .field("childPanels", &P::childPanels)
        .field("shownPanels", &P::shownPanels)
        .method("GetChildPanels", &P::GetChildPanels)
        .method("OnParentPanelActivated", &P::OnParentPanelActivated)
        .method("ShowRandomChildPanel", &P::ShowRandomChildPanel)
        .method("OnParentPanelDeactivated", &P::OnParentPanelDeactivated);
    using G = MenuManagerGame;
    // MainMenuManager binds similar members under other names, loadingpanel there against
    // loadingScreen here, so an entry copied from one block to the other needs both its string and
    // its pointer changed.
    r.add<G>("MenuManagerGame")
        .field("loadingScreen", &G::loadingScreen)
        .field("loadingFillImage", &G::loadingFillImage)
        .field("loadingText", &G::loadingText)
        .field("TotalEarning", &G::TotalEarning)
        .field("rateUsUrl", &G::rateUsUrl)
        .field("moreAppsUrl", &G::moreAppsUrl)
        .field("privacyUrl", &G::privacyUrl)
        .method("CoinsUpdate", &G::CoinsUpdate)
        .method("PlayGame", &G::PlayGame)
        .method("LoadGameScene", &G::LoadGameScene)
        .method("RateUs", &G::RateUs)
        .method("MoreApps", &G::MoreApps)
        .method("PrivcyPolicy", &G::PrivcyPolicy)
        .method("ExitGame", &G::ExitGame);
}

// PlayerSelection has this function to itself. Other classes from the progression folder, such as
// DailyReward and PlayerProfile, are registered by registerMenuExtras.
void registerProgression(eng::Registry& r) {
    using P = PlayerSelection;
    // selectedCharacterIndex is bound beside the buttons and bars, so the index is open to access
    // by name as they are. UpdateUI and cross_btn_click occur again under DailyReward; that is no
    // clash, because each chain belongs to its own add call.
    r.add<P>("PlayerSelection")
        .field("characters", &P::characters)
        .field("characterPrices", &P::characterPrices)
        .field("buyButton", &P::buyButton)
        .field("selectButton", &P::selectButton)
        .field("buypanel", &P::buypanel)
        .field("cheftmodel", &P::cheftmodel)
        .field("healthBar", &P::healthBar)
        .field("powerBar", &P::powerBar)
        .field("strengthBar", &P::strengthBar)
        .field("priceText", &P::priceText)
        .field("currencyText", &P::currencyText)
        .field("enoughCoinsText", &P::enoughCoinsText)
        .field("selectedCharacterIndex", &P::selectedCharacterIndex)
        .method("LoadCurrency", &P::LoadCurrency)
        .method("LoadUnlocks", &P::LoadUnlocks)
        .method("ShowSelectedCharacter", &P::ShowSelectedCharacter)
        .method("IsCharacterUnlocked", &P::IsCharacterUnlocked)
        .method("UpdateUI", &P::UpdateUI)
        .method("playerspicification", &P::playerspicification)
        .method("NextCharacter", &P::NextCharacter)
        .method("PreviousCharacter", &P::PreviousCharacter)
        .method("SelectCharacter", &P::SelectCharacter)
        .method("buypanel_btn_clcik", &P::buypanel_btn_clcik)
        .method("cross_btn_click", &P::cross_btn_click)
        .method("BuyCharacter", &P::BuyCharacter)
        .method("enoughCoins", &P::enoughCoins)
        .method("watch_ads_unlock", &P::watch_ads_unlock)
        .method("unlock_with_ad", &P::unlock_with_ad);
}

// The menu's periphery: the daily reward, the profile with its badge, the two wheels.
void registerMenuExtras(eng::Registry& r) {
    using D = DailyReward;
    // LoadProgress, SaveProgress, UpdateUI and SetDayButtonsInteractable are bound next to the
    // button handlers and so can be reached by name too. Before changing or removing one, look for
    // references by string as well as for C++ callers.
    r.add<D>("DailyReward")
        .field("dalyrewardPanel", &D::dalyrewardPanel)
        .field("CoinsEffects", &D::CoinsEffects)
        .field("claimButton", &D::claimButton)
        .field("watchAdButton", &D::watchAdButton)
        .field("timerText", &D::timerText)
        .field("dayButtons", &D::dayButtons)
        .method("ClaimReward", &D::ClaimReward)
        .method("double_reward_Ad", &D::double_reward_Ad)
        .method("doublexreward", &D::doublexreward)
        .method("cross_btn_click", &D::cross_btn_click)
        .method("offpanel", &D::offpanel)
        .method("LoadProgress", &D::LoadProgress)
        .method("SaveProgress", &D::SaveProgress)
        .method("UpdateUI", &D::UpdateUI)
        .method("SetDayButtonsInteractable", &D::SetDayButtonsInteractable);
    using P = PlayerProfile;
    // greetingImageDisplay and greetingImages are separate members with nearly the same name. Keep
    // string and pointer in step: two crossed entries can compile and then fill the wrong member.
    r.add<P>("PlayerProfile")
        .field("avatarSprites", &P::avatarSprites)
        .field("selectedAvatarDisplay", &P::selectedAvatarDisplay)
        .field("countryButtons", &P::countryButtons)
        .field("selectedCountryDisplay", &P::selectedCountryDisplay)
        .field("greetingImageDisplay", &P::greetingImageDisplay)
        .field("greetingImages", &P::greetingImages)
        .field("playerNameInput", &P::playerNameInput)
        .field("saveButton", &P::saveButton)
        .field("avatar", &P::avatar)
        .method("OnAvatarButtonClicked", &P::OnAvatarButtonClicked)
        .method("OnCountryButtonClicked", &P::OnCountryButtonClicked)
        .method("OnPlayerNameEntered", &P::OnPlayerNameEntered)
        .method("SaveSelection", &P::SaveSelection)
        .method("Event_save_profile", &P::Event_save_profile)
        .method("LoadSavedSelection", &P::LoadSavedSelection);
    // selectedAvatarDisplay is also a field name on PlayerProfile. The two entries point at
    // members of different classes, and nothing in the registration links them, so each has to be
    // set for itself.
    r.add<MainAvatar>("MainAvatar")
        .field("selectedAvatarDisplay", &MainAvatar::selectedAvatarDisplay)
        .field("playername", &MainAvatar::playername)
        .field("selectedAvatarImage", &MainAvatar::selectedAvatarImage)
        .method("updateProfile", &MainAvatar::updateProfile);
    using W = SpinWheelController;
    // RewardItem is nested in SpinWheelController, but it is registered through record instead of
    // add and under its short name, without the outer class. It comes ahead of the controller's
    // own entry.
    r.record<W::RewardItem>("RewardItem")
        .field("icon", &W::RewardItem::icon)
        .field("count", &W::RewardItem::count);
    // Unlike the RewardItem record, this goes through add as a class of its own. Its fields are
    // Icon and CountText where the record has icon and count, so names cannot be copied between
    // the two.
    r.add<RewardItemComponent>("RewardItemComponent")
        .field("Icon", &RewardItemComponent::Icon)
        .field("CountText", &RewardItemComponent::CountText);
    // The list takes in Init, ApplyValues, SettleWheel and HideResult as well as TurnWheel and
    // Close. Binding needs members that are accessible from here, so making one of them private
    // would stop this function from compiling.
    r.add<W>("SpinWheelController")
        .field("rewards", &W::rewards)
        .field("rewardItemComponents", &W::rewardItemComponents)
        .field("Wheel", &W::Wheel)
        .field("Curve", &W::Curve)
        .field("SpinWheelArrowCollider", &W::SpinWheelArrowCollider)
        .field("ResultPanel", &W::ResultPanel)
        .field("ResultIcon", &W::ResultIcon)
        .field("ResultCount", &W::ResultCount)
        .field("soundbg", &W::soundbg)
        .field("watchadbutton", &W::watchadbutton)
        .field("spinbutton", &W::spinbutton)
        .field("windowHost", &W::windowHost)
        .field("soundPlayer", &W::soundPlayer)
        .method("TurnWheel", &W::TurnWheel)
        .method("Unlock_Watch_Ad", &W::Unlock_Watch_Ad)
        .method("trychange", &W::trychange)
        .method("Close", &W::Close)
        .method("OnTriggerNeedle", &W::OnTriggerNeedle)
        .method("Init", &W::Init)
        .method("ApplyValues", &W::ApplyValues)
        .method("ShowResult", &W::ShowResult)
        .method("SettleWheel", &W::SettleWheel)
        .method("HideResult", &W::HideResult);
    // This wheel class is bound separately from SpinWheelController and shares no registered field
    // or method name with it, so a reference made for one cannot be moved to the other by changing
    // the class name alone.
    r.add<WheelManager>("WheelManager")
        .field("text", &WheelManager::text)
        .field("go", &WheelManager::go)
        .field("win", &WheelManager::win)
        .field("winT", &WheelManager::winT)
        .method("Spin", &WheelManager::Spin)
        .method("ok", &WheelManager::ok)
        .method("OkWin", &WheelManager::OkWin);
}

}  // namespace

// Defined at global scope, outside game; the using directive near the top is what lets the helpers
// name the classes without a prefix. The helpers sit in an unnamed namespace, so other source
// files reach them through this function alone.
void registerFrontEndClasses(eng::Registry& registry) {
    // A helper that is not called here leaves its classes unregistered, and the build does not
    // fail over it. A new class can join one of these helpers; a new helper needs its call added
    // to this list.
    registerAudio(registry);
    registerEconomy(registry);
    registerMenus(registry);
    registerProgression(registry);
    registerMenuExtras(registry);
}
