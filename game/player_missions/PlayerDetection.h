#pragma once
// The player rig: the look ray and its prompts, the pick, the door buttons, the hand objects, the
// "Cash" counter, and the holder of the story's scene references.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Button;
class Camera;
class Collider;
class Object;
class Text;
}  // namespace eng

namespace game {

class CarControler;

class PlayerDetection : public eng::Component {
public:
    // The first live rig registers itself when it is created.
    static eng::Handle<PlayerDetection> instance;

    struct LookHit {
        eng::Handle<eng::Collider> collider;  // reads none once the collider is gone
        glm::vec3 point{0.0f};
    };

    static constexpr float kLookDistance = 15.0f;

    // Look ray.
    eng::Handle<eng::Camera> cam;
    eng::Ray ray;
    LookHit hit;
    eng::Handle<eng::Object> ItemPiked;
    eng::Handle<eng::Object> ItemPikPos;

    // Prompts.
    eng::Handle<eng::Object> ItemPikBtn;
    eng::Handle<eng::Object> ItemThrowBtn;
    eng::Handle<eng::Object> DoorOpenBtn;
    eng::Handle<eng::Object> DrwaDoorOpenBtn;
    eng::Handle<eng::Object> DrwaPosDoorOpenBtn;
    eng::Handle<eng::Object> detectText;
    eng::Handle<eng::Text> objectNameText;
    eng::Handle<eng::Object> colorhairAim;
    eng::Handle<eng::Object> Attack_Hand;
    eng::Handle<eng::Object> particles;
    eng::Handle<eng::Object> crowbacanvas;

    // Hand and carried objects.
    eng::Handle<eng::Object> playerHandPhone;
    eng::Handle<eng::Object> playerCrowBar;
    eng::Handle<eng::Object> playerGun;
    eng::Handle<eng::Object> playerCar;

    // HUD.
    eng::Handle<eng::Text> InstructionText;
    eng::Handle<eng::Object> InstructionPanel;
    eng::Handle<eng::Text> TotalEarning;
    eng::Handle<eng::Text> stealtext;
    int totalItemsPicked = 0;
    eng::Handle<eng::Object> MyCoinParticle;
    eng::Handle<eng::Object> SaleItemsPanel;
    bool isDelivering = false;

    // Story zones, truck boarding and fades (PlayerDetectionZones.cpp).
    eng::Handle<eng::Object> player;  // the on-foot player object
    eng::Handle<CarControler> carControler;
    eng::Handle<eng::Object> VehiclePlayerCanvas;
    eng::Handle<eng::Object> MainCanveses;
    eng::Handle<eng::Object> waypointPanel;
    eng::Handle<eng::Object> OffIndicatorPanel;
    eng::Handle<eng::Object> FadeImage;
    eng::Handle<eng::Object> Loadingpanels;
    eng::Handle<eng::Object> CarEnterBtn;
    eng::Handle<eng::Object> TargetZone1;
    eng::Handle<eng::Object> TargetZone2;
    eng::Handle<eng::Object> TargetZone3;
    eng::Handle<eng::Object> TargetZone4;
    eng::Handle<eng::Object> TargetZone5;
    eng::Handle<eng::Object> TargetZone6;
    eng::Handle<eng::Object> SaleEnter;
    eng::Handle<eng::Object> PlayerExit;
    eng::Handle<eng::Object> PlayerExit1;
    // Truck placement points (position and rotation are copied).
    eng::Handle<eng::Object> CarpositionafterPawnShop;
    eng::Handle<eng::Object> Carpositionaftertheft;
    eng::Handle<eng::Object> Carpositionaftertheftcar;
    eng::Handle<eng::Object> CarpositionForCartheft;
    eng::Handle<eng::Object> changepsoition;   // MovePlayerNextLevel's target
    eng::Handle<eng::Object> nextDestination;  // RotatePlayer turns away from it
    // Player placement points of the truck's arrivals.
    eng::Handle<eng::Object> PawnShopPosition;
    eng::Handle<eng::Object> Policstationpost;
    eng::Handle<eng::Object> Policstationpost1;

    eng::Handle<eng::Animator> catAnim;

    // The business story: growing, cutting and packing (PlayerDetectionBusiness.cpp).
    eng::Handle<eng::Object> PlantingPos;
    eng::Handle<eng::Object> LookFertilizerPos;
    eng::Handle<eng::Object> SeedButton;
    eng::Handle<eng::Object> NextObjective;
    eng::Handle<eng::Object> Next_Water_Objective;
    eng::Handle<eng::Object> PlantGrowthObject;
    eng::Handle<eng::Object> SuccessPanel;
    eng::Handle<eng::Object> Next_SprayButton_Objective;
    eng::Handle<eng::Object> Next_SprayBottle_Objective;
    eng::Handle<eng::Object> SuccessPanelSpray;
    eng::Handle<eng::Object> Fertilizer_Arrow;
    eng::Handle<eng::Object> Shop_Stall;
    eng::Handle<eng::Object> Shop_Stall_two;
    eng::Handle<eng::Object> Fertilizer_Button;
    eng::Handle<eng::Object> Fertilizer_Packet_Objective;
    eng::Handle<eng::Object> SuccessPanelFertilizer;
    eng::Handle<eng::Object> sizerButton;
    eng::Handle<eng::Object> Sizr_Packet_Objective;
    eng::Handle<eng::Object> Sizr_seed_Objective;
    eng::Handle<eng::Object> Sizr_seed_ObjectiveTwo;
    eng::Handle<eng::Object> TrayObject;
    eng::Handle<eng::Object> traytable;
    eng::Handle<eng::Object> jarbutton;
    eng::Handle<eng::Object> jar_packet;
    eng::Handle<eng::Object> SuccessPanel_Jar;
    eng::Handle<eng::Object> JarObject;
    eng::Handle<eng::Object> Destination_Destribute_point;
    eng::Handle<eng::Object> ThrowTrybutton;
    eng::Handle<eng::Object> FootSound;
    eng::Handle<eng::Object> Runbutton;
    eng::Handle<eng::Object> CompletePanel;

    // Dealers, the enemy wave, level two and the factory.
    std::vector<eng::Handle<eng::Object>> distributionPoints;
    std::vector<eng::Handle<eng::Object>> allMen;
    int currentDistributionIndex = 0;
    std::vector<eng::Handle<eng::Object>> distributionPoints2;
    std::vector<eng::Handle<eng::Object>> allMen2;
    int currentDistributionIndex2 = 0;
    eng::Handle<eng::Object> SuccessPanelFinal;
    eng::Handle<eng::Object> SuccessPanelBox_Distribute;
    eng::Handle<eng::Object> SuccessPanelbusinessMan;
    std::vector<eng::Handle<eng::Object>> StickHand;
    eng::Handle<eng::Object> SwingButton;
    int currentPlayerIndex = 0;
    eng::Handle<eng::Object> enemyPrefab;
    float spawnRadius = 10.0f;
    float enemyMoveSpeed = 2.0f;
    // An enemy is out; cleared with the kill count when the gameplay scene starts.
    static bool EnemySpawn;
    std::vector<eng::Handle<eng::Object>> Players_data_Obj;
    eng::Handle<eng::Object> CutScene_Level2;
    eng::Handle<eng::Object> Level2_object;
    eng::Handle<eng::Object> Destinationpoints_Factory;
    std::vector<eng::Handle<eng::Button>> UIButtons;
    std::vector<eng::Handle<eng::Object>> EquipmentObj;
    eng::Handle<eng::Object> Bar_Buttons;
    eng::Handle<eng::Button> currentlySelectedUIButton;
    eng::Handle<eng::Object> currentlySelectedEquipmentObj;
    eng::Handle<eng::Object> SuccessPanelfactory_expand;

    static constexpr int kStepPay = 500;
    static constexpr float kSuccessDelay = 3.0f;
    static constexpr float kSpawnDelay = 5.0f;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void RewardPlayer(int rewardAmount);
    void PikBox();
    void ThrowBox();
    void door_open();
    void Drwaer_door_open();
    void Drwaer_door_open_pos();
    void ItemPikBtnStatus(bool en);
    void GrabHandAnim();
    void ItemThrowBtnStatus(bool en);
    void AttackHandAnim();
    void OnHandPhone();
    void OffHandPhone();
    void OnCrowBar();
    void OffCrowbar();
    void OffCrowBar();
    void OffAnimationShop();
    void missioncompletd();
    void OnPlayerEnterCar();
    eng::Routine fadeOff();
    void Restart();
    void restartloaded();
    void Home();
    void mainmenuloaded();
    void MovePlayerNextLevel();
    void RotatePlayer();
    void CatWalk(bool en);
    void CatJump(bool en);
    void ResetJump();
    void AttackCat();

    // The business story.
    void showInstruction(const std::string& text);
    // The coin burst of a payment, with its sound or without.
    void playCoinBurst(bool withSound);
    void EnterPlantingPos();
    void Seed_Function();
    void Water_Function();
    void WateringPlant();
    void Water_Working_Complete();
    void Success_Function_Click();
    void Spray_Function();
    void ApplySpray();
    void SprayWorking_Complete();
    void GetFertilizerPack();
    void EnterPlantingPos_For_Fertilizer();
    void Fertilizer_Button_Function();
    void ApplyFertilizer();
    void FertilizerWorkingcomplete();
    void FertilizerWorkingcomplete_button();
    void Sizr_Button_Function();
    eng::Routine Sizr_StartWorking();
    void Put_Box();
    void Pack_seed_jar();
    void Pack_seed_jarComplete();
    void Pack_seed_jarComplete_Button_click();

    void EableDistributePerson(int curr);
    void DistributeTask();
    void ShowFinalSuccess();
    void MoveToNextPoint();
    void ShowGoodbyeMessage(eng::Object* man);
    void GenerateEnemy();
    void EnSP();
    void SpawnEnemies(int enemyCount);
    void EnemyStatus(bool sp);
    void AfterEnemiesKillied();
    void LevelTwoStarted();
    void SetInitialUIButtonAndObject();
    void OnUIButtonClick(int index);
    void successfunction();
    void FactoryExpand_SuccessFunction();
    void EableDistributePerson2(int curr);
    void DistributeTask2();
    void MoveToNextPoint2();
    void TryForFreeButton();
    void TryForFreeSkin();
    void SetPlayerModel(int index);
    void TryForFreeButtonRewarded();
    void GetRewarded_Sticks();

private:
    void payWithCoinBurst();
    // Moves the rig to a pose over 1 s with the camera pitched, then runs done.
    void moveToPose(const eng::Handle<eng::Object>& pose, float pitch, std::function<void()> done);
    // Grows the plant by a third of a unit over seconds, then runs done.
    void growPlant(float seconds, std::function<void()> done);
    void hidePickedItem();
    // Hides the item the ray found, logs the arrival and plays the throw.
    void reachedObjective();
    void startFight();
    enum class Boarding { SaleExit, NewSaleEnter, NewCarTeftEnter, NewCarTeftSale };
    void boardByZone(Boarding zone);
    // Makes the truck drivable: a dynamic body and the vehicle kit's controller on.
    void unparkTruck(eng::Object& truck);
    void lookRay();
    void showItemsPicked();
    // ToggleDoor on the component of kind T carried by the collider of the last hit, if any.
    template <class T>
    void toggleOnHit();
};

}  // namespace game
