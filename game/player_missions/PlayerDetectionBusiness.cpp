// PlayerDetection: the business story: growing the plant, cutting and packing the seeds, the
// dealers, the enemy wave, level two, the factory bar and the businessmen.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/MeshOutline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/world/adversaries/EnemyMovement.h"
#include "game/world/items/Item.h"

namespace game {

// One flag shared by every PlayerDetection: SpawnEnemies sets it and then refuses further waves
// until EnemyStatus(false) clears it.
bool PlayerDetection::EnemySpawn = false;

namespace {

// moveToPose gives this length to all three of its tweens, so the callback on one of them marks
// the end of the whole move.
constexpr float kMoveSeconds = 1.0f;
constexpr float kPlantingPitch = 20.0f;
constexpr float kShopPitch = 10.0f;
constexpr float kWaterSeconds = 5.0f;
constexpr float kSpraySeconds = 10.0f;
constexpr float kFertilizerSeconds = 10.0f;
constexpr float kGrowth = 1.0f / 3.0f;
constexpr const char* kReached = "Player reached the objective.";
constexpr const char* kGoodbye =
    "Thank you, Goodbye! I hope we won't meet again. Now, let's head to the next destination";

template <class T>
bool within(const std::vector<T>& list, int index) {
    // The sign test comes first because a cast of -1 to size_t would give a huge value. With three
    // entries 0 to 2 pass while -1 and 3 fail; an empty list rejects every index.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Hands the seed over to physics; an empty handle or an object without a Rigidbody is passed over.
void releaseSeed(const eng::Handle<eng::Object>& seed) {
    if (eng::Object* o = seed.get())
        if (auto* body = o->get<eng::Rigidbody>()) body->setKinematic(false);
}

void readySeed(const eng::Handle<eng::Object>& seed) {
    eng::Object* o = seed.get();
    if (!o) return;
    if (auto* item = o->get<Item>()) item->setEnabled(true);
    if (auto* outline = o->get<eng::MeshOutline>()) outline->setEnabled(true);
}

}  // namespace

// The panel goes active before its intro clip plays. The clip is optional, while the panel and the
// text are required.
void PlayerDetection::showInstruction(const std::string& text) {
    eng::Object& panel = require(InstructionPanel, "InstructionPanel");
    panel.setActive(true);
    if (auto* intro = panel.get<eng::ClipPlayer>()) intro->play();
    require(InstructionText, "InstructionText").text = text;
}

void PlayerDetection::playCoinBurst(bool withSound) {
    eng::Object& coins = require(MyCoinParticle, "MyCoinParticle");
    if (auto* burst = coins.get<eng::UIParticleBurst>()) burst->play();
    if (!withSound) return;
    if (auto* sound = coins.get<eng::AudioSource>()) sound->play();
}

void PlayerDetection::payWithCoinBurst() {
    RewardPlayer(kStepPay);
    playCoinBurst(true);
}

void PlayerDetection::hidePickedItem() {
    hide(ItemPiked);
}

void PlayerDetection::reachedObjective() {
    hidePickedItem();
    world().log().info(kReached);
    ThrowBox();
}

// The camera's tween is local and sets pitch alone, with yaw and roll going to 0, while the rig
// itself moves and turns to the pose. The done callback hangs on the rig's turn, the last tween
// started, so buttons and hints shown from it appear once the rig has arrived.
void PlayerDetection::moveToPose(const eng::Handle<eng::Object>& pose, float pitch,
                                 std::function<void()> done) {
    const eng::Transform& target = require(pose, "pose").transform();
    eng::Camera& camera = require(cam, "cam");
    eng::tweenRotate(world(), camera.transform(), glm::vec3(pitch, 0.0f, 0.0f), kMoveSeconds).local();
    eng::tweenMove(world(), transform(), target.position(), kMoveSeconds);
    eng::tweenRotate(world(), transform(), target.rotation(), kMoveSeconds).onComplete(std::move(done), this);
}

void PlayerDetection::growPlant(float seconds, std::function<void()> done) {
    eng::Object& plant = require(PlantGrowthObject, "PlantGrowthObject");
    // Only x is read and the sum goes to all three axes, which keeps the scale uniform. The target
    // is fixed when the tween starts: from 0.5 it is about 0.83. A stage started during another
    // would measure a half-grown plant, so the stages have to follow one another.
    const float s = plant.transform().localScale().x + kGrowth;
    eng::tweenScale(world(), plant.transform(), glm::vec3(s), seconds).onComplete(std::move(done), this);
}

// ---- growing

void PlayerDetection::EnterPlantingPos() {
    moveToPose(PlantingPos, kPlantingPitch, [this] { show(SeedButton); });
}

void PlayerDetection::Seed_Function() {
    show(NextObjective);
    reachedObjective();
}

void PlayerDetection::Water_Function() {
    hide(NextObjective);
    show(Next_Water_Objective);
    hidePickedItem();
    WateringPlant();
}

void PlayerDetection::WateringPlant() {
    // Shown here too, so a direct call to WateringPlant, which is registered by name, has its
    // marker as well.
    show(Next_Water_Objective);
    show(PlantGrowthObject);
    // Runs after the growth tween: the marker goes and the pay comes at once, the panel only after
    // kSuccessDelay. Spray and fertilizer follow the same pattern.
    growPlant(kWaterSeconds, [this] {
        hide(Next_Water_Objective);
        payWithCoinBurst();
        // The string has to equal the name given to the registry, since the call is looked up by
        // name; renaming the method means changing both places.
        invoke("Water_Working_Complete", kSuccessDelay);
    });
}

void PlayerDetection::Water_Working_Complete() {
    show(SuccessPanel);
}

void PlayerDetection::Success_Function_Click() {
    showInstruction("Great Now Click on the Spray button to drop a Spray into the plant.");
    show(Next_SprayButton_Objective);
}

void PlayerDetection::Spray_Function() {
    hide(Next_SprayButton_Objective);
    show(Next_SprayBottle_Objective);
    ApplySpray();
}

void PlayerDetection::ApplySpray() {
    growPlant(kSpraySeconds, [this] {
        hide(Next_SprayBottle_Objective);
        payWithCoinBurst();
        invoke("SprayWorking_Complete", kSuccessDelay);
    });
}

void PlayerDetection::SprayWorking_Complete() {
    eng::Object& panel = require(SuccessPanelSpray, "SuccessPanelSpray");
    panel.setActive(true);
    // The count test keeps child(0) from being asked of a panel that has no children.
    if (panel.transform().childCount() > 0) panel.transform().child(0)->object().setActive(true);
}

void PlayerDetection::GetFertilizerPack() {
    show(Fertilizer_Arrow);
    hide(Shop_Stall);
    show(Shop_Stall_two);
    moveToPose(LookFertilizerPos, kShopPitch, [this] {
        showInstruction("Follow the direction, go to the shop, and purchase the Fertilizer packets.");
    });
}

void PlayerDetection::EnterPlantingPos_For_Fertilizer() {
    moveToPose(PlantingPos, kPlantingPitch, [this] {
        show(Fertilizer_Button);
        showInstruction("Click on the Fertilizer button to drop a Fertilizer into the  plant.");
    });
}

void PlayerDetection::Fertilizer_Button_Function() {
    show(Fertilizer_Packet_Objective);
    reachedObjective();
    ApplyFertilizer();
}

void PlayerDetection::ApplyFertilizer() {
    growPlant(kFertilizerSeconds, [this] {
        hide(Fertilizer_Packet_Objective);
        payWithCoinBurst();
        invoke("FertilizerWorkingcomplete", kSuccessDelay);
    });
}

void PlayerDetection::FertilizerWorkingcomplete() {
    show(SuccessPanelFertilizer);
}

void PlayerDetection::FertilizerWorkingcomplete_button() {
    showInstruction("Click on the sizer button to Cut seeds.");
    show(sizerButton);
}

// ---- cutting and packing

void PlayerDetection::Sizr_Button_Function() {
    show(Sizr_Packet_Objective);
    hide(FootSound);
    // The routine begins with a one-second wait, so reachedObjective below has run before the
    // seeds are released.
    startRoutine(Sizr_StartWorking());
    reachedObjective();
}

// Works in two timed stages: after one second the seeds stop being kinematic and can drop, and
// after another they get their Item and outline enabled and the pickup hint appears. The gap gives
// them time to fall before they are offered to the player.
eng::Routine PlayerDetection::Sizr_StartWorking() {
    co_await eng::seconds(1.0f);
    releaseSeed(Sizr_seed_Objective);
    releaseSeed(Sizr_seed_ObjectiveTwo);
    co_await eng::seconds(1.0f);
    readySeed(Sizr_seed_Objective);
    readySeed(Sizr_seed_ObjectiveTwo);
    hide(Sizr_Packet_Objective);
    showInstruction("Pick up the ready seed, take it to the tray, and place it at the packing area.");
}

void PlayerDetection::Put_Box() {
    hide(ThrowTrybutton);
    hide(TrayObject);
    show(traytable);
    show(jarbutton);
}

void PlayerDetection::Pack_seed_jar() {
    hide(FootSound);
    setAnimatorEnabled(jar_packet, true);
    invoke("Pack_seed_jarComplete", kSuccessDelay);
    payWithCoinBurst();
}

void PlayerDetection::Pack_seed_jarComplete() {
    reachedObjective();
    show(SuccessPanel_Jar);
}

void PlayerDetection::Pack_seed_jarComplete_Button_click() {
    hide(FootSound);
    show(JarObject);
    showInstruction(
        "Once you've packed the seeds into jars, distribute the drug packs to dealers across the city to "
        "expand "
        "your empire.");
    show(Destination_Destribute_point);
    EableDistributePerson(currentDistributionIndex);
    show(Runbutton);
    invoke("RotatePlayer", 1.0f);
}

// ---- dealers and the fight

void PlayerDetection::EableDistributePerson(int curr) {
    // Tests the member, not curr; both callers here pass that same member. With three points,
    // indices 0 to 2 show a dealer and 3 starts the fight, as does an empty list at index 0. The
    // two lists are bounds-checked apart, so they may differ in length.
    if (currentDistributionIndex < static_cast<int>(distributionPoints.size())) {
        if (within(distributionPoints, curr)) show(distributionPoints[curr]);
        if (within(allMen, curr)) show(allMen[curr]);
    } else {
        startFight();
    }
}

void PlayerDetection::DistributeTask() {
    payWithCoinBurst();
    hide(ThrowTrybutton);
    show(SuccessPanelFinal);
}

void PlayerDetection::ShowFinalSuccess() {
    show(SuccessPanelFinal);
}

void PlayerDetection::MoveToNextPoint() {
    // Copied before the increment so that the dealer being left is the one hidden; the new index
    // then goes to EableDistributePerson, which starts the fight after the last dealer.
    const int curr = currentDistributionIndex;
    if (curr < static_cast<int>(distributionPoints.size())) {
        showInstruction(kGoodbye);
        if (within(distributionPoints, curr)) hide(distributionPoints[curr]);
        if (within(allMen, curr)) hide(allMen[curr]);
        currentDistributionIndex += 1;
        EableDistributePerson(currentDistributionIndex);
    } else {
        hide(JarObject);
        world().log().info("Man at Goodbye! Thank you!");
        startFight();
    }
}

void PlayerDetection::ShowGoodbyeMessage(eng::Object* man) {
    world().log().info("Man at " + (man ? man->name : std::string()) + ": Goodbye! Thank you!");
}

void PlayerDetection::startFight() {
    // The same key TryForFreeSkin writes, holding a zero-based index into StickHand.
    const int skin = world().prefs().getInt(prefs::kPlayerShowel);
    // a stored skin that names no stick shows none
    if (within(StickHand, skin)) show(StickHand[skin]);
    show(SwingButton);
    hide(JarObject);
    showInstruction("Let's Fight With Enemies And Save City");
    GenerateEnemy();
}

void PlayerDetection::GenerateEnemy() {
    invoke("EnSP", kSpawnDelay);
}

// The invoke in GenerateEnemy passes just a name and a delay, so this step without parameters
// carries the wave size of one.
void PlayerDetection::EnSP() {
    SpawnEnemies(1);
}

void PlayerDetection::SpawnEnemies(int enemyCount) {
    const eng::Object* prefab = enemyPrefab.get();
    // Without a prefab the flag stays untouched, so a later call can still spawn.
    if (!prefab || EnemySpawn) return;
    EnemySpawn = true;
    eng::Random& random = world().random();
    for (int i = 0; i < enemyCount; ++i) {
        // x and z are drawn independently, which gives a square around the player, not a circle:
        // with spawnRadius 10 an enemy can land about 14 away at a corner. No height is added.
        const float rx = random.range(-spawnRadius, spawnRadius);
        const float rz = random.range(-spawnRadius, spawnRadius);
        const glm::vec3 at = transform().localPosition() + glm::vec3(rx, 0.0f, rz);
        eng::Object* enemy = world().instantiate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (!enemy) continue;
        EnemyMovement* movement = enemy->add<EnemyMovement>();
        movement->player = player;
        movement->moveSpeed = enemyMoveSpeed;
        movement->spawnRadius = spawnRadius;
    }
}

void PlayerDetection::EnemyStatus(bool sp) {
    EnemySpawn = sp;
}

void PlayerDetection::AfterEnemiesKillied() {
    for (const auto& o : Players_data_Obj)
        hide(o);
    show(CutScene_Level2);
    show(Destinationpoints_Factory);
    showInstruction(
        "Go to the point Let's Open a factory, gather resources to expand it, and grow the business.");
    payWithCoinBurst();
}

void PlayerDetection::LevelTwoStarted() {
    for (const auto& o : Players_data_Obj)
        show(o);
    show(Level2_object);
    hide(CutScene_Level2);
}

// ---- the factory bar

void PlayerDetection::SetInitialUIButtonAndObject() {
    if (UIButtons.empty() || EquipmentObj.empty()) return;
    currentlySelectedUIButton = UIButtons[0];
    currentlySelectedEquipmentObj = EquipmentObj[0];
    if (eng::Button* first = UIButtons[0].get()) {
        first->interactable = true;
        first->object().setActive(true);
    }
    for (std::size_t j = 1; j < EquipmentObj.size(); ++j) {
        hide(EquipmentObj[j]);
        // Equipment without a button is still hidden; only the button part is skipped. With 3
        // pieces and 2 buttons, j = 2 stops here.
        if (j >= UIButtons.size()) continue;
        if (eng::Button* b = UIButtons[j].get()) {
            b->object().setActive(true);
            b->interactable = false;
        }
    }
}

void PlayerDetection::OnUIButtonClick(int index) {
    if (!within(UIButtons, index) || !within(EquipmentObj, index)) return;
    if (eng::Button* before = currentlySelectedUIButton.get()) {
        before->object().setActive(false);
        before->interactable = false;
    }
    currentlySelectedUIButton = UIButtons[index];
    currentlySelectedEquipmentObj = EquipmentObj[index];
    // Earlier pieces are not hidden, so the factory fills up click by click until
    // FactoryExpand_SuccessFunction clears it.
    show(EquipmentObj[index]);
    const int next = index + 1;
    if (within(UIButtons, next)) {
        if (eng::Button* b = UIButtons[next].get()) {
            if (auto* anim = b->object().get<eng::Animator>()) anim->setEnabled(true);
            b->interactable = true;
        }
    }
    // Each click unlocks the next button. With three buttons, clicking 0 enables 1, clicking 1
    // enables 2, and clicking 2 gives next = 3, the list size, which schedules the success panel.
    if (next == static_cast<int>(UIButtons.size())) {
        world().log().info("enterssss successss");
        invoke("successfunction", kSuccessDelay);
    }
}

void PlayerDetection::successfunction() {
    show(SuccessPanelfactory_expand);
}

void PlayerDetection::FactoryExpand_SuccessFunction() {
    hide(Bar_Buttons);
    for (const auto& o : EquipmentObj)
        hide(o);
    payWithCoinBurst();
    showInstruction(
        "Sell the products manufactured in factory to city dealers Build wealth and eventually become the "
        "richest "
        "man in the world");
}

// ---- businessmen

void PlayerDetection::EableDistributePerson2(int curr) {
    if (currentDistributionIndex2 >= static_cast<int>(distributionPoints2.size())) return;
    if (within(distributionPoints2, curr)) show(distributionPoints2[curr]);
    if (within(allMen2, curr)) show(allMen2[curr]);
}

void PlayerDetection::DistributeTask2() {
    payWithCoinBurst();
    hide(ThrowTrybutton);
    show(SuccessPanelBox_Distribute);
}

void PlayerDetection::MoveToNextPoint2() {
    const int curr = currentDistributionIndex2;
    // The last businessman ends the round instead of advancing the index: with three points, 0 and
    // 1 move on and 2 shows the success panel. The cast to int comes before the subtraction, so an
    // empty list gives -1 and goes straight to success, where an unsigned size would wrap.
    if (curr < static_cast<int>(distributionPoints2.size()) - 1) {
        showInstruction(kGoodbye);
        if (within(distributionPoints2, curr)) hide(distributionPoints2[curr]);
        if (within(allMen2, curr)) hide(allMen2[curr]);
        currentDistributionIndex2 += 1;
        EableDistributePerson2(currentDistributionIndex2);
        return;
    }
    world().log().info("Man at Goodbye! Thank you!--------------------");
    show(SuccessPanelbusinessMan);
}

// ---- extras

void PlayerDetection::TryForFreeButton() {
    eng::PrefStore& store = world().prefs();
    store.setInt(prefs::kCash, addSaturated(store.getInt(prefs::kCash), kStepPay));
    RewardPlayer(kStepPay);
}

void PlayerDetection::TryForFreeSkin() {
    // Keeps the remainder below from dividing by zero.
    if (StickHand.empty()) return;
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(StickHand.size());
    // C++ remainders keep the sign, so a negative starting index such as -5 with three sticks
    // gives -4 % 3 = -1, and this brings it back to 0. Normal values wrap by themselves: 2 goes to
    // 0.
    if (currentPlayerIndex < 0) currentPlayerIndex = 0;
    eng::PrefStore& store = world().prefs();
    store.setInt(prefs::kPlayerShowel, currentPlayerIndex);
    store.save();
    world().log().info("Switched to Player " + std::to_string(currentPlayerIndex + 1));
    SetPlayerModel(currentPlayerIndex);
}

void PlayerDetection::SetPlayerModel(int index) {
    // All sticks go off before one goes on, so at most one of them is shown; an index out of range
    // leaves none.
    for (const auto& stick : StickHand)
        hide(stick);
    if (within(StickHand, index)) show(StickHand[index]);
    show(SwingButton);
}

void PlayerDetection::TryForFreeButtonRewarded() {}

void PlayerDetection::GetRewarded_Sticks() {}

}  // namespace game
