/*
 * Describes the world's component classes to the engine's registry. Each r.add ties a class to a
 * string, and the calls chained to it tie strings to member pointers, with field for data and
 * method for functions. The compiler checks the pointers but not the strings, so a renamed member
 * stops the build here while a mistyped string passes unnoticed. Code that works by name depends
 * on the strings, so treat them as fixed even when the C++ name changes.
 */
#include "game/world/WorldClasses.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/Text.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/world/adversaries/AINav.h"
#include "game/world/adversaries/AIPolice.h"
#include "game/world/adversaries/AIPoliceDravik.h"
#include "game/world/adversaries/BombMines.h"
#include "game/world/adversaries/Callaxe.h"
#include "game/world/adversaries/CameraDetection.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/adversaries/EnemyMovement.h"
#include "game/world/adversaries/GradAI.h"
#include "game/world/adversaries/PolicemanAI.h"
#include "game/world/doors/DoorController.h"
#include "game/world/doors/DrawerPosition.h"
#include "game/world/doors/OpenableObject.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemInfoUI.h"
#include "game/world/items/ItemPickUp.h"
#include "game/world/items/SalePanelManager.h"
#include "game/world/props/PropsClasses.h"
#include "game/world/props/ProximityPrompt.h"
#include "game/world/vehicles/CarControler.h"
#include "game/world/vehicles/CarEnterExitManager.h"

using namespace game;

// The members are named from a free function, so they must stay accessible outside their classes;
// making one private stops the build here.
void registerWorldClasses(eng::Registry& r) {
    // The props have their own registration function, reached from here, so one call to
    // registerWorldClasses covers them as well.
    registerPropsClasses(r);
    // The strings repeat the members' exact spelling, and the capitals follow no single pattern:
    // FollowPlayer and Isplaying stand beside runawayDistance. Copy a name from the class when
    // adding a line instead of typing it from habit.
    r.add<Enemies>("Enemies")
        .field("player", &Enemies::player)
        .field("animator", &Enemies::animator)
        .field("agent", &Enemies::agent)
        .field("FollowPlayer", &Enemies::FollowPlayer)
        .field("Isplaying", &Enemies::Isplaying)
        .field("runawayDestination", &Enemies::runawayDestination)
        .field("runawayDistance", &Enemies::runawayDistance)
        .field("time", &Enemies::time)
        .field("currentHealth", &Enemies::currentHealth)
        .field("target", &Enemies::target)
        .field("lookingSpeed", &Enemies::lookingSpeed)
        .method("Die", &Enemies::Die)
        .method("TakeDamage", &Enemies::TakeDamage)
        .method("Follow", &Enemies::Follow)
        .method("StartFollow", &Enemies::StartFollow)
        .method("SetGrannyState", &Enemies::SetGrannyState)
        .method("MovingtheObjectRandomly", &Enemies::MovingtheObjectRandomly);

    // onEnter is bound with field, not method: it is data that the component holds. This chain
    // offers no method by name.
    r.add<ProximityPrompt>("ProximityPrompt")
        .field("prompts", &ProximityPrompt::prompts)
        .field("onEnter", &ProximityPrompt::onEnter)
        .field("hideOnExit", &ProximityPrompt::hideOnExit)
        .field("once", &ProximityPrompt::once)
        .field("playerTag", &ProximityPrompt::playerTag);

    // MoveTowardsPlayer is the one method bound here. To make another reachable by name, add a
    // method call before the semicolon; whatever follows it belongs to the next class.
    r.add<EnemyMovement>("EnemyMovement")
        .field("player", &EnemyMovement::player)
        .field("moveSpeed", &EnemyMovement::moveSpeed)
        .field("spawnRadius", &EnemyMovement::spawnRadius)
        .method("MoveTowardsPlayer", &EnemyMovement::MoveTowardsPlayer);

    // fireRate, fireTimer and FireOnce are three different members, two fields and a method, so
    // the shared prefix does not tell which call a name belongs to.
    r.add<GradAI>("GradAI")
        .field("player", &GradAI::player)
        .field("animator", &GradAI::animator)
        .field("agent", &GradAI::agent)
        .field("detectionRange", &GradAI::detectionRange)
        .field("useLineOfSight", &GradAI::useLineOfSight)
        .field("losBlockers", &GradAI::losBlockers)
        .field("fireRate", &GradAI::fireRate)
        .field("damagePerShot", &GradAI::damagePerShot)
        .field("aimTurnSpeed", &GradAI::aimTurnSpeed)
        .field("muzzle", &GradAI::muzzle)
        .field("fireTimer", &GradAI::fireTimer)
        .method("FaceTarget", &GradAI::FaceTarget)
        .method("FireOnce", &GradAI::FireOnce);

    // needs names a component that the class itself relies on: AIPolice::start takes the NavAgent
    // from its own object and then requires it. agent is bound too, but start overwrites it, so a
    // value set earlier does not last. player and anim are not filled by the class, so they must
    // be supplied from outside before the first update.
    r.add<AIPolice>("AIPolice")
        .field("player", &AIPolice::player)
        .field("detectionRange", &AIPolice::detectionRange)
        .field("attackRange", &AIPolice::attackRange)
        .field("speed", &AIPolice::speed)
        .field("anim", &AIPolice::anim)
        .field("agent", &AIPolice::agent)
        .needs("NavAgent");

    using D = AIPoliceDravik;
    // The alias only shortens the member pointers; the registered string is still the full class
    // name. RUNNING_PARAM, IDLE_PARAM and ATTACK_PARAM go through the same field call as the rest,
    // in spite of their constant-like capitals.
    r.add<D>("AIPoliceDravik")
        .field("player", &D::player)
        .field("detectionRange", &D::detectionRange)
        .field("attackRange", &D::attackRange)
        .field("moveSpeed", &D::moveSpeed)
        .field("attackDamage", &D::attackDamage)
        .field("attackCooldown", &D::attackCooldown)
        .field("lastAttackTime", &D::lastAttackTime)
        .field("navMeshAgent", &D::navMeshAgent)
        .field("animator", &D::animator)
        .field("RUNNING_PARAM", &D::RUNNING_PARAM)
        .field("IDLE_PARAM", &D::IDLE_PARAM)
        .field("ATTACK_PARAM", &D::ATTACK_PARAM)
        .field("isAttacking", &D::isAttacking)
        .field("isRunning", &D::isRunning)
        .field("isIdle", &D::isIdle)
        .method("ResetAttack", &D::ResetAttack);

    // AINav::start replaces agent with the object's own NavAgent, so a value set here earlier is
    // lost. A missing agent is tolerated there by a null test, and accordingly this chain has no
    // needs call, unlike AIPolice. The other three fields are carried as data that the class does
    // not read itself.
    r.add<AINav>("AINav")
        .field("agent", &AINav::agent)
        .field("player", &AINav::player)
        .field("detectionRange", &AINav::detectionRange)
        .field("rotationSpeed", &AINav::rotationSpeed);

    // Some names come close across the two kinds: timerText is a field and UpdateTimerText a
    // method, policeMan a field and policemanOn a method. Check the kind, and the capital M,
    // before adding or renaming one.
    r.add<CameraDetection>("CameraDetection")
        .field("redLight", &CameraDetection::redLight)
        .field("countdownTime", &CameraDetection::countdownTime)
        .field("policeMan", &CameraDetection::policeMan)
        .field("timerText", &CameraDetection::timerText)
        .field("arlsound", &CameraDetection::arlsound)
        .field("policeSiran", &CameraDetection::policeSiran)
        .method("UpdateTimerText", &CameraDetection::UpdateTimerText)
        .method("CountdownTimer", &CameraDetection::CountdownTimer)
        .method("CallPolice", &CameraDetection::CallPolice)
        .method("policemanOn", &CameraDetection::policemanOn)
        .method("offsiren", &CameraDetection::offsiren);

    // healthh has a double h in the class, and the string follows it. Respelling the member forces
    // a change to the pointer only; if the string stays, lookups by the present name go on
    // working.
    r.add<BombMines>("BombMines")
        .field("cam", &BombMines::cam)
        .field("redzone", &BombMines::redzone)
        .field("blast", &BombMines::blast)
        .field("smoke", &BombMines::smoke)
        .field("duration", &BombMines::duration)
        .field("magnitude", &BombMines::magnitude)
        .field("originalPos", &BombMines::originalPos)
        .method("healthh", &BombMines::healthh)
        .method("ShakeCamera", &BombMines::ShakeCamera);

    // One field and no methods, so the whole description is a single statement. Hitspanel starts
    // with a capital, unlike salePanel or panel in the chains below.
    r.add<Callaxe>("Callaxe").field("Hitspanel", &Callaxe::Hitspanel);

    // ispickup and isaxe are lower case throughout, while IsFactoryBox and IsCar are not, so isCar
    // would be a different string. No method is bound: the registry gets Item as data alone.
    r.add<Item>("Item")
        .field("itemName", &Item::itemName)
        .field("price", &Item::price)
        .field("itemIcon", &Item::itemIcon)
        .field("ispickup", &Item::ispickup)
        .field("isaxe", &Item::isaxe)
        .field("IsFactoryBox", &Item::IsFactoryBox)
        .field("IsCar", &Item::IsCar)
        .field("particles", &Item::particles)
        .field("manager", &Item::manager);

    // levelCompletionPrice and levelCompletPrice are two separate members, and so are LockLevel
    // and UnlockLockLevel, and waypointcanvas and waypointcanvas1. Where such a pair shares a
    // type, swapping the pointers would still compile and bind the wrong member, so read string
    // and pointer together.
    r.add<ItemPickUp>("ItemPickUp")
        .field("levelCompletionPrice", &ItemPickUp::levelCompletionPrice)
        .field("priceText", &ItemPickUp::priceText)
        .field("levelCompletPrice", &ItemPickUp::levelCompletPrice)
        .field("AddedPrice", &ItemPickUp::AddedPrice)
        .field("coinsattarction", &ItemPickUp::coinsattarction)
        .field("LockLevel", &ItemPickUp::LockLevel)
        .field("UnlockLockLevel", &ItemPickUp::UnlockLockLevel)
        .field("fenceDoor", &ItemPickUp::fenceDoor)
        .field("escapetext", &ItemPickUp::escapetext)
        .field("leveltextcoins", &ItemPickUp::leveltextcoins)
        .field("waypointcanvas", &ItemPickUp::waypointcanvas)
        .field("waypointcanvas1", &ItemPickUp::waypointcanvas1)
        .method("UpdateUI", &ItemPickUp::UpdateUI)
        .method("AfetrLevelcash", &ItemPickUp::AfetrLevelcash);

    // A field name belongs to the class whose chain it is in: priceText is bound for ItemPickUp as
    // well, there to that class's own member, and changing one leaves the other alone.
    r.add<ItemInfoUI>("ItemInfoUI")
        .field("panel", &ItemInfoUI::panel)
        .field("iconImage", &ItemInfoUI::iconImage)
        .field("itemNameText", &ItemInfoUI::itemNameText)
        .field("priceText", &ItemInfoUI::priceText)
        .method("HideInfo", &ItemInfoUI::HideInfo);

    // Giving a bound method such as SellAllItems an overload can leave
    // &SalePanelManager::SellAllItems ambiguous; the line then needs a cast that picks one.
    r.add<SalePanelManager>("SalePanelManager")
        .field("salePanel", &SalePanelManager::salePanel)
        .field("itemListParent", &SalePanelManager::itemListParent)
        .field("itemEntryPrefab", &SalePanelManager::itemEntryPrefab)
        .field("coinsatt", &SalePanelManager::coinsatt)
        .field("moneyText", &SalePanelManager::moneyText)
        .field("noItemsText", &SalePanelManager::noItemsText)
        .field("roberycash", &SalePanelManager::roberycash)
        .method("OpenSalePanel", &SalePanelManager::OpenSalePanel)
        .method("SellAllItems", &SalePanelManager::SellAllItems)
        .method("PopulateSaleItems", &SalePanelManager::PopulateSaleItems)
        .method("UpdateMoneyUI", &SalePanelManager::UpdateMoneyUI)
        .method("showads", &SalePanelManager::showads);

    // targetNeeds names no field, so its place matters: it applies to AnimatekeyCam just before
    // it, whose target must have a Camera. A field inserted between the two would take over the
    // requirement. Among the lock names, islock is a field, while islockdoor and islockis are
    // methods.
    r.add<DoorController>("DoorController")
        .field("door", &DoorController::door)
        .field("openAngle", &DoorController::openAngle)
        .field("closeAngle", &DoorController::closeAngle)
        .field("duration", &DoorController::duration)
        .field("isOpen", &DoorController::isOpen)
        .field("doorAudio", &DoorController::doorAudio)
        .field("doorOpenSound", &DoorController::doorOpenSound)
        .field("doorCloseSound", &DoorController::doorCloseSound)
        .field("islock", &DoorController::islock)
        .field("isroomdoor", &DoorController::isroomdoor)
        .field("isfencedoor", &DoorController::isfencedoor)
        .field("LockText", &DoorController::LockText)
        .field("AnimatekeyCam", &DoorController::AnimatekeyCam)
        .targetNeeds("Camera")
        .field("mainmeuncanvas", &DoorController::mainmeuncanvas)
        .field("playermain", &DoorController::playermain)
        .field("alarms", &DoorController::alarms)
        .method("ToggleDoor", &DoorController::ToggleDoor)
        .method("islockdoor", &DoorController::islockdoor)
        .method("fun_animkey_cam", &DoorController::fun_animkey_cam)
        .method("offcam", &DoorController::offcam)
        .method("islockis", &DoorController::islockis);

    // Shares seven field names and ToggleDoor with DoorController, but the two are bound
    // separately, so a field added to one does not appear in the other. isOpen is bound there and
    // not here.
    r.add<OpenableObject>("OpenableObject")
        .field("door", &OpenableObject::door)
        .field("openAngle", &OpenableObject::openAngle)
        .field("closeAngle", &OpenableObject::closeAngle)
        .field("duration", &OpenableObject::duration)
        .field("doorAudio", &OpenableObject::doorAudio)
        .field("doorOpenSound", &OpenableObject::doorOpenSound)
        .field("doorCloseSound", &OpenableObject::doorCloseSound)
        .method("ToggleDoor", &OpenableObject::ToggleDoor);

    // Laid out like OpenableObject, with openPositionZ and closePositionZ in place of the two
    // angles. The method string is ToggleDoor for this class, OpenableObject and DoorController
    // alike, so a caller by name can use the same one for each.
    r.add<DrawerPosition>("DrawerPosition")
        .field("door", &DrawerPosition::door)
        .field("openPositionZ", &DrawerPosition::openPositionZ)
        .field("closePositionZ", &DrawerPosition::closePositionZ)
        .field("duration", &DrawerPosition::duration)
        .field("doorAudio", &DrawerPosition::doorAudio)
        .field("doorOpenSound", &DrawerPosition::doorOpenSound)
        .field("doorCloseSound", &DrawerPosition::doorCloseSound)
        .method("ToggleDoor", &DrawerPosition::ToggleDoor);

    // The Rigidbody requirement belongs to the target of car, the field before it, not to the
    // object that holds CarControler; for the component's own object the call is needs, as with
    // AIPolice. The class string keeps the single l of the C++ name.
    r.add<CarControler>("CarControler")
        .field("playerDetection", &CarControler::playerDetection)
        .field("car", &CarControler::car)
        .targetNeeds("Rigidbody")
        .method("GoToPashShop", &CarControler::GoToPashShop)
        .method("GoToKillPolice", &CarControler::GoToKillPolice)
        .method("offVehicleSound", &CarControler::offVehicleSound)
        .method("onVehicleSound", &CarControler::onVehicleSound);

    // car is bound here without targetNeeds, although CarControler's field of the same name has
    // it: a requirement is stated for each class and does not carry over by name.
    r.add<CarEnterExitManager>("CarEnterExitManager")
        .field("player", &CarEnterExitManager::player)
        .field("car", &CarEnterExitManager::car)
        .field("enterCarButton", &CarEnterExitManager::enterCarButton)
        .method("OnEnterCarButtonClick", &CarEnterExitManager::OnEnterCarButtonClick);

    using P = PolicemanAI;
    // P, like D above, is local to this function and leaves the registered string unchanged.
    // gradAi is a field of this class, while GradAI is a class registered above, and only the
    // capitals tell the two strings apart. TakeDamage is bound for Enemies as well, each time to
    // the class's own method.
    r.add<P>("PolicemanAI")
        .field("player", &P::player)
        .field("detectionRange", &P::detectionRange)
        .field("shootingInterval", &P::shootingInterval)
        .field("rotationSpeed", &P::rotationSpeed)
        .field("runRange", &P::runRange)
        .field("maxHealth", &P::maxHealth)
        .field("currentHealth", &P::currentHealth)
        .field("shootingTimer", &P::shootingTimer)
        .field("isDead", &P::isDead)
        .field("fPSPlayerControl", &P::fPSPlayerControl)
        .field("healthBarImage", &P::healthBarImage)
        .field("policeman", &P::policeman)
        .field("gruadman", &P::gruadman)
        .field("gradAi", &P::gradAi)
        .field("amuzileeffect", &P::amuzileeffect)
        .field("damageValue", &P::damageValue)
        .field("agent", &P::agent)
        .method("TakeDamage", &P::TakeDamage)
        .method("FollowAndShootPlayer", &P::FollowAndShootPlayer)
        .method("UpdateHealthUI", &P::UpdateHealthUI);
}
