/*
 * Describes the player-mission components to the engine's registry by tying strings to member
 * pointers. registerPlayerMissionsClasses is the one function visible outside; it passes the same
 * registry through a helper for each group of classes, and each helper opens a class with add and
 * chains its fields and methods onto the builder. A targetNeeds applies to the field written just
 * before it, a needs to the class itself. The strings repeat the C++ spelling, odd spellings
 * included, because callers such as invoke use them as keys.
 */
#include "game/player_missions/PlayerMissionsClasses.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player_missions/AC_FPSHandsAnimatorController.h"
#include "game/player_missions/BasicStorie.h"
#include "game/player_missions/Checkpoint.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/player_missions/CompleteEvent.h"
#include "game/player_missions/CutSceneManger.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "game/player_missions/FailedEvent.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/GameTimer.h"
#include "game/player_missions/GenralGame.h"
#include "game/player_missions/HandContoller.h"
#include "game/player_missions/LevelHolder.h"
#include "game/player_missions/NextMissions.h"
#include "game/player_missions/PanelCloser.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/player_missions/PlayerHealth.h"
#include "game/player_missions/PlayerShopInteraction.h"
#include "game/player_missions/PlayerSpawnManager.h"
#include "game/player_missions/StartCutScene.h"
#include "game/player_missions/ThreeLayerHandController.h"
#include "game/player_missions/TypingTextWithSound.h"
#include "game/player_missions/endpoint.h"
#include "game/player_missions/texttyperOne.h"
#include "game/world/vehicles/CarControler.h"

using namespace game;

namespace {

// Covers the PlayerDetection members that the business and zone code works with, fields and
// methods alike. Helpers such as showInstruction, moveToPose, growPlant, startFight and
// boardByZone are not listed, so they are reached from C++ and not by name. The static EnemySpawn
// is not listed either: it belongs to the class, not to one object, and changes through
// SpawnEnemies and EnemyStatus. A method that becomes the target of an invoke has to be added
// here.
void registerRig(eng::Registry& r) {
    using P = PlayerDetection;
    // The names that the story code passes to invoke all appear below, among them
    // Water_Working_Complete, EnSP, successfunction, RotatePlayer, restartloaded and
    // mainmenuloaded. OffCrowbar and OffCrowBar are two members that differ in the case of one
    // letter, so both lines are needed. The targetNeeds lines have a match in the code:
    // unparkTruck requires the Rigidbody asked of playerCar, and Pack_seed_jar enables the
    // Animator asked of jar_packet. Coroutines such as fadeOff and Sizr_StartWorking are listed
    // like plain methods, and so are methods with a parameter, such as OnUIButtonClick.
    r.add<P>("PlayerDetection")
        .field("ItemPikPos", &P::ItemPikPos)
        .field("ItemPikBtn", &P::ItemPikBtn)
        .targetNeeds("Button")
        .field("ItemThrowBtn", &P::ItemThrowBtn)
        .targetNeeds("Button")
        .field("DoorOpenBtn", &P::DoorOpenBtn)
        .targetNeeds("Button")
        .field("DrwaDoorOpenBtn", &P::DrwaDoorOpenBtn)
        .targetNeeds("Button")
        .field("DrwaPosDoorOpenBtn", &P::DrwaPosDoorOpenBtn)
        .targetNeeds("Button")
        .field("detectText", &P::detectText)
        .field("objectNameText", &P::objectNameText)
        .field("colorhairAim", &P::colorhairAim)
        .field("Attack_Hand", &P::Attack_Hand)
        .field("particles", &P::particles)
        .field("crowbacanvas", &P::crowbacanvas)
        .field("playerHandPhone", &P::playerHandPhone)
        .field("playerCrowBar", &P::playerCrowBar)
        .field("playerGun", &P::playerGun)
        .field("playerCar", &P::playerCar)
        .targetNeeds("Rigidbody")
        .field("InstructionText", &P::InstructionText)
        .field("InstructionPanel", &P::InstructionPanel)
        .field("TotalEarning", &P::TotalEarning)
        .field("stealtext", &P::stealtext)
        .field("MyCoinParticle", &P::MyCoinParticle)
        .field("SaleItemsPanel", &P::SaleItemsPanel)
        .field("isDelivering", &P::isDelivering)
        .field("player", &P::player)
        .field("carControler", &P::carControler)
        .field("VehiclePlayerCanvas", &P::VehiclePlayerCanvas)
        .field("MainCanveses", &P::MainCanveses)
        .field("waypointPanel", &P::waypointPanel)
        .field("OffIndicatorPanel", &P::OffIndicatorPanel)
        .field("FadeImage", &P::FadeImage)
        .field("Loadingpanels", &P::Loadingpanels)
        .field("CarEnterBtn", &P::CarEnterBtn)
        .targetNeeds("Button")
        .field("TargetZone1", &P::TargetZone1)
        .field("TargetZone2", &P::TargetZone2)
        .field("TargetZone3", &P::TargetZone3)
        .field("TargetZone4", &P::TargetZone4)
        .field("TargetZone5", &P::TargetZone5)
        .field("TargetZone6", &P::TargetZone6)
        .field("SaleEnter", &P::SaleEnter)
        .field("PlayerExit", &P::PlayerExit)
        .field("PlayerExit1", &P::PlayerExit1)
        .field("CarpositionafterPawnShop", &P::CarpositionafterPawnShop)
        .field("Carpositionaftertheft", &P::Carpositionaftertheft)
        .field("Carpositionaftertheftcar", &P::Carpositionaftertheftcar)
        .field("CarpositionForCartheft", &P::CarpositionForCartheft)
        .field("changepsoition", &P::changepsoition)
        .field("nextDestination", &P::nextDestination)
        .field("PawnShopPosition", &P::PawnShopPosition)
        .field("Policstationpost", &P::Policstationpost)
        .field("Policstationpost1", &P::Policstationpost1)
        .field("catAnim", &P::catAnim)
        .method("RewardPlayer", &P::RewardPlayer)
        .method("PikBox", &P::PikBox)
        .method("ThrowBox", &P::ThrowBox)
        .method("door_open", &P::door_open)
        .method("Drwaer_door_open", &P::Drwaer_door_open)
        .method("Drwaer_door_open_pos", &P::Drwaer_door_open_pos)
        .method("ItemPikBtnStatus", &P::ItemPikBtnStatus)
        .method("GrabHandAnim", &P::GrabHandAnim)
        .method("ItemThrowBtnStatus", &P::ItemThrowBtnStatus)
        .method("AttackHandAnim", &P::AttackHandAnim)
        .method("OnHandPhone", &P::OnHandPhone)
        .method("OffHandPhone", &P::OffHandPhone)
        .method("OnCrowBar", &P::OnCrowBar)
        .method("OffCrowbar", &P::OffCrowbar)
        .method("OffCrowBar", &P::OffCrowBar)
        .method("OffAnimationShop", &P::OffAnimationShop)
        .method("missioncompletd", &P::missioncompletd)
        .method("OnPlayerEnterCar", &P::OnPlayerEnterCar)
        .method("fadeOff", &P::fadeOff)
        .method("Restart", &P::Restart)
        .method("restartloaded", &P::restartloaded)
        .method("Home", &P::Home)
        .method("mainmenuloaded", &P::mainmenuloaded)
        .method("MovePlayerNextLevel", &P::MovePlayerNextLevel)
        .method("RotatePlayer", &P::RotatePlayer)
        .method("CatWalk", &P::CatWalk)
        .method("CatJump", &P::CatJump)
        .method("ResetJump", &P::ResetJump)
        .method("AttackCat", &P::AttackCat)
        .field("PlantingPos", &P::PlantingPos)
        .field("LookFertilizerPos", &P::LookFertilizerPos)
        .field("SeedButton", &P::SeedButton)
        .targetNeeds("Button")
        .field("NextObjective", &P::NextObjective)
        .field("Next_Water_Objective", &P::Next_Water_Objective)
        .field("PlantGrowthObject", &P::PlantGrowthObject)
        .field("SuccessPanel", &P::SuccessPanel)
        .field("Next_SprayButton_Objective", &P::Next_SprayButton_Objective)
        .field("Next_SprayBottle_Objective", &P::Next_SprayBottle_Objective)
        .field("SuccessPanelSpray", &P::SuccessPanelSpray)
        .field("Fertilizer_Arrow", &P::Fertilizer_Arrow)
        .field("Shop_Stall", &P::Shop_Stall)
        .field("Shop_Stall_two", &P::Shop_Stall_two)
        .field("Fertilizer_Button", &P::Fertilizer_Button)
        .targetNeeds("Button")
        .field("Fertilizer_Packet_Objective", &P::Fertilizer_Packet_Objective)
        .field("SuccessPanelFertilizer", &P::SuccessPanelFertilizer)
        .field("sizerButton", &P::sizerButton)
        .targetNeeds("Button")
        .field("Sizr_Packet_Objective", &P::Sizr_Packet_Objective)
        .field("Sizr_seed_Objective", &P::Sizr_seed_Objective)
        .field("Sizr_seed_ObjectiveTwo", &P::Sizr_seed_ObjectiveTwo)
        .field("TrayObject", &P::TrayObject)
        .field("traytable", &P::traytable)
        .field("jarbutton", &P::jarbutton)
        .targetNeeds("Button")
        .field("jar_packet", &P::jar_packet)
        .targetNeeds("Animator")
        .field("SuccessPanel_Jar", &P::SuccessPanel_Jar)
        .field("JarObject", &P::JarObject)
        .field("Destination_Destribute_point", &P::Destination_Destribute_point)
        .field("ThrowTrybutton", &P::ThrowTrybutton)
        .field("FootSound", &P::FootSound)
        .field("Runbutton", &P::Runbutton)
        .targetNeeds("Button")
        .field("CompletePanel", &P::CompletePanel)
        .field("distributionPoints", &P::distributionPoints)
        .field("allMen", &P::allMen)
        .field("currentDistributionIndex", &P::currentDistributionIndex)
        .field("distributionPoints2", &P::distributionPoints2)
        .field("allMen2", &P::allMen2)
        .field("currentDistributionIndex2", &P::currentDistributionIndex2)
        .field("SuccessPanelFinal", &P::SuccessPanelFinal)
        .field("SuccessPanelBox_Distribute", &P::SuccessPanelBox_Distribute)
        .field("SuccessPanelbusinessMan", &P::SuccessPanelbusinessMan)
        .field("StickHand", &P::StickHand)
        .field("SwingButton", &P::SwingButton)
        .targetNeeds("Button")
        .field("currentPlayerIndex", &P::currentPlayerIndex)
        .field("enemyPrefab", &P::enemyPrefab)
        .field("spawnRadius", &P::spawnRadius)
        .field("enemyMoveSpeed", &P::enemyMoveSpeed)
        .field("Players_data_Obj", &P::Players_data_Obj)
        .field("CutScene_Level2", &P::CutScene_Level2)
        .field("Level2_object", &P::Level2_object)
        .field("Destinationpoints_Factory", &P::Destinationpoints_Factory)
        .field("UIButtons", &P::UIButtons)
        .field("EquipmentObj", &P::EquipmentObj)
        .field("Bar_Buttons", &P::Bar_Buttons)
        .field("currentlySelectedUIButton", &P::currentlySelectedUIButton)
        .field("currentlySelectedEquipmentObj", &P::currentlySelectedEquipmentObj)
        .field("SuccessPanelfactory_expand", &P::SuccessPanelfactory_expand)
        .method("playCoinBurst", &P::playCoinBurst)
        .method("EnterPlantingPos", &P::EnterPlantingPos)
        .method("Seed_Function", &P::Seed_Function)
        .method("Water_Function", &P::Water_Function)
        .method("WateringPlant", &P::WateringPlant)
        .method("Water_Working_Complete", &P::Water_Working_Complete)
        .method("Success_Function_Click", &P::Success_Function_Click)
        .method("Spray_Function", &P::Spray_Function)
        .method("ApplySpray", &P::ApplySpray)
        .method("SprayWorking_Complete", &P::SprayWorking_Complete)
        .method("GetFertilizerPack", &P::GetFertilizerPack)
        .method("EnterPlantingPos_For_Fertilizer", &P::EnterPlantingPos_For_Fertilizer)
        .method("Fertilizer_Button_Function", &P::Fertilizer_Button_Function)
        .method("ApplyFertilizer", &P::ApplyFertilizer)
        .method("FertilizerWorkingcomplete", &P::FertilizerWorkingcomplete)
        .method("FertilizerWorkingcomplete_button", &P::FertilizerWorkingcomplete_button)
        .method("Sizr_Button_Function", &P::Sizr_Button_Function)
        .method("Sizr_StartWorking", &P::Sizr_StartWorking)
        .method("Put_Box", &P::Put_Box)
        .method("Pack_seed_jar", &P::Pack_seed_jar)
        .method("Pack_seed_jarComplete", &P::Pack_seed_jarComplete)
        .method("Pack_seed_jarComplete_Button_click", &P::Pack_seed_jarComplete_Button_click)
        .method("EableDistributePerson", &P::EableDistributePerson)
        .method("DistributeTask", &P::DistributeTask)
        .method("ShowFinalSuccess", &P::ShowFinalSuccess)
        .method("MoveToNextPoint", &P::MoveToNextPoint)
        .method("ShowGoodbyeMessage", &P::ShowGoodbyeMessage)
        .method("GenerateEnemy", &P::GenerateEnemy)
        .method("EnSP", &P::EnSP)
        .method("SpawnEnemies", &P::SpawnEnemies)
        .method("EnemyStatus", &P::EnemyStatus)
        .method("AfterEnemiesKillied", &P::AfterEnemiesKillied)
        .method("LevelTwoStarted", &P::LevelTwoStarted)
        .method("SetInitialUIButtonAndObject", &P::SetInitialUIButtonAndObject)
        .method("OnUIButtonClick", &P::OnUIButtonClick)
        .method("successfunction", &P::successfunction)
        .method("FactoryExpand_SuccessFunction", &P::FactoryExpand_SuccessFunction)
        .method("EableDistributePerson2", &P::EableDistributePerson2)
        .method("DistributeTask2", &P::DistributeTask2)
        .method("MoveToNextPoint2", &P::MoveToNextPoint2)
        .method("TryForFreeButton", &P::TryForFreeButton)
        .method("TryForFreeSkin", &P::TryForFreeSkin)
        .method("SetPlayerModel", &P::SetPlayerModel)
        .method("TryForFreeButtonRewarded", &P::TryForFreeButtonRewarded)
        .method("GetRewarded_Sticks", &P::GetRewarded_Sticks);
}

// Hands its builder back instead of ending the chain, so that the caller can add three more
// methods to the same class. Those are private to GamePlayManager, and C++ lets only a member or a
// friend take the address of a private member; a function in this unnamed namespace cannot be
// named as a friend from the class's header. A new private method therefore goes into the caller's
// chain, a public one into this list.
eng::Registry::ClassBuilder<GamePlayManager> registerHub(eng::Registry& r) {
    using G = GamePlayManager;
    // CallInstruBtn, AttackBtn and ShopBtn carry two targetNeeds, one for an Animator and one for
    // a Button; both apply to the same field, as no other field comes between them. CrouchBtn asks
    // only for the Animator, the component that onTriggerEnter turns on once the tutorial is done.
    // RotatePlayer and MovePlayerNextLevel are also registered for PlayerDetection, so a method
    // name identifies its target only together with the class. Green_crowbar and green_crowbar
    // differ only in case and are separate methods.
    return r.add<G>("GamePlayManager")
        .field("CallInstruBtn", &G::CallInstruBtn)
        .targetNeeds("Animator")
        .targetNeeds("Button")
        .field("IntructionPanel", &G::IntructionPanel)
        .field("MainPlayerCanvas", &G::MainPlayerCanvas)
        .field("instructionTexts", &G::instructionTexts)
        .field("instructionAudioClips", &G::instructionAudioClips)
        .field("audioSource", &G::audioSource)
        .field("playerTransform", &G::playerTransform)
        .field("CallTutlpanel", &G::CallTutlpanel)
        .field("Pickuppanel", &G::Pickuppanel)
        .field("ShopTutpanel", &G::ShopTutpanel)
        .field("Hitpanel", &G::Hitpanel)
        .field("Crouchpanel", &G::Crouchpanel)
        .field("TouchPad", &G::TouchPad)
        .field("unTutorailpanel", &G::unTutorailpanel)
        .field("shopbtnpanel", &G::shopbtnpanel)
        .field("AttackBtn", &G::AttackBtn)
        .targetNeeds("Animator")
        .targetNeeds("Button")
        .field("JumpBtn", &G::JumpBtn)
        .field("CrouchBtn", &G::CrouchBtn)
        .targetNeeds("Animator")
        .field("FireBtn", &G::FireBtn)
        .field("reloadBtn", &G::reloadBtn)
        .field("newActionButton", &G::newActionButton)
        .field("ShopBtn", &G::ShopBtn)
        .targetNeeds("Animator")
        .targetNeeds("Button")
        .field("crowbarButton", &G::crowbarButton)
        .field("hit", &G::hit)
        .field("panelsCanvas", &G::panelsCanvas)
        .field("PausePanel", &G::PausePanel)
        .field("MainShopPanel", &G::MainShopPanel)
        .field("NextLevelPanel", &G::NextLevelPanel)
        .field("padapanel", &G::padapanel)
        .field("crowbarRewardpanel", &G::crowbarRewardpanel)
        .field("coinattraction", &G::coinattraction)
        .field("disableSecurtyPanel", &G::disableSecurtyPanel)
        .field("FailPanel", &G::FailPanel)
        .field("defectedPanel", &G::defectedPanel)
        .field("CompletePanel", &G::CompletePanel)
        .field("AfterTheftCompleteMission", &G::AfterTheftCompleteMission)
        .field("objectivePanel", &G::objectivePanel)
        .field("GokillObjective", &G::GokillObjective)
        .field("Congratulationspanel", &G::Congratulationspanel)
        .field("leveltext", &G::leveltext)
        .field("envirment", &G::envirment)
        .field("Startcutscene", &G::Startcutscene)
        .field("rainparticles", &G::rainparticles)
        .field("disableCamera", &G::disableCamera)
        .field("aiploiceman", &G::aiploiceman)
        .field("redbarbtn", &G::redbarbtn)
        .field("Greenedbarbtn", &G::Greenedbarbtn)
        .field("redcrowbarbtn", &G::redcrowbarbtn)
        .field("greencrowbarbtn", &G::greencrowbarbtn)
        .field("crowbarskin", &G::crowbarskin)
        .field("materialred", &G::materialred)
        .field("materialgreen", &G::materialgreen)
        .field("materialyellow", &G::materialyellow)
        .method("Game_play_Enter_First_Time", &G::Game_play_Enter_First_Time)
        .method("Game_play_Enter_2nd_Time", &G::Game_play_Enter_2nd_Time)
        .method("Instruc_btn_click", &G::Instruc_btn_click)
        .method("RotatePlayer", &G::RotatePlayer)
        .method("ShowCurrentInstruction", &G::ShowCurrentInstruction)
        .method("hint_button_click", &G::hint_button_click)
        .method("intsruction_panel", &G::intsruction_panel)
        .method("shop_btn_click", &G::shop_btn_click)
        .method("shopCross_btn_click", &G::shopCross_btn_click)
        .method("TouchPadTut", &G::TouchPadTut)
        .method("HitTutBtn", &G::HitTutBtn)
        .method("Off_Crouch_Animation", &G::Off_Crouch_Animation)
        .method("Off_Attack_Animation", &G::Off_Attack_Animation)
        .method("restart_btn_click", &G::restart_btn_click)
        .method("restartStart_btn_click", &G::restartStart_btn_click)
        .method("pause_btn_Click", &G::pause_btn_Click)
        .method("resume_btn_click", &G::resume_btn_click)
        .method("home_btn_click", &G::home_btn_click)
        .method("MovePlayerNextLevel", &G::MovePlayerNextLevel)
        .method("unlock_Red_crowbar", &G::unlock_Red_crowbar)
        .method("unlock_green_crowbar", &G::unlock_green_crowbar)
        .method("red_crowbar", &G::red_crowbar)
        .method("Green_crowbar", &G::Green_crowbar)
        .method("redd_crowbar", &G::redd_crowbar)
        .method("green_crowbar", &G::green_crowbar)
        .method("yellow_crowbar", &G::yellow_crowbar)
        .method("Show_double", &G::Show_double)
        .method("show_Coins_Attraction", &G::show_Coins_Attraction)
        .method("show_AD_DELAY", &G::show_AD_DELAY)
        .method("show_ads_inter", &G::show_ads_inter)
        .method("Show_inter", &G::Show_inter)
        .method("OnAttackWait", &G::OnAttackWait)
        .method("OnCrowbarButtonClicked", &G::OnCrowbarButtonClicked)
        .method("OnclickSecurtyButtOn", &G::OnclickSecurtyButtOn)
        .method("YesDisablecaemraSecurity", &G::YesDisablecaemraSecurity)
        .method("NoDisableCamera", &G::NoDisableCamera)
        .method("button_click_sound", &G::button_click_sound)
        .method("hit_sound", &G::hit_sound);
}

// Groups the hand and animation classes. ThreeLayerHandController and HandContoller both have an
// AttackWithAxe; the two stay apart because each add opens its own class. The aliases T, H and A
// are local to this function, and T and H mean other classes further down.
void registerHands(eng::Registry& r) {
    using T = ThreeLayerHandController;
    // needs stands right after add, before the first field, so it asks for an Animator on the
    // object that carries this component, while targetNeeds further down asks for a BoxCollider on
    // whatever Crowbar points to. The phone zone reaches this class through its static instance
    // and calls call_function_input directly, not by name.
    r.add<T>("ThreeLayerHandController")
        .needs("Animator")
        .field("leftHandLayerIndex", &T::leftHandLayerIndex)
        .field("rightHandLayerIndex", &T::rightHandLayerIndex)
        .field("crouchLayerIndex", &T::crouchLayerIndex)
        .field("phoneRingTone", &T::phoneRingTone)
        .field("Crowbar", &T::Crowbar)
        .targetNeeds("BoxCollider")
        .method("InitializeAnimatorLayers", &T::InitializeAnimatorLayers)
        .method("ResetAnimatorStates", &T::ResetAnimatorStates)
        .method("AttackWithAxe", &T::AttackWithAxe)
        .method("HandleCallInputbutton", &T::HandleCallInputbutton)
        .method("ResetCallAfterAnimation", &T::ResetCallAfterAnimation)
        .method("InputCrouchButtonDown", &T::InputCrouchButtonDown)
        .method("InputCrouchButtonUp", &T::InputCrouchButtonUp)
        .method("call_function_input", &T::call_function_input)
        .method("discall_function_input", &T::discall_function_input)
        .method("Enable_CrowBar_fun", &T::Enable_CrowBar_fun)
        .method("Disable_CrowBar_fun", &T::Disable_CrowBar_fun)
        .method("Pick_uP_fun_anim", &T::Pick_uP_fun_anim)
        .method("acttive_Crowbar_Col", &T::acttive_Crowbar_Col)
        .method("Dective_Crowbar_Col", &T::Dective_Crowbar_Col);

    using H = HandContoller;
    // Has no needs line: unlike the classes before and after it, this one puts no demand on the
    // object it sits on, and its fields put none on their targets. The key has to keep the
    // spelling HandContoller, since a lookup by name compares it with what the caller wrote.
    r.add<H>("HandContoller")
        .field("anim", &H::anim)
        .field("Mobilephone", &H::Mobilephone)
        .field("crowbarmodel", &H::crowbarmodel)
        .field("lefthand", &H::lefthand)
        .field("righthand", &H::righthand)
        .method("AttackCrowBar", &H::AttackCrowBar)
        .method("AttackWithAxe", &H::AttackWithAxe)
        .method("UnAttackCrowBar", &H::UnAttackCrowBar)
        .method("OnCrouchIdle", &H::OnCrouchIdle)
        .method("OffCrouchIdle", &H::OffCrouchIdle)
        .method("CrowbarGrab", &H::CrowbarGrab)
        .method("CrowbarunGrab", &H::CrowbarunGrab)
        .method("Call", &H::Call)
        .method("OffCall", &H::OffCall);

    using A = AC_FPSHandsAnimatorController;
    // Demands an AudioSource on its own object but lists animator as a field, which is set per
    // object and carries no demand. Names such as StoptHoldingItem are keys and stay exactly as
    // the member is spelled. Punch and Punching are separate methods, each with its own reset, and
    // ResetPunchAndPunching is a further one.
    r.add<A>("AC_FPSHandsAnimatorController")
        .needs("AudioSource")
        .field("animator", &A::animator)
        .method("StartHoldingItem", &A::StartHoldingItem)
        .method("StoptHoldingItem", &A::StoptHoldingItem)
        .method("PlaceItem", &A::PlaceItem)
        .method("PlayPlacingAnimation", &A::PlayPlacingAnimation)
        .method("PlayAC_HeadPhoneDance", &A::PlayAC_HeadPhoneDance)
        .method("SwingItem", &A::SwingItem)
        .method("StartWalking", &A::StartWalking)
        .method("StopWalking", &A::StopWalking)
        .method("PlayerWalk", &A::PlayerWalk)
        .method("startThrow", &A::startThrow)
        .method("stopThrow", &A::stopThrow)
        .method("Punch", &A::Punch)
        .method("Punching", &A::Punching)
        .method("ResetPunchBool", &A::ResetPunchBool)
        .method("ResetPunching", &A::ResetPunching)
        .method("ResetPunchAndPunching", &A::ResetPunchAndPunching);
}

// Groups the checkpoint, story, level and spawn classes. Several of them register a list together
// with the index of the current entry, so both can be set from outside by name; whoever shortens
// such a list has to keep the index next to it in range.
void registerSteps(eng::Registry& r) {
    // Shares its two field names and two of its method names with BasicStorie below, while
    // OnCheckpointButtonPress is listed only here. The two entries are independent, so a change to
    // one does not carry over to the other.
    r.add<CheckpointManager>("CheckpointManager")
        .field("checkpoints", &CheckpointManager::checkpoints)
        .field("currentCheckpointIndex", &CheckpointManager::currentCheckpointIndex)
        .method("ReachCheckpoint", &CheckpointManager::ReachCheckpoint)
        .method("ActivateCheckpoint", &CheckpointManager::ActivateCheckpoint)
        .method("OnCheckpointButtonPress", &CheckpointManager::OnCheckpointButtonPress);
    // Fields and no methods, so no delayed call by name can target a Checkpoint through this
    // entry.
    r.add<Checkpoint>("Checkpoint")
        .field("manager", &Checkpoint::manager)
        .field("isTrigger", &Checkpoint::isTrigger);
    // Listed in full although it resembles CheckpointManager, since add opens a fresh class and
    // takes over no members from another.
    r.add<BasicStorie>("BasicStorie")
        .field("checkpoints", &BasicStorie::checkpoints)
        .field("currentCheckpointIndex", &BasicStorie::currentCheckpointIndex)
        .method("ActivateCheckpoint", &BasicStorie::ActivateCheckpoint)
        .method("ReachCheckpoint", &BasicStorie::ReachCheckpoint);
    // currentLevelIndex is a registered field, so it can be set with the rest of the object's
    // data, while ActivateLevel, CompleteCurrentLevel and ResetProgress can be called by name.
    r.add<LevelHolder>("LevelHolder")
        .field("levels", &LevelHolder::levels)
        .field("currentLevelIndex", &LevelHolder::currentLevelIndex)
        .method("ActivateLevel", &LevelHolder::ActivateLevel)
        .method("CompleteCurrentLevel", &LevelHolder::CompleteCurrentLevel)
        .method("ResetProgress", &LevelHolder::ResetProgress);
    // Registers its spawn points but, unlike LevelHolder, no index of a current entry.
    r.add<PlayerSpawnManager>("PlayerSpawnManager")
        .field("spawnPoints", &PlayerSpawnManager::spawnPoints)
        .method("LoadNextLevel", &PlayerSpawnManager::LoadNextLevel);
}

// Groups the cutscene classes with endpoint, PanelCloser and GameTimer. These entries share
// nothing with one another; the grouping helps the reader and has no effect on the result, since
// each add stands alone.
void registerCutScenes(eng::Registry& r) {
    using S = StartCutScene;
    // The alias S saves repeating the class name in each member pointer. FinishCutScen and
    // SkipCutScen are listed separately, so a button or a delayed call has to name the one it
    // means.
    r.add<S>("StartCutScene")
        .field("playercar", &S::playercar)
        .field("playerMain", &S::playerMain)
        .field("allcanvas", &S::allcanvas)
        .field("waypointcanvas", &S::waypointcanvas)
        .field("waypoint", &S::waypoint)
        .field("CutScene", &S::CutScene)
        .field("carwaypoints", &S::carwaypoints)
        .field("missionHandler", &S::missionHandler)
        .field("pickableobjects", &S::pickableobjects)
        .method("FinishCutScen", &S::FinishCutScen)
        .method("SkipCutScen", &S::SkipCutScen);
    // A class apart from StartCutScene, with its own CutsceneEnd. Key and C++ name match letter
    // for letter in CutSceneManger, and a change to one needs the same change to the other.
    r.add<CutSceneManger>("CutSceneManger")
        .field("Cut_Scene_Object", &CutSceneManger::Cut_Scene_Object)
        .field("My_Game_Object", &CutSceneManger::My_Game_Object)
        .field("Cutsceneclick", &CutSceneManger::Cutsceneclick)
        .method("CutsceneEnd", &CutSceneManger::CutsceneEnd);
    // The type is spelled in lower case and the key with it. No methods are listed, so it cannot
    // be the target of a call by name through this table.
    r.add<endpoint>("endpoint")
        .field("graudGunAi", &endpoint::graudGunAi)
        .field("graudwithoutGunAi", &endpoint::graudwithoutGunAi)
        .field("dangerarea", &endpoint::dangerarea);
    // Close is the whole entry: with no registered fields, an object's data has nothing to set on
    // this component.
    r.add<PanelCloser>("PanelCloser").method("Close", &PanelCloser::Close);
    // UpdateClock is listed so that it can be called by name; totalMinutes is an ordinary field
    // and so can be set per object.
    r.add<GameTimer>("GameTimer")
        .field("timeText", &GameTimer::timeText)
        .field("totalMinutes", &GameTimer::totalMinutes)
        .method("UpdateClock", &GameTimer::UpdateClock);
}

// Holds the health class with its death sequence and the two event classes. The alias H stands for
// PlayerHealth here, whereas in registerHands it stands for HandContoller.
void registerRunEnd(eng::Registry& r) {
    using H = PlayerHealth;
    // offscreen, Die, defected and fail must be here, because TakeDamage and Die schedule them by
    // these strings; without the Die line health would reach 0 and no death would follow. The
    // delays are constants of the class and are not listed, so they change in code only, while
    // duration and magnitude of the shake are fields. originalPos, shake_ and the static Instance
    // are set while the game runs and are left out. currentHealth is listed, but start overwrites
    // it with maxHealth, or with 0 if that is negative.
    r.add<H>("PlayerHealth")
        .field("maxHealth", &H::maxHealth)
        .field("currentHealth", &H::currentHealth)
        .field("healthBarImage", &H::healthBarImage)
        .field("isDead", &H::isDead)
        .field("fireScreen", &H::fireScreen)
        .field("aigrad", &H::aigrad)
        .field("cam", &H::cam)
        .field("duration", &H::duration)
        .field("magnitude", &H::magnitude)
        .method("TakeDamage", &H::TakeDamage)
        .method("UpdateHealthUI", &H::UpdateHealthUI)
        .method("offscreen", &H::offscreen)
        .method("Die", &H::Die)
        .method("defected", &H::defected)
        .method("fail", &H::fail)
        .method("Shake", &H::Shake);
    // Fields only; the keys keep the mixed case of the members, as in restartBTnSamePos beside
    // restartbtnstart.
    r.add<FailedEvent>("FailedEvent")
        .field("restartBTnSamePos", &FailedEvent::restartBTnSamePos)
        .field("restartbtnstart", &FailedEvent::restartbtnstart);
    // Added with no fields or methods, which still makes the class known to the registry under its
    // name.
    r.add<CompleteEvent>("CompleteEvent");
}

// Holds a single class, yet has a helper of its own like the larger groups, so the entry function
// stays a plain list of calls.
void registerControls(eng::Registry& r) {
    using F = FPSPlayerControl;
    // Starting and stopping are separate methods here, as with MoveStart and MoveStop, StartCrouch
    // and StopCrouch or the two walking sounds, so a control that needs both halves has to name
    // both. Settings such as jumpForce, crouchHeight and armoCount are fields and can differ from
    // object to object. Reload is a method while reload, in lower case, is a field, so the two
    // keys must not be mixed up.
    r.add<F>("FPSPlayerControl")
        .field("gunSound", &F::gunSound)
        .field("reload", &F::reload)
        .field("needReload", &F::needReload)
        .field("Walking", &F::Walking)
        .field("shellParticle", &F::shellParticle)
        .field("muzzleEffect", &F::muzzleEffect)
        .field("impactEffect", &F::impactEffect)
        .field("impactLifetime", &F::impactLifetime)
        .field("crouchHeight", &F::crouchHeight)
        .field("jumpForce", &F::jumpForce)
        .field("armoCount", &F::armoCount)
        .field("theftparther", &F::theftparther)
        .field("camera", &F::camera)
        .method("GunFire", &F::GunFire)
        .method("Reload", &F::Reload)
        .method("CheckGroundStatus", &F::CheckGroundStatus)
        .method("MoveStart", &F::MoveStart)
        .method("MoveStop", &F::MoveStop)
        .method("TouchPadSwipe", &F::TouchPadSwipe)
        .method("StartCrouch", &F::StartCrouch)
        .method("StopCrouch", &F::StopCrouch)
        .method("Jump", &F::Jump)
        .method("Walking_Sound_on", &F::Walking_Sound_on)
        .method("Walking_Sound_off", &F::Walking_Sound_off)
        .method("Jump_sound", &F::Jump_sound)
        .method("Crouch_sound", &F::Crouch_sound)
        .method("Running_sound", &F::Running_sound);
}

// Groups the shop, general and next-mission classes. The planting and selling story itself lives
// in PlayerDetection and is listed in registerRig, so a new step of that story belongs there and
// not here.
void registerBusiness(eng::Registry& r) {
    // WaterButton is the one field listed, and its target must have a Button, the same demand
    // registerRig makes of SeedButton.
    r.add<PlayerShopInteraction>("PlayerShopInteraction")
        .field("WaterButton", &PlayerShopInteraction::WaterButton)
        .targetNeeds("Button")
        .method("Onclick_Seed_next_Water_Pump", &PlayerShopInteraction::Onclick_Seed_next_Water_Pump)
        .method("Water_Pump_ON", &PlayerShopInteraction::Water_Pump_ON)
        .method("Water_Pump_Function", &PlayerShopInteraction::Water_Pump_Function);
    // Methods only, so there is nothing to fill in per object. The story's own watering steps are
    // other methods, on PlayerDetection.
    r.add<GenralGame>("GenralGame")
        .method("SeedButton_Click", &GenralGame::SeedButton_Click)
        .method("Water_pump_Button_Click", &GenralGame::Water_pump_Button_Click)
        .method("after_water_Button_Click", &GenralGame::after_water_Button_Click);
    // The key is NextMissionFuncton, spelled as the member is; a caller that writes the word
    // Function in full would not match it.
    r.add<NextMissions>("NextMissions").method("NextMissionFuncton", &NextMissions::NextMissionFuncton);
}

// Both classes list the same four field names and a TypeText, yet they are registered apart with
// no shared code, so a field meant for both has to be added twice.
void registerTypers(eng::Registry& r) {
    // The class name is written out in these pointers because the alias T below is declared for
    // the second class only.
    r.add<texttyperOne>("texttyperOne")
        .field("textComponent", &texttyperOne::textComponent)
        .field("typingSound", &texttyperOne::typingSound)
        .field("typingSpeed", &texttyperOne::typingSpeed)
        .field("fullText", &texttyperOne::fullText)
        .method("TypeText", &texttyperOne::TypeText);
    using T = TypingTextWithSound;
    // Lists onteext in addition to what texttyperOne has. The fields come in a different order
    // from the entry above, which makes no difference to access by name.
    r.add<T>("TypingTextWithSound")
        .field("textComponent", &T::textComponent)
        .field("fullText", &T::fullText)
        .field("typingSound", &T::typingSound)
        .field("typingSpeed", &T::typingSpeed)
        .method("TypeText", &T::TypeText)
        .method("onteext", &T::onteext);
}

}  // namespace

// The entry point, defined in the global namespace and with external linkage, unlike the helpers.
// Each helper receives the same registry by reference and only adds to it, and none reads what
// another has added, so these calls need no particular order among themselves. A new helper has no
// effect until it is called here, and the whole function has to run before anything looks up these
// classes by name.
void registerPlayerMissionsClasses(eng::Registry& registry) {
    registerRig(registry);
    // The hub's delayed calls by name are private to it.
    registerHub(registry)
        .method("shop_panel", &GamePlayManager::shop_panel)
        .method("ontouchpad", &GamePlayManager::ontouchpad)
        .method("offcoinattraction", &GamePlayManager::offcoinattraction);
    registerHands(registry);
    registerSteps(registry);
    registerCutScenes(registry);
    registerRunEnd(registry);
    registerControls(registry);
    registerBusiness(registry);
    registerTypers(registry);
}
