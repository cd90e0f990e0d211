/*
 * Casts a ray from the camera on each update, shows the prompt that fits the tag of what it meets,
 * and remembers the collider or item. The button handlers work later from that memory: PikBox
 * takes the remembered item, and the door methods toggle the remembered collider's component. A
 * successful pick also drives the story, with flags on the item choosing which panels, zones and
 * hand objects appear. Cash lives in prefs, while the count of picked items lives in the rig.
 */
#include "game/player_missions/PlayerDetection.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/ThreeLayerHandController.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/doors/DoorController.h"
#include "game/world/doors/DrawerPosition.h"
#include "game/world/doors/OpenableObject.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemPickUp.h"

namespace game {

eng::Handle<PlayerDetection> PlayerDetection::instance;

namespace {

GamePlayManager& manager(const eng::Component& c) {
    return c.require(GamePlayManager::instance, "GamePlayManager.instance");
}

}  // namespace

void PlayerDetection::awake() {
    if (!instance) instance = this;
    // the wave starts over with the gameplay scene: a restart mid-wave leaves no enemy out
    Enemies::enemyCount = 0;
    // Both values are static and outlive the rig, so without this reset they would carry over into
    // a reloaded scene.
    EnemySpawn = false;
}

void PlayerDetection::start() {
    cam = eng::Camera::main(world());
    eng::PrefStore& store = world().prefs();
    // A balance that reads 0 becomes 500, including one that was spent down to nothing.
    if (store.getInt(prefs::kCash) == 0) store.setInt(prefs::kCash, 500);
    showItemsPicked();
}

void PlayerDetection::showItemsPicked() {
    require(stealtext, "stealtext").text = "Items Picked: " + eng::formatInt(totalItemsPicked);
}

void PlayerDetection::update() {
    lookRay();
    if (isDelivering)
        require(InstructionText, "InstructionText").text = "Deliver the item to the next location!";
}

void PlayerDetection::lookRay() {
    // The pick button is hidden before the cast and comes back only if this frame's ray meets an
    // item. The other prompts are cleared after a hit, so a miss leaves them, and the remembered
    // hit, as they were.
    hide(ItemPikBtn);
    eng::Camera& camera = require(cam, "cam");
    const eng::Transform& view = camera.transform();
    ray.direction = view.forward();
    // The ray starts on the near clip plane, not at the eye; with a near plane of 0.1 it begins
    // 0.1 ahead, and the 15 units of reach count from there.
    ray.origin = view.position() + ray.direction * camera.nearClipPlane;

    eng::RaycastHit found;
    if (!world().system<eng::PhysicsWorld>().raycast(ray, found, kLookDistance)) return;
    hit.collider = found.collider;
    hit.point = found.point;

    hide(DoorOpenBtn);
    hide(DrwaDoorOpenBtn);
    hide(DrwaPosDoorOpenBtn);
    hide(detectText);
    eng::Text& label = require(objectNameText, "objectNameText");
    label.text = "";
    hide(colorhairAim);

    eng::Object& target = found.collider->object();
    auto showLabel = [&] {
        show(detectText);
        label.text = " " + target.name;
    };
    if (target.compareTag(tags::kDoor)) {
        // The tag alone is not enough: a door-tagged object without the component gets no button,
        // so the prompt matches what toggleOnHit can act on. The two branches below follow the
        // same rule.
        if (target.get<DoorController>()) {
            show(DoorOpenBtn);
            showLabel();
        }
    } else if (target.compareTag(tags::kDrwDor)) {
        if (target.get<OpenableObject>()) {
            show(DrwaDoorOpenBtn);
            showLabel();
        }
    } else if (target.compareTag(tags::kDrwDorF)) {
        if (target.get<DrawerPosition>()) {
            show(DrwaPosDoorOpenBtn);
            showLabel();
        }
    } else if (target.compareTag(tags::kItems)) {
        showLabel();
        show(colorhairAim);
        // Stays set after the view moves on, which is why PikBox checks that the item is still
        // there and active.
        ItemPiked = target.handle();
        // Until the tutorial is marked complete, the tutorial's pickup panel stands in for the
        // pick button.
        if (world().prefs().getInt(prefs::kCompleteToturail) != 0)
            ItemPikBtnStatus(true);
        else
            show(manager(*this).Pickuppanel);
    } else if (target.compareTag(tags::kHit) || target.compareTag(tags::kCrouchInstr)) {
        showLabel();
    }
}

void PlayerDetection::RewardPlayer(int rewardAmount) {
    eng::PrefStore& store = world().prefs();
    // The sum saturates, so a large reward cannot overflow the stored balance.
    int total = addSaturated(store.getInt(prefs::kCash), rewardAmount);
    store.setInt(prefs::kCash, total);
    require(TotalEarning, "TotalEarning").text = "Cash: " + eng::formatInt(total);
}

// Picks the remembered item. The checks and the item's own consent come first, so the counting and
// story steps below run only for a pick that was accepted.
void PlayerDetection::PikBox() {
    eng::Object* target = ItemPiked.get();
    GamePlayManager& gm = manager(*this);
    // The last item the ray found may have been picked since: it is hidden once it lands. The
    // tutorial panel, which the ray never hides, then offers nothing.
    if (!target || !target->activeInHierarchy()) {
        hide(gm.Pickuppanel);
        return;
    }
    Item* item = target->get<Item>();
    // An item on its way to the hand has been counted already.
    if (!item || item->isFlying()) return;
    // An item that refuses the pick is neither counted nor tallied and runs no story step.
    if (!item->PikBox(require(ItemPikPos, "ItemPikPos").transform())) return;

    world().log().info("kkk" + target->name + " (Item)");
    hide(gm.Pickuppanel);
    hide(ItemPikBtn);
    totalItemsPicked = addSaturated(totalItemsPicked, 1);
    showItemsPicked();

    // The item flags are tested one by one rather than as alternatives, so an item carrying two of
    // them runs both steps.
    if (item->isaxe) {
        OnHandPhone();
        ThreeLayerHandController& hands =
            require(ThreeLayerHandController::instance, "ThreeLayerHandController.instance");
        hands.call_function_input();
        hands.Enable_CrowBar_fun();
        OnCrowBar();
        if (world().prefs().getInt(prefs::kCompleteToturail) != 0)
            show(gm.CallInstruBtn);
        else
            show(gm.CallTutlpanel);
        hide(particles);
        hide(crowbacanvas);
        world().log().info("jdjd");
    }
    if (item->IsFactoryBox) {
        // Leaves 0.8 seconds before the mission panel opens; the string must match the method's
        // name.
        invoke("missioncompletd", 0.8f);
        show(TargetZone4);
        show(TargetZone1);
        show(SaleEnter);
        require(gm.leveltext, "GamePlayManager.leveltext").text = "Go & Drive Truck ";
    }
    if (item->IsCar) {
        invoke("missioncompletd", 0.8f);
        require(gm.leveltext, "GamePlayManager.leveltext").text = "GO & Drive Truck";
    }
    hide(ItemThrowBtn);
    // The tally is optional: without an ItemPickUp the pick still counts in totalItemsPicked.
    if (item->ispickup)
        if (ItemPickUp* tally = ItemPickUp::instance.get()) tally->PickupItem(*item);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPickupButtonClick();
}

// Opens the sale panel and plays the throw sound; the carried item itself is not touched here.
void PlayerDetection::ThrowBox() {
    show(SaleItemsPanel);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayThrowButtonClick();
}

// Defined in this source file because its three uses follow just below; a call from another file
// would need the definition visible there.
template <class T>
void PlayerDetection::toggleOnHit() {
    // The hit dates from the last ray that met something, and its collider may have been destroyed
    // since.
    eng::Collider* collider = hit.collider.get();
    if (!collider) return;
    // The component is looked up again, as the remembered collider may be of another kind than the
    // button pressed; then nothing happens.
    if (T* openable = collider->object().get<T>()) openable->ToggleDoor();
}

void PlayerDetection::door_open() {
    toggleOnHit<DoorController>();
}

void PlayerDetection::Drwaer_door_open() {
    toggleOnHit<OpenableObject>();
}

void PlayerDetection::Drwaer_door_open_pos() {
    toggleOnHit<DrawerPosition>();
}

void PlayerDetection::ItemPikBtnStatus(bool en) {
    setShown(ItemPikBtn, en);
    if (en) GrabHandAnim();
}

void PlayerDetection::GrabHandAnim() {
    // The grab hint is retired: the flag is read and nothing is shown.
    (void)world().prefs().getInt(prefs::kFirtsGrab);
}

void PlayerDetection::ItemThrowBtnStatus(bool en) {
    setShown(ItemThrowBtn, en);
    if (en) AttackHandAnim();
}

void PlayerDetection::AttackHandAnim() {
    // The attack hint appears for as long as the stored flag is 0; showing it does not change the
    // flag.
    if (world().prefs().getInt(prefs::kFirtsAttack) == 0) show(Attack_Hand);
}

void PlayerDetection::OnHandPhone() {
    show(playerHandPhone);
}

void PlayerDetection::OffHandPhone() {
    hide(playerHandPhone);
}

void PlayerDetection::OnCrowBar() {
    show(playerCrowBar);
}

void PlayerDetection::OffCrowbar() {
    hide(playerCrowBar);
}

// Second spelling of OffCrowbar, forwarding to it so both names behave alike.
void PlayerDetection::OffCrowBar() {
    OffCrowbar();
}

void PlayerDetection::OffAnimationShop() {
    setAnimatorEnabled(manager(*this).ShopBtn, false);
}

// Delayed target of the factory-box and car picks in PikBox.
void PlayerDetection::missioncompletd() {
    show(manager(*this).AfterTheftCompleteMission);
}

void PlayerDetection::CatWalk(bool en) {
    require(catAnim, "catAnim").setBool("isWalking", en);
}

// Passing false does nothing: the jump ends through ResetJump, called by name one second after it
// began.
void PlayerDetection::CatJump(bool en) {
    if (!en) return;
    require(catAnim, "catAnim").setBool("isJumping", true);
    invoke("ResetJump", 1.0f);
}

void PlayerDetection::ResetJump() {
    require(catAnim, "catAnim").setBool("isJumping", false);
}

void PlayerDetection::AttackCat() {
    // Fires a trigger rather than a bool, so no delayed reset is scheduled as it is for the jump.
    require(catAnim, "catAnim").setTrigger("push");
}

}  // namespace game
