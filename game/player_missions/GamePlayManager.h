#pragma once
// The hub of the gameplay scene: start-up, the phone-call instruction chain, the hint and replay,
// the instruction panel's auto-hide and the tutorial panels; pause, home, restart and revive, the
// crowbar skin shop, the coin rewards and the interstitial hooks (GamePlayManagerPanels.cpp).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Object;
class Registry;
class Animator;
class AudioSource;
class Button;
class MeshRenderer;
class Text;
}  // namespace eng

void registerPlayerMissionsClasses(eng::Registry& registry);

namespace game {

class GamePlayManager : public eng::Component {
public:
    static eng::Handle<GamePlayManager> instance;

    // Phone call and instructions.
    eng::Handle<eng::Object> CallInstruBtn;
    eng::Handle<eng::Object> IntructionPanel;
    eng::Handle<eng::Object> MainPlayerCanvas;
    int instructionStage = 0;  // calls answered so far
    std::vector<std::string> instructionTexts = defaultInstructionTexts();
    std::vector<std::string> instructionAudioClips;
    eng::Handle<eng::AudioSource> audioSource;
    eng::Handle<eng::Object> playerTransform;

    // Tutorial panels.
    eng::Handle<eng::Object> CallTutlpanel;
    eng::Handle<eng::Object> Pickuppanel;
    eng::Handle<eng::Object> ShopTutpanel;
    eng::Handle<eng::Object> Hitpanel;
    eng::Handle<eng::Object> Crouchpanel;
    eng::Handle<eng::Object> TouchPad;
    eng::Handle<eng::Object> unTutorailpanel;
    eng::Handle<eng::Object> shopbtnpanel;

    // HUD buttons.
    eng::Handle<eng::Object> AttackBtn;
    eng::Handle<eng::Object> JumpBtn;
    eng::Handle<eng::Object> CrouchBtn;
    eng::Handle<eng::Object> FireBtn;
    eng::Handle<eng::Object> reloadBtn;
    eng::Handle<eng::Object> newActionButton;
    eng::Handle<eng::Object> ShopBtn;
    eng::Handle<eng::Object> crowbarButton;
    eng::Handle<eng::Object> hit;

    // Panels.
    eng::Handle<eng::Object> panelsCanvas;
    eng::Handle<eng::Object> PausePanel;
    eng::Handle<eng::Object> MainShopPanel;
    eng::Handle<eng::Object> NextLevelPanel;
    eng::Handle<eng::Object> padapanel;
    eng::Handle<eng::Object> crowbarRewardpanel;
    eng::Handle<eng::Object> coinattraction;
    eng::Handle<eng::Object> disableSecurtyPanel;
    eng::Handle<eng::Object> FailPanel;
    eng::Handle<eng::Object> defectedPanel;
    eng::Handle<eng::Object> CompletePanel;
    eng::Handle<eng::Object> AfterTheftCompleteMission;
    eng::Handle<eng::Object> objectivePanel;
    eng::Handle<eng::Object> GokillObjective;
    eng::Handle<eng::Object> Congratulationspanel;

    // Objective line and world objects.
    eng::Handle<eng::Text> leveltext;
    eng::Handle<eng::Object> envirment;
    eng::Handle<eng::Object> Startcutscene;
    eng::Handle<eng::Object> rainparticles;
    eng::Handle<eng::Object> disableCamera;
    eng::Handle<eng::Object> aiploiceman;

    // Crowbar skin buttons: the select buttons and the rewarded-ad locks over them.
    eng::Handle<eng::Button> redbarbtn;
    eng::Handle<eng::Button> Greenedbarbtn;
    eng::Handle<eng::Object> redcrowbarbtn;
    eng::Handle<eng::Object> greencrowbarbtn;

    // The crowbar in the hand and its three skins (material names).
    eng::Handle<eng::MeshRenderer> crowbarskin;
    std::string materialred;
    std::string materialgreen;
    std::string materialyellow;
    bool isCrowbarClicked = false;

    void start() override;

    void Game_play_Enter_First_Time();
    void Game_play_Enter_2nd_Time();
    void Instruc_btn_click();
    void RotatePlayer();
    void ShowCurrentInstruction();
    void hint_button_click();
    void intsruction_panel();
    void shop_btn_click();
    void shopCross_btn_click();
    void TouchPadTut();
    void HitTutBtn();
    void Off_Crouch_Animation();
    void Off_Attack_Animation();
    // The fail panel's two restarts: the revive where the player fell, and the scene from the start.
    void restart_btn_click();
    void restartStart_btn_click();

    // Pause, home and the next-level fade.
    void pause_btn_Click();
    void resume_btn_click();
    void home_btn_click();
    void MovePlayerNextLevel();

    // Crowbar skins: the two rewarded unlocks, their payouts and the three selects.
    void unlock_Red_crowbar();
    void unlock_green_crowbar();
    void red_crowbar();
    void Green_crowbar();
    void redd_crowbar();
    void green_crowbar();
    void yellow_crowbar();

    // Coins and interstitials.
    void Show_double();
    void show_Coins_Attraction();
    void show_AD_DELAY();
    void show_ads_inter();
    void Show_inter();

    // The crowbar/new-action button cycle, the security-camera panel and sounds.
    void OnAttackWait();
    void OnCrowbarButtonClicked();
    void OnclickSecurtyButtOn();
    void YesDisablecaemraSecurity();
    void NoDisableCamera();
    void button_click_sound();
    void hit_sound();

    static std::vector<std::string> defaultInstructionTexts();
    // The hint for a number of answered calls; none for stages without one.
    static std::optional<std::string> hintText(int stage);

private:
    friend void ::registerPlayerMissionsClasses(eng::Registry& registry);

    void PlayInstructionAudio(int index);
    eng::Routine OffInstructionPanel();
    void shop_panel();
    void ontouchpad();
    void reward();
    void offcoinattraction();
    eng::Routine onffpada();
    eng::Routine AttackCrowbarCycle();

    bool tutorialComplete() const;
    void setInstruction(const std::string& text);
    void restoreCrowbarSkins();
    // An earned skin: its lock goes and its select button works.
    void unlockSkinButtons(const eng::Handle<eng::Object>& lock, const eng::Handle<eng::Button>& select,
                           std::string_view field);
    void clickSound();
    void setCrowbarMaterial(const std::string& material);
    // Runs `payout` on this hub when a rewarded video pays; nothing without an ad manager.
    void askRewarded(void (GamePlayManager::*payout)());

    bool crowbarCycleRunning_ = false;
};

}  // namespace game
