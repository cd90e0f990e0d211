#pragma once
// The player rig: the look ray and its prompts, the pick, the door buttons, the hand objects, the
// "Cash" counter, and the holder of the story's scene references.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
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

private:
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
