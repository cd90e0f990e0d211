/*
 * Tests what the player sees and can do through the look ray: prompts for the object ahead,
 * picking items, opening doors, and some cash, delivery, attack and cat effects of the same
 * component. The ray runs during a frame and remembers its last hit, and button methods such as
 * PikBox() and door_open() act on that memory. A test therefore places an object, runs a frame and
 * then presses the button. Rig holds the player and prompts, LookRayTable runs one check over many
 * tags, and Picks adds an item and a step list.
 */
#include <climits>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/world/doors/DoorController.h"
#include "game/world/doors/DrawerPosition.h"
#include "game/world/doors/OpenableObject.h"
#include "game/world/items/Item.h"
#include "tests/game/player_missions/GameFixture.h"

using game::PlayerDetection;

namespace {

// A rig at the origin looking along +Z, with its prompts, and the hub's pick tutorial panel.
struct Rig : test::GameWorld {
    PlayerDetection* rig = nullptr;
    game::GamePlayManager* hub = nullptr;
    eng::Object* eye = nullptr;
    eng::Object *pick, *door, *lid, *drawer, *label, *aim, *pickPanel;

    void SetUp() override {
        eng::Object* player = make("Player");
        player->tag = "Player";
        // The eye height is the height of the ray. Targets use the same y of 1.6 to lie on it.
        eye = at("Eye", {0, 1.6f, 0}, player);
        eye->tag = "MainCamera";
        eye->add<eng::Camera>();
        rig = player->add<PlayerDetection>();
        pick = prompt("Pick", &PlayerDetection::ItemPikBtn);
        door = prompt("Door", &PlayerDetection::DoorOpenBtn);
        lid = prompt("Lid", &PlayerDetection::DrwaDoorOpenBtn);
        drawer = prompt("Drawer", &PlayerDetection::DrwaPosDoorOpenBtn);
        label = prompt("Label", &PlayerDetection::detectText);
        aim = prompt("Aim", &PlayerDetection::colorhairAim);
        rig->objectNameText = label->add<eng::Text>();
        rig->stealtext = make("Stolen")->add<eng::Text>();
        rig->ItemPikPos = at("Anchor", {0, 1.2f, 0.5f}, player)->handle();
        hub = make("Hub")->add<game::GamePlayManager>();
        pickPanel = make("PickPanel", nullptr, false);
        hub->Pickuppanel = pickPanel->handle();
        // Starts the components with nothing in front of the eye, so each test begins with the
        // prompts hidden.
        frames(1);
    }
    // Creates a prompt hidden and wires it to the given field of the rig, so a prompt found active
    // was shown by the rig.
    eng::Object* prompt(const char* name, eng::Handle<eng::Object> PlayerDetection::*field) {
        eng::Object* o = make(name, nullptr, false);
        rig->*field = o->handle();
        return o;
    }
    // Puts a tagged object on the ray, by default 5 units ahead. The collider is what the ray can
    // hit; door, item or body components are left to the caller.
    eng::Object* target(const char* name, const char* tag, glm::vec3 at_ = {0, 1.6f, 5}) {
        eng::Object* o = at(name, at_);
        o->tag = tag;
        o->add<eng::BoxCollider>();
        return o;
    }
    // Joins the names of the active prompts in the fixed order of the list, not in the order they
    // appeared. Expected strings must follow it: "Pick Label Aim" matches, "Label Pick Aim" does
    // not.
    std::string shown() const {
        std::string s;
        for (auto* o : {pick, door, lid, drawer, label, aim, pickPanel})
            if (o->activeSelf()) s += (s.empty() ? "" : " ") + o->name;
        return s;
    }
    std::string labelText() const { return rig->objectNameText->text; }
};

// Tag and component are separate columns so that rows can pair a tag with the wrong component or
// with none.
struct LookCase {
    const char* tag;
    const char* component;  // "", "door", "lid", "drawer"
    bool tutorialDone;
    const char* shown;
    const char* label;
};

// Takes its scene from Rig and its rows from the parameter, so each row runs in a fresh world.
class LookRayTable : public Rig, public ::testing::WithParamInterface<LookCase> {};

}  // namespace

TEST_P(LookRayTable, ShowsThePromptsOfTheHitTag) {
    const LookCase& c = GetParam();
    // Written after SetUp has already run a frame, so the rows pass only if the rig looks at the
    // flag when the ray hits and not just at start.
    w.prefs().setInt("completeToturail", c.tutorialDone ? 1 : 0);
    eng::Object* t = target("Thing", c.tag);
    std::string kind = c.component;
    if (kind == "door") t->add<game::DoorController>();
    if (kind == "lid") t->add<game::OpenableObject>();
    if (kind == "drawer") t->add<game::DrawerPosition>();
    frames(1);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(labelText(), c.label);
    // True on both sides or false on both: an "Items" hit must be remembered as the pick target,
    // and no other tag in the table may set it.
    EXPECT_EQ(rig->ItemPiked.get() == t, std::string(c.tag) == "Items");
}

// The door and drawer tags need their own component: "Door" with a lid shows nothing, not even the
// label. "Items" needs none, and the tutorial flag decides between the pick button and the
// tutorial panel. "Hit" and "CrouchInstr" give the label alone, and a door component without its
// tag gives nothing.
INSTANTIATE_TEST_SUITE_P(Tags, LookRayTable,
                         ::testing::Values(LookCase{"Door", "door", true, "Door Label", " Thing"},
                                           LookCase{"Door", "", true, "", ""},
                                           LookCase{"Door", "lid", true, "", ""},
                                           LookCase{"DrwDor", "lid", true, "Lid Label", " Thing"},
                                           LookCase{"DrwDor", "door", true, "", ""},
                                           LookCase{"DrwDorF", "drawer", true, "Drawer Label", " Thing"},
                                           LookCase{"DrwDorF", "", true, "", ""},
                                           LookCase{"Items", "", true, "Pick Label Aim", " Thing"},
                                           LookCase{"Items", "", false, "Label Aim PickPanel", " Thing"},
                                           LookCase{"Hit", "", true, "Label", " Thing"},
                                           LookCase{"CrouchInstr", "", true, "Label", " Thing"},
                                           LookCase{"Untagged", "door", true, "", ""}));

// A ray that hits nothing does not clear the door prompt or the name. This differs from a ray that
// hits an untagged object, which the next test covers.
TEST_F(Rig, LookingAwayIntoSkyKeepsTheDoorPromptButNotThePick) {
    eng::Object* d = target("Gate", "Door");
    d->add<game::DoorController>();
    frames(1);
    ASSERT_EQ(shown(), "Door Label");
    w.destroy(d);  // nothing within 15 m any more
    // Placed straight ahead but too far away, to show that the ray's reach ends before it.
    target("Far", "Items", {0, 1.6f, 16});
    frames(1);
    EXPECT_EQ(shown(), "Door Label");
    EXPECT_EQ(labelText(), " Gate");
}

TEST_F(Rig, FromAnItemToAWallThePickAndCrosshairVanish) {
    w.prefs().setInt("completeToturail", 1);
    eng::Object* item = target("Bag", "Items");
    frames(1);
    ASSERT_EQ(shown(), "Pick Label Aim");
    // The item moves back but stays on the ray and within reach, so it is the wall in front that
    // takes the hit and clears the prompts.
    item->transform().setPosition({0, 1.6f, 9});
    target("Wall", "Untagged", {0, 1.6f, 4});
    frames(1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(rig->ItemPiked.get(), item);  // kept when the ray leaves the item
}

TEST_F(Rig, ADoorDestroyedSinceTheHitReadsAsNone) {
    eng::Object* d = target("Gate", "Door");
    auto* gate = d->add<game::DoorController>();
    gate->door = d->handle();
    frames(1);
    rig->door_open();
    EXPECT_TRUE(gate->isOpen);
    // The last hit is the gate, which has a door but no lid, so this call must find nothing to
    // open and raise no error.
    rig->Drwaer_door_open();  // no lid on the hit collider
    w.destroy(d);
    frames(1);  // the ray finds nothing now; the last hit is gone
    // The rig still remembers the gate as its last hit after the object is gone. Both calls have
    // to treat that reference as empty.
    rig->door_open();
    rig->Drwaer_door_open_pos();
    EXPECT_FALSE(anyError());
}

namespace {

// Rig with the tutorial done and a ring worth 300 in view. After SetUp the ring is already the
// rig's pick target, so a test can call PikBox() at once.
struct Picks : Rig {
    game::CheckpointManager* list = nullptr;
    game::Item* loot = nullptr;
    eng::Object* lootObject = nullptr;

    void SetUp() override {
        // Must come first, since it creates the rig and hub that the item is used with and the
        // world's first frame.
        Rig::SetUp();
        w.prefs().setInt("completeToturail", 1);
        list = make("Steps")->add<game::CheckpointManager>();
        lootObject = target("Ring", "Items");
        // The pick depends on this body: an item without one refuses to be taken, as a later test
        // shows.
        lootObject->add<eng::Rigidbody>();
        loot = lootObject->add<game::Item>();
        loot->ispickup = true;
        loot->price = 300;
        loot->manager = list;
        // Makes the ring the one step of the list, so a pick of it reports progress there.
        list->checkpoints.push_back(lootObject->handle());
        frames(1);
    }
    // A loot tally with its texts and signs.
    game::ItemPickUp* makeTally() {
        // The tally begins in the next frame, so callers run one before they pick. Its sign fields
        // each get an object through the member pointers below.
        auto* tally = make("Tally")->add<game::ItemPickUp>();
        tally->priceText = make("Total")->add<eng::Text>();
        tally->levelCompletPrice = make("Target")->add<eng::Text>();
        tally->AddedPrice = make("Added")->add<eng::Text>();
        for (auto ref : {&game::ItemPickUp::coinsattarction, &game::ItemPickUp::LockLevel,
                         &game::ItemPickUp::UnlockLockLevel, &game::ItemPickUp::waypointcanvas,
                         &game::ItemPickUp::waypointcanvas1})
            tally->*ref = make("Sign")->handle();
        return tally;
    }
};

}  // namespace

TEST_F(Picks, APickOfAnItemStillFlyingDoesNothing) {
    game::ItemPickUp* tally = makeTally();
    frames(1);
    ASSERT_EQ(rig->ItemPiked.get(), lootObject);
    rig->PikBox();
    ASSERT_TRUE(loot->isFlying());
    // Pressed again during the flight. If it counted, the tally would read 600 and the text would
    // show two items.
    rig->PikBox();
    EXPECT_EQ(rig->totalItemsPicked, 1);
    EXPECT_EQ(tally->totalPrice, 300);
    EXPECT_EQ(rig->stealtext->text, "Items Picked: 1");
    run(0.6);
    EXPECT_FALSE(loot->isFlying());
}

TEST_F(Picks, APickTargetDestroyedSinceTheHitDoesNothing) {
    ASSERT_EQ(rig->ItemPiked.get(), lootObject);
    w.destroy(lootObject);
    // The ring is still the remembered target but no longer exists, so the pick has to end without
    // counting or logging an error.
    frames(1);
    rig->PikBox();
    EXPECT_EQ(rig->totalItemsPicked, 0);
    EXPECT_FALSE(anyError());
}

// An item that refuses the pick (its component not enabled, or no body) is not counted, not
// tallied, reports no step and runs none of its flags' story steps.
TEST_F(Picks, APickTheItemRefusesDoesNothingAtAll) {
    game::ItemPickUp* tally = makeTally();
    eng::Object* zone = make("Zone", nullptr, false);
    // The hidden zone, like the text "before" below, is a marker: a story step started by the
    // refused pick would change it.
    rig->TargetZone1 = zone->handle();
    hub->leveltext = make("Objective")->add<eng::Text>();
    hub->leveltext->text = "before";
    frames(1);
    struct Case {
        const char* why;
        bool body;
        bool enabled;
    };
    // Each case breaks one condition and keeps the other, so neither refusal can hide behind the
    // other.
    for (const Case& c : {Case{"no body", false, true}, Case{"disabled", true, false}}) {
        SCOPED_TRACE(c.why);
        lootObject->transform().setPosition({0, -50, 0});  // out of the ray
        eng::Object* box = target("Box", "Items", {0, 1.6f, 5});
        if (c.body) box->add<eng::Rigidbody>();
        auto* item = box->add<game::Item>();
        item->ispickup = true;
        item->price = 900;
        // Gives the item a story flag, so a refused pick has something to set off by mistake.
        item->IsFactoryBox = true;
        item->manager = list;
        item->setEnabled(c.enabled);
        frames(1);
        ASSERT_EQ(rig->ItemPiked.get(), box);
        rig->PikBox();
        // Longer than the 0.6 s in which a flight ends in these tests, so a step that came late
        // would still be caught.
        run(1.0);
        EXPECT_EQ(rig->totalItemsPicked, 0);
        EXPECT_EQ(rig->stealtext->text, "Items Picked: 0");
        EXPECT_EQ(tally->totalPrice, 0);
        EXPECT_EQ(list->currentCheckpointIndex, 0);
        EXPECT_FALSE(zone->activeSelf());
        EXPECT_EQ(hub->leveltext->text, "before");
        EXPECT_TRUE(box->activeSelf());
        EXPECT_FALSE(anyWarning());
        // Clears the ray for the next case, whose box goes to the same place.
        w.destroy(box);
        frames(1);
    }
}

// The pick tutorial panel stands in for the pick button but the ray never hides it: once the item
// has landed in the hand, the panel's pick must not take it again.
TEST_F(Picks, ThePickPanelNeverPicksALandedItemAgain) {
    // Switches the tutorial back on after Picks turned it off, so the ray shows the panel in place
    // of the pick button.
    w.prefs().setInt("completeToturail", 0);
    list->checkpoints.clear();  // no step: the item stays shown while it flies
    game::ItemPickUp* tally = makeTally();
    frames(1);
    ASSERT_TRUE(pickPanel->activeSelf());
    rig->PikBox();
    EXPECT_FALSE(pickPanel->activeSelf());
    pickPanel->setActive(true);  // as the ray shows it again on the item flying past
    run(0.6);
    // A landed item is inactive, and yet it is still the rig's pick target. That is the state in
    // which the next press must be refused.
    ASSERT_FALSE(lootObject->activeSelf());
    rig->PikBox();
    run(0.6);
    EXPECT_EQ(rig->totalItemsPicked, 1);
    EXPECT_EQ(tally->totalPrice, 300);
    // The refused press closes the panel too; otherwise it would stay up with nothing left to
    // pick.
    EXPECT_FALSE(pickPanel->activeSelf());
}

TEST_F(Rig, CashStartsAt500AndAddsWithinTheIntRange) {
    rig->TotalEarning = make("Cash")->add<eng::Text>();
    EXPECT_EQ(w.prefs().getInt("Cash"), 500);  // stored at start
    rig->RewardPlayer(500);
    EXPECT_EQ(w.prefs().getInt("Cash"), 1000);
    EXPECT_EQ(rig->TotalEarning->text, "Cash: 1000");
    // Ten below the limit, so adding 500 would overflow. The sum must stop at INT_MAX, and the
    // text must show the capped value.
    w.prefs().setInt("Cash", INT_MAX - 10);
    rig->RewardPlayer(500);
    EXPECT_EQ(w.prefs().getInt("Cash"), INT_MAX);
    EXPECT_EQ(rig->TotalEarning->text, "Cash: 2147483647");
    w.prefs().setInt("Cash", INT_MIN + 10);
    // A negative reward is accepted and takes cash away. From INT_MIN + 10 it must stop at INT_MIN
    // and not wrap round to a positive sum.
    rig->RewardPlayer(-500);
    EXPECT_EQ(w.prefs().getInt("Cash"), INT_MIN);
}

TEST_F(Picks, ACarPickSetsTheTruckObjectiveAndLaterTheAfterTheftPanel) {
    // Turns the ring into a car pick. The pick still counts as an item, and it sets the objective
    // text at once, while the panel follows later.
    loot->ispickup = false;
    loot->IsCar = true;
    hub->leveltext = make("Objective")->add<eng::Text>();
    eng::Object* afterTheft = make("AfterTheft", nullptr, false);
    hub->AfterTheftCompleteMission = afterTheft->handle();
    rig->PikBox();
    EXPECT_EQ(hub->leveltext->text, "GO & Drive Truck");
    EXPECT_EQ(rig->stealtext->text, "Items Picked: 1");
    w.setTimeScale(0.0f);  // the panel waits for scaled time
    run(2.0);
    EXPECT_FALSE(afterTheft->activeSelf());
    w.setTimeScale(1.0f);
    // Only time after the pause counts: the panel is still hidden after 0.7 scaled seconds and
    // shown by 0.9, although two real seconds had already gone by.
    run(0.7);
    EXPECT_FALSE(afterTheft->activeSelf());
    run(0.2);
    EXPECT_TRUE(afterTheft->activeSelf());
}

// The scene has no target, so the ray misses in each frame. The line must be written regardless of
// what the ray finds.
TEST_F(Rig, TheDeliveryLineIsWrittenEveryFrameAlsoWhenTheRayMisses) {
    eng::Text* line = make("Instruction")->add<eng::Text>();
    rig->InstructionText = line;
    frames(1);
    EXPECT_EQ(line->text, "");
    rig->isDelivering = true;
    frames(1);
    EXPECT_EQ(line->text, "Deliver the item to the next location!");
    // Stands for another writer of the same text. While the delivery flag is set, its text lasts
    // no longer than the next frame.
    line->text = "another text";
    frames(1);
    EXPECT_EQ(line->text, "Deliver the item to the next location!");
}

TEST_F(Rig, TheThrowButtonShowsTheAttackHintOnlyBeforeTheFirstAttack) {
    eng::Object* throwBtn = prompt("Throw", &PlayerDetection::ItemThrowBtn);
    eng::Object* hint = prompt("AttackHand", &PlayerDetection::Attack_Hand);
    // The flag is changed during the test, so it has to be read at each call. A stored 1 means
    // that the first attack is over and the hint stays hidden.
    w.prefs().setInt("FirtsAttack", 1);
    rig->ItemThrowBtnStatus(true);
    EXPECT_TRUE(throwBtn->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    w.prefs().setInt("FirtsAttack", 0);
    // Hiding the throw button must not bring up the hint, even though no attack is stored yet.
    rig->ItemThrowBtnStatus(false);
    EXPECT_FALSE(throwBtn->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    rig->ItemThrowBtnStatus(true);
    EXPECT_TRUE(hint->activeSelf());
    rig->ItemThrowBtnStatus(false);
    EXPECT_TRUE(hint->activeSelf());  // only the scene retires it
}

TEST_F(Rig, TheCatLandsOneScaledSecondAfterAJump) {
    auto* cat = make("Cat")->add<eng::Animator>();
    rig->catAnim = cat;
    // A false argument must not start a jump, and so must not set the flag.
    rig->CatJump(false);
    EXPECT_FALSE(cat->getBool("isJumping"));
    rig->CatJump(true);
    EXPECT_TRUE(cat->getBool("isJumping"));
    w.setTimeScale(0.0f);
    // The landing waits on scaled time: two paused seconds leave the cat in the air, 0.9 s after
    // the pause it is still there, and by 1.1 s it is down.
    run(2.0);
    EXPECT_TRUE(cat->getBool("isJumping"));
    w.setTimeScale(1.0f);
    run(0.9);
    EXPECT_TRUE(cat->getBool("isJumping"));
    run(0.2);
    EXPECT_FALSE(cat->getBool("isJumping"));
}
