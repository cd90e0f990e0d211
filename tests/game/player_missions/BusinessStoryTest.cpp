/*
 * Walks the story rig through the business chapter: growing and packing a plant, serving dealers,
 * fighting, equipping a factory and dealing with businessmen. The fixture gives the rig its
 * panels, buttons and markers; tests then call its handlers directly and run time to just before
 * and just after a delay. Results are read mainly from active flags, the instruction text and the
 * stored Cash value. The enemy count and the spawn flag are static, so rigs share them.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/MeshOutline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "game/player_missions/NextMissions.h"
#include "game/player_missions/PlayerShopInteraction.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/adversaries/EnemyMovement.h"
#include "game/world/items/Item.h"
#include "tests/game/player_missions/GameFixture.h"

using game::PlayerDetection;

namespace {

// The rig with a camera, its HUD texts and every story object of the business chapter (hidden).
struct Business : test::GameWorld {
    PlayerDetection* rig = nullptr;
    eng::Text* instruction = nullptr;
    eng::Text* cash = nullptr;
    eng::UIParticleBurst* burst = nullptr;
    eng::Object* plant = nullptr;

    void SetUp() override {
        eng::Object* body = make("Player");
        // The fixture never assigns rig->cam, though a later test reads it; the camera is tagged
        // and in place before the rig component is added, so it can be found.
        eng::Object* camera = make("Camera", body);
        camera->tag = "MainCamera";
        camera->add<eng::Camera>();
        rig = body->add<PlayerDetection>();
        rig->player = body;
        rig->stealtext = make("Stolen")->add<eng::Text>();
        rig->InstructionPanel = make("InstructionPanel", nullptr, false);
        instruction = make("InstructionText")->add<eng::Text>();
        rig->InstructionText = instruction;
        cash = make("Cash")->add<eng::Text>();
        rig->TotalEarning = cash;
        eng::Object* coins = make("Coins");
        burst = coins->add<eng::UIParticleBurst>();
        rig->MyCoinParticle = coins;
        rig->SaleItemsPanel = make("SaleItems", nullptr, false);
        plant = hidden("Plant");
        rig->PlantGrowthObject = plant;
        eng::Object* pose = at("PlantingPos", {4, 0, 6});
        pose->transform().setRotation(eng::eulerToQuat({0, 90, 0}));
        rig->PlantingPos = pose;
        rig->LookFertilizerPos = at("ShopLook", {-5, 0, 0});
        // Each field gets an object of its own that starts inactive, so finding it active later
        // shows that a handler turned it on. The list holds pointers because the assignment has to
        // reach the rig's fields; copies would leave them unset.
        for (auto* h : {&rig->SeedButton,
                        &rig->NextObjective,
                        &rig->Next_Water_Objective,
                        &rig->SuccessPanel,
                        &rig->Next_SprayButton_Objective,
                        &rig->Next_SprayBottle_Objective,
                        &rig->Fertilizer_Arrow,
                        &rig->Shop_Stall_two,
                        &rig->Fertilizer_Button,
                        &rig->Fertilizer_Packet_Objective,
                        &rig->SuccessPanelFertilizer,
                        &rig->sizerButton,
                        &rig->Sizr_Packet_Objective,
                        &rig->traytable,
                        &rig->jarbutton,
                        &rig->SuccessPanel_Jar,
                        &rig->JarObject,
                        &rig->Destination_Destribute_point,
                        &rig->Runbutton,
                        &rig->SuccessPanelFinal,
                        &rig->SwingButton,
                        &rig->SuccessPanelBox_Distribute,
                        &rig->SuccessPanelbusinessMan,
                        &rig->CutScene_Level2,
                        &rig->Level2_object,
                        &rig->Destinationpoints_Factory,
                        &rig->SuccessPanelfactory_expand,
                        &rig->CompletePanel})
            *h = hidden("Obj");
        // These start active because the story steps are expected to hide them: the stall when
        // fertilizer is fetched, the tray and its button at packing, the step sound at the sizer,
        // the bar when the factory is done.
        rig->Shop_Stall = make("Stall");
        rig->TrayObject = make("Tray");
        rig->ThrowTrybutton = make("ThrowTry");
        rig->FootSound = make("Foot");
        rig->Bar_Buttons = make("Bar");
        // The spray panel has an inactive child; showing the panel must also activate child 0,
        // which its parent's state alone would not do.
        rig->SuccessPanelSpray = hidden("SprayPanel");
        make("SprayPanelFirst", rig->SuccessPanelSpray.get(), false);
        rig->nextDestination = at("Next", {0, 0, 20});
        eng::Object* jar = hidden("JarPacket");
        jar->add<eng::Animator>()->setEnabled(false);
        rig->jar_packet = jar;
        frame();
    }
    eng::Object* hidden(const std::string& name) { return make(name, nullptr, false); }
    int storedCash() { return w.prefs().getInt("Cash"); }
    // A seed as it is before the sizer runs: held in place by the kinematic body, with its item
    // and outline disabled so it cannot be picked or highlighted yet.
    eng::Object* seed(const std::string& name) {
        eng::Object* s = make(name);
        s->add<eng::Rigidbody>()->setKinematic(true);
        auto* item = s->add<game::Item>();
        item->setEnabled(false);
        s->add<eng::MeshOutline>()->setEnabled(false);
        return s;
    }
    // Dealers (or businessmen) with hidden markers.
    void dealers(int n, std::vector<eng::Handle<eng::Object>>& points,
                 std::vector<eng::Handle<eng::Object>>& men) {
        for (int i = 0; i < n; ++i) {
            points.push_back(hidden("Point" + std::to_string(i)));
            men.push_back(hidden("Man" + std::to_string(i)));
        }
    }
};

TEST_F(Business, ThePlantGrowsAThirdAtEachStepAndEachStepPaysThenShowsItsPanelThreeSecondsLater) {
    const int start = storedCash();
    rig->Water_Function();
    EXPECT_TRUE(plant->activeSelf());
    EXPECT_TRUE(rig->Next_Water_Objective->activeSelf());
    // Growth adds a third of the starting size per step: 1 to 4/3 here, 5/3 after the spray, 2
    // after the fertilizer. The 5.1 s go just past the end of the first step, where the pay is due
    // as well.
    run(5.1);
    EXPECT_NEAR(plant->transform().localScale().x, 4.0f / 3.0f, 1e-5f);
    EXPECT_EQ(storedCash(), start + 500);
    EXPECT_EQ(burst->burstCount(), 1);
    EXPECT_EQ(cash->text, "Cash: " + std::to_string(start + 500));
    EXPECT_FALSE(rig->Next_Water_Objective->activeSelf());
    // The panel's three seconds count from the end of growth: 0.1 + 2.8 s stays short of them, the
    // next 0.3 s goes past.
    run(2.8);
    EXPECT_FALSE(rig->SuccessPanel->activeSelf());
    run(0.3);
    EXPECT_TRUE(rig->SuccessPanel->activeSelf());

    rig->Success_Function_Click();
    EXPECT_EQ(instruction->text, "Great Now Click on the Spray button to drop a Spray into the plant.");
    EXPECT_TRUE(rig->InstructionPanel->activeSelf());
    rig->Spray_Function();
    run(10.1);
    EXPECT_NEAR(plant->transform().localScale().x, 5.0f / 3.0f, 1e-5f);
    run(3.1);
    EXPECT_TRUE(rig->SuccessPanelSpray->activeSelf());
    EXPECT_TRUE(rig->SuccessPanelSpray->transform().child(0)->object().activeSelf());

    // a pause holds the growth and the panel
    rig->Fertilizer_Button_Function();
    EXPECT_TRUE(logged("Player reached the objective."));
    EXPECT_TRUE(rig->SaleItemsPanel->activeSelf());
    // At normal speed 20 s would be more than enough to finish the step, so an unchanged size
    // shows that growth follows scaled time. The 13.2 s after it cover the whole growth and the
    // panel delay.
    w.setTimeScale(0.0f);
    run(20.0);
    EXPECT_NEAR(plant->transform().localScale().x, 5.0f / 3.0f, 1e-5f);
    w.setTimeScale(1.0f);
    run(13.2);
    EXPECT_NEAR(plant->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_TRUE(rig->SuccessPanelFertilizer->activeSelf());
    EXPECT_EQ(storedCash(), start + 1500);
    EXPECT_FALSE(anyError());
}

TEST_F(Business, MovesToThePoseInOneSecondThenShowsItsControl) {
    rig->EnterPlantingPos();
    // The move lasts one second: 0.9 s is too early for the button, 1.1 s is past it.
    run(0.9);
    EXPECT_FALSE(rig->SeedButton->activeSelf());
    run(0.2);
    EXPECT_TRUE(rig->SeedButton->activeSelf());
    EXPECT_NEAR(glm::distance(rig->transform().position(), glm::vec3(4, 0, 6)), 0.0f, 1e-4f);
    // Turning is split: the yaw goes to the body, the pitch to the camera's local rotation, so
    // each is read from its own transform.
    EXPECT_NEAR(rig->transform().eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(rig->cam->transform().localEulerAngles().x, 20.0f, 0.1f);

    rig->GetFertilizerPack();
    EXPECT_FALSE(rig->Shop_Stall->activeSelf());
    EXPECT_TRUE(rig->Shop_Stall_two->activeSelf());
    run(1.1);
    EXPECT_EQ(instruction->text,
              "Follow the direction, go to the shop, and purchase the Fertilizer packets.");
    EXPECT_NEAR(rig->cam->transform().localEulerAngles().x, 10.0f, 0.1f);
    rig->EnterPlantingPos_For_Fertilizer();
    run(1.1);
    EXPECT_TRUE(rig->Fertilizer_Button->activeSelf());
    EXPECT_EQ(instruction->text, "Click on the Fertilizer button to drop a Fertilizer into the  plant.");
}

TEST_F(Business, TheSizerDropsTheSeedsAfterASecondAndReadiesThemASecondLater) {
    eng::Object* a = seed("SeedA");
    eng::Object* b = seed("SeedB");
    rig->Sizr_seed_Objective = a;
    rig->Sizr_seed_ObjectiveTwo = b;
    rig->Sizr_Button_Function();
    EXPECT_TRUE(rig->Sizr_Packet_Objective->activeSelf());
    EXPECT_FALSE(rig->FootSound->activeSelf());
    // Two delays in a row: at about one second the bodies are released to fall, at about two the
    // seeds become usable. 1.05 s lands between the two, and 1.05 + 1.0 s after both.
    run(1.05);
    EXPECT_FALSE(a->get<eng::Rigidbody>()->isKinematic());
    EXPECT_FALSE(b->get<eng::Rigidbody>()->isKinematic());
    // still disabled: the pick refuses the seed
    eng::Object* hand = make("Hand");
    EXPECT_FALSE(a->get<game::Item>()->PikBox(hand->transform()));
    EXPECT_FALSE(a->get<eng::MeshOutline>()->enabled());
    run(1.0);
    EXPECT_TRUE(a->get<game::Item>()->enabled());
    EXPECT_TRUE(b->get<eng::MeshOutline>()->enabled());
    EXPECT_FALSE(rig->Sizr_Packet_Objective->activeSelf());
    EXPECT_EQ(instruction->text,
              "Pick up the ready seed, take it to the tray, and place it at the packing area.");
}

TEST_F(Business, PackingPaysAtThePressAndShowsItsPanelThreeSecondsLater) {
    const int start = storedCash();
    rig->Put_Box();
    EXPECT_FALSE(rig->ThrowTrybutton->activeSelf());
    EXPECT_FALSE(rig->TrayObject->activeSelf());
    EXPECT_TRUE(rig->jarbutton->activeSelf());
    // Here the pay comes at the press, before any waiting, whereas the watering step is checked
    // for its pay once growth has ended.
    rig->Pack_seed_jar();
    EXPECT_EQ(storedCash(), start + 500);
    EXPECT_TRUE(rig->jar_packet->get<eng::Animator>()->enabled());
    run(2.9);
    EXPECT_FALSE(rig->SuccessPanel_Jar->activeSelf());
    run(0.2);
    EXPECT_TRUE(rig->SuccessPanel_Jar->activeSelf());
}

TEST_F(Business, ThreeDealersPayThreeTimesAndTheLastStartsTheFightWhoseEnemyComesFiveSecondsLater) {
    dealers(3, rig->distributionPoints, rig->allMen);
    w.prefs().setInt("PlayerShowel", 1);
    for (int i = 0; i < 3; ++i)
        rig->StickHand.push_back(hidden("Stick" + std::to_string(i)));
    // The scene root is set before a prefab is asked for by name. It is built from the source
    // directory, so the test does not depend on where it is run.
    w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
    rig->enemyPrefab = w.scenes().prefab("Enemy");
    const int start = storedCash();

    rig->Pack_seed_jarComplete_Button_click();
    EXPECT_TRUE(rig->JarObject->activeSelf());
    EXPECT_TRUE(rig->allMen[0]->activeSelf());
    EXPECT_TRUE(rig->distributionPoints[0]->activeSelf());
    // Each round serves the shown dealer, then moves on: man i is hidden and man i + 1 shown.
    // After i = 2 nobody is left, so that move starts the fight, which is why the thank-you text
    // is checked for the first two rounds alone.
    for (int i = 0; i < 3; ++i) {
        rig->DistributeTask();
        EXPECT_TRUE(rig->SuccessPanelFinal->activeSelf());
        rig->MoveToNextPoint();
        EXPECT_FALSE(rig->allMen[i]->activeSelf());
        if (i < 2) {
            EXPECT_TRUE(rig->allMen[i + 1]->activeSelf());
            EXPECT_EQ(instruction->text.substr(0, 10), "Thank you,");
        }
    }
    EXPECT_EQ(storedCash(), start + 1500);
    EXPECT_EQ(instruction->text, "Let's Fight With Enemies And Save City");
    EXPECT_TRUE(rig->StickHand[1]->activeSelf());
    EXPECT_FALSE(rig->StickHand[0]->activeSelf());
    EXPECT_TRUE(rig->SwingButton->activeSelf());
    EXPECT_FALSE(rig->JarObject->activeSelf());

    // a second start within the delay puts out one enemy only
    rig->GenerateEnemy();
    // The move past the last dealer already started the five-second wait, and the extra
    // GenerateEnemy() must not add a second enemy. Nothing is out at 4.9 s; at 5.2 s exactly one
    // is.
    run(4.9);
    EXPECT_EQ(w.findObjectsOfType<game::Enemies>().size(), 0u);
    run(0.3);
    auto out = w.findObjectsOfType<game::Enemies>();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(PlayerDetection::EnemySpawn);
    const glm::vec3 p = out[0]->transform().position();
    EXPECT_LE(std::abs(p.x), 10.0f);
    EXPECT_LE(std::abs(p.z), 10.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_NE(out[0]->object().get<game::EnemyMovement>(), nullptr);

    rig->MoveToNextPoint();
    EXPECT_TRUE(logged("Man at Goodbye! Thank you!"));
}

TEST_F(Business, StoredSkinsOutsideTheSticksShowNoStick) {
    // With two sticks the valid indices are 0 and 1: -1 lies below, 2 is the first past the end
    // and 7 lies further out. The fight must still start, without a stick.
    for (int stored : {-1, 2, 7}) {
        // The list is rebuilt each round, otherwise sticks from earlier rounds would pile up and
        // make 2 a valid index.
        rig->StickHand.clear();
        rig->StickHand.push_back(hidden("StickA"));
        rig->StickHand.push_back(hidden("StickB"));
        w.prefs().setInt("PlayerShowel", stored);
        rig->EableDistributePerson(0);  // no dealers: the fight starts
        EXPECT_FALSE(rig->StickHand[0]->activeSelf()) << stored;
        EXPECT_FALSE(rig->StickHand[1]->activeSelf()) << stored;
        EXPECT_TRUE(rig->SwingButton->activeSelf());
    }
    EXPECT_FALSE(anyError());
}

TEST_F(Business, TheSkinButtonCyclesFromZeroWithEachSceneAndStoresItsChoice) {
    // The stored 2 is not where cycling starts: the rig counts from its own index 0, so the first
    // press that finds sticks stores 1. With no sticks the stored value is left alone.
    w.prefs().setInt("PlayerShowel", 2);
    rig->TryForFreeSkin();  // no sticks: nothing happens
    EXPECT_EQ(w.prefs().getInt("PlayerShowel"), 2);
    for (int i = 0; i < 3; ++i)
        rig->StickHand.push_back(hidden("Stick"));
    rig->TryForFreeSkin();
    EXPECT_EQ(w.prefs().getInt("PlayerShowel"), 1);
    EXPECT_TRUE(logged("Switched to Player 2"));
    EXPECT_TRUE(rig->StickHand[1]->activeSelf());
    // Two more presses go 1 to 2 and then wrap to 0, as there are three sticks.
    rig->TryForFreeSkin();
    rig->TryForFreeSkin();
    EXPECT_EQ(rig->currentPlayerIndex, 0);
    EXPECT_TRUE(rig->StickHand[0]->activeSelf());
    EXPECT_FALSE(rig->StickHand[2]->activeSelf());
    rig->SetPlayerModel(9);
    EXPECT_FALSE(rig->StickHand[0]->activeSelf());
}

TEST_F(Business, FreeCashCreditsAThousand) {
    const int start = storedCash();
    rig->TryForFreeButton();
    EXPECT_EQ(storedCash(), start + 1000);
    EXPECT_EQ(cash->text, "Cash: " + std::to_string(start + 1000));
}

TEST_F(Business, TheWaveEndPlaysTheCutSceneAndItsEndOpensLevelTwo) {
    eng::Object* hands = make("Hands");
    rig->Players_data_Obj.push_back(hands);
    const int start = storedCash();
    rig->AfterEnemiesKillied();
    EXPECT_FALSE(hands->activeSelf());
    EXPECT_TRUE(rig->CutScene_Level2->activeSelf());
    EXPECT_TRUE(rig->Destinationpoints_Factory->activeSelf());
    EXPECT_EQ(instruction->text,
              "Go to the point Let's Open a factory, gather resources to expand it, and grow the business.");
    EXPECT_EQ(storedCash(), start + 500);
    // NextMissions is given no reference to the rig here, so it has to find it by itself. Its call
    // ends the cut scene: the hands hidden at the wave's end come back, and level two opens.
    make("NextMissions")->add<game::NextMissions>()->NextMissionFuncton();
    EXPECT_TRUE(logged("Enter"));
    EXPECT_TRUE(hands->activeSelf());
    EXPECT_TRUE(rig->Level2_object->activeSelf());
    EXPECT_FALSE(rig->CutScene_Level2->activeSelf());
}

TEST_F(Business, TheBarPlacesEquipmentInOrderAndTheLastShowsTheSuccessAfterThreeSeconds) {
    // This click and the setup call after it meet an empty bar and must do nothing, which is why
    // they come before the loop that fills it.
    rig->OnUIButtonClick(0);  // empty bar: nothing
    rig->SetInitialUIButtonAndObject();
    for (int i = 0; i < 3; ++i) {
        // Buttons start hidden and equipment shown, the opposite of what the setup call must
        // leave, so the checks below can tell that it ran.
        eng::Object* b = make("Btn" + std::to_string(i), nullptr, false);
        b->add<eng::Animator>()->setEnabled(false);
        rig->UIButtons.push_back(b->add<eng::Button>());
        rig->EquipmentObj.push_back(make("Equip" + std::to_string(i)));
    }
    rig->SetInitialUIButtonAndObject();
    EXPECT_TRUE(rig->UIButtons[0]->interactable);
    EXPECT_TRUE(rig->UIButtons[0]->object().activeSelf());
    EXPECT_FALSE(rig->UIButtons[1]->interactable);
    EXPECT_TRUE(rig->UIButtons[2]->object().activeSelf());
    EXPECT_FALSE(rig->EquipmentObj[1]->activeSelf());
    // Just below and just past the valid indices 0 to 2; neither may use up a button.
    rig->OnUIButtonClick(-1);
    rig->OnUIButtonClick(3);
    EXPECT_TRUE(rig->UIButtons[0]->object().activeSelf());
    // Each press shows its equipment and hides its button, except the last: that button stays,
    // gets its animator enabled and begins the three-second wait for the success panel.
    for (int i = 0; i < 3; ++i)
        rig->OnUIButtonClick(i);
    EXPECT_FALSE(rig->UIButtons[0]->object().activeSelf());
    EXPECT_FALSE(rig->UIButtons[1]->object().activeSelf());
    EXPECT_TRUE(rig->UIButtons[2]->object().activeSelf());
    EXPECT_TRUE(rig->UIButtons[2]->object().get<eng::Animator>()->enabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(rig->EquipmentObj[i]->activeSelf());
    EXPECT_TRUE(logged("enterssss successss"));
    run(2.9);
    EXPECT_FALSE(rig->SuccessPanelfactory_expand->activeSelf());
    run(0.2);
    EXPECT_TRUE(rig->SuccessPanelfactory_expand->activeSelf());
    rig->FactoryExpand_SuccessFunction();
    EXPECT_FALSE(rig->Bar_Buttons->activeSelf());
    EXPECT_FALSE(rig->EquipmentObj[0]->activeSelf());
}

TEST_F(Business, TwoBusinessmenEndOnTheFinalPanelWithTheSecondStillShown) {
    dealers(2, rig->distributionPoints2, rig->allMen2);
    rig->EableDistributePerson2(0);
    EXPECT_TRUE(rig->allMen2[0]->activeSelf());
    rig->DistributeTask2();
    EXPECT_TRUE(rig->SuccessPanelBox_Distribute->activeSelf());
    rig->MoveToNextPoint2();
    EXPECT_FALSE(rig->allMen2[0]->activeSelf());
    EXPECT_TRUE(rig->allMen2[1]->activeSelf());
    // No third man exists, so this move opens the final panel. The second man stays visible,
    // unlike the last dealer, who is hidden when the fight starts.
    rig->MoveToNextPoint2();
    EXPECT_TRUE(rig->SuccessPanelbusinessMan->activeSelf());
    EXPECT_TRUE(rig->allMen2[1]->activeSelf());
    EXPECT_TRUE(logged("Man at Goodbye! Thank you!--------------------"));
}

TEST_F(Business, TheWaterPumpPlaysTheBurstWithoutPayOrSoundAndShowsTheCompletePanel) {
    eng::Object* shop = make("Shop");
    auto* pump = shop->add<game::PlayerShopInteraction>();
    // The pump is given just its own button here; the text, burst and complete panel it affects
    // belong to the rig.
    pump->WaterButton = hidden("WaterBtn");
    const int start = storedCash();
    pump->Onclick_Seed_next_Water_Pump();
    EXPECT_TRUE(pump->WaterButton->activeSelf());
    EXPECT_EQ(instruction->text, "Great Now Click on the Water button to drop a Water into the plant.");
    pump->Water_Pump_ON();
    EXPECT_EQ(burst->burstCount(), 1);
    EXPECT_EQ(storedCash(), start);
    run(3.1);
    EXPECT_TRUE(rig->CompletePanel->activeSelf());
}

TEST_F(Business, TheGameplaySceneStartsTheWaveOver) {
    // Values as an earlier wave could leave them. Both are static, so a new scene would inherit
    // them; adding the rig component clears them at once, before the test runs a frame.
    game::Enemies::enemyCount = 2;
    PlayerDetection::EnemySpawn = true;
    make("Rig2")->add<PlayerDetection>();
    EXPECT_EQ(game::Enemies::enemyCount, 0);
    EXPECT_FALSE(PlayerDetection::EnemySpawn);
}

}  // namespace
