/*
 * Drives the scene's phone calls, tutorial panels, shop panel and restarts, with instructionStage
 * and the stored tutorial flag deciding what appears. start publishes the instance, sets up the
 * panels and raises the first call through PlayerDetection. Instruc_btn_click answers a call: it
 * shows the text and clip for the current stage, starts the routine that closes the panel and then
 * moves the stage on. Hints and replays run after that step, so the stage they read is already one
 * past the last answered call.
 */
#include "game/player_missions/GamePlayManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Analytics.h"
#include "game/common/Counters.h"
#include "game/common/Events.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/player_missions/PlayerHealth.h"
#include "game/player_missions/ThreeLayerHandController.h"

namespace game {

eng::Handle<GamePlayManager> GamePlayManager::instance;

std::vector<std::string> GamePlayManager::defaultInstructionTexts() {
    return {
        "Hey Osrin!Keep it quiet Head straight to the target.Take the crowbar you'll need it.",
        "Got the crowbar? Head to the point Smash the fence. Press Pop.",
        "Arrow leads. Unlock the Door ahead. Stolen and Collect Cash.",
        "Follow the arrow. Truck's waiting. Drive to the mark.",
        "Go to the pawn shop. Sell stolen items & Earn coins.",
        "Hey Osrin! Keys in. Truck's good to go.",
        "You're in the police station. Move fast save your partner.",
        "Arrow leads. Window ahead Break through.",
        "Get in the truck. Follow the route. Reach your destination.",
        "Hey Osrin! Keys in. Truck's good to go.",
        "Arrow leads. Stolen car and key.",
        "Go to the pawn shop. Sell stolen items & Earn coins.",
    };
}

std::optional<std::string> GamePlayManager::hintText(int stage) {
    // Stage 0 and stages above 10 have no hint, and hint_button_click then returns without
    // touching the panel.
    switch (stage) {
        case 1:
            return "Got the crowbar?Head to the point Smash the fence. Press Pop.";
        case 2:
        case 7:
            return "Arrow leads. Window ahead Break through.";
        case 3:
            return "Follow the arrow Truck's waiting Drive to the mark.";
        case 4:
        case 9:
            return "Go to the pawn shop.Sell stolen items & Earn coins.";
        case 5:
        case 10:
            return "Hey Osrin! Keys in.Truck's good to go.";
        case 6:
            return "You're in the police station.Move fast save your partner.";
        case 8:
            return "Get in the truck. Follow the route. Reach your destination.";
        default:
            return std::nullopt;
    }
}

bool GamePlayManager::tutorialComplete() const {
    return world().prefs().getInt(prefs::kCompleteToturail) != 0;
}

void GamePlayManager::setInstruction(const std::string& text) {
    // The text field belongs to the player rig, not to this hub, so PlayerDetection must have
    // published its instance before an instruction can be set.
    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    require(rig.InstructionText, "PlayerDetection.InstructionText").text = text;
}

void GamePlayManager::clickSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

void GamePlayManager::start() {
    // Other components, such as FailedEvent, reach the hub through this handle, so they can rely
    // on it only once start has run.
    instance = this;
    show(envirment);
    eng::PrefStore& store = world().prefs();
    store.setInt(prefs::kCutscene, 1);
    if (store.getInt(prefs::kCompleteToturail) == 1) {
        world().log().info("kkdss");
        hide(CallTutlpanel);
        show(unTutorailpanel);
    } else {
        world().log().info("kkd");
        show(CallTutlpanel);
        hide(unTutorailpanel);
    }
    Game_play_Enter_First_Time();
    restoreCrowbarSkins();
    // The flag was stored just above, so the intro object is hidden at every start.
    setShown(Startcutscene, store.getInt(prefs::kCutscene) != 1);
    setShown(rainparticles, store.getInt(prefs::kMode) == 2);
    sendEvent(world(), events::kGamePlayStart);
}

void GamePlayManager::restoreCrowbarSkins() {
    eng::PrefStore& store = world().prefs();
    // Unlocks are kept in the preferences, so a skin earned in an earlier run opens again at each
    // start.
    if (store.getInt(prefs::kMaterialRed) == 1) unlockSkinButtons(redcrowbarbtn, redbarbtn, "redbarbtn");
    if (store.getInt(prefs::kGreenMaterail) == 1)
        unlockSkinButtons(greencrowbarbtn, Greenedbarbtn, "Greenedbarbtn");
}

void GamePlayManager::unlockSkinButtons(const eng::Handle<eng::Object>& lock,
                                        const eng::Handle<eng::Button>& select, std::string_view field) {
    hide(lock);
    require(select, field).interactable = true;
}

void GamePlayManager::Game_play_Enter_First_Time() {
    show(CallInstruBtn);
    require(PlayerDetection::instance, "PlayerDetection.instance").OnHandPhone();
}

void GamePlayManager::Game_play_Enter_2nd_Time() {
    // Instruc_btn_click shows this canvas again when the call is answered.
    hide(MainPlayerCanvas);
    show(CallInstruBtn);
    require(PlayerDetection::instance, "PlayerDetection.instance").OnHandPhone();
}

void GamePlayManager::Instruc_btn_click() {
    // Read once, and the member is raised only at the end, so the text, the clip and the extras
    // below all belong to the same call.
    const int s = instructionStage;
    show(IntructionPanel);
    show(MainPlayerCanvas);
    hide(CallInstruBtn);
    // The call tutorial panel stands in for the call button: once the call is answered it offers
    // nothing more, also when the tutorial was completed while it was shown.
    hide(CallTutlpanel);
    require(ThreeLayerHandController::instance, "ThreeLayerHandController.instance").discall_function_input();
    if (s >= 0) {
        // With the 12 default texts, stages 0 to 11 set a new text; from 12 on the panel still
        // opens and closes but keeps the text it had.
        if (s < static_cast<int>(instructionTexts.size())) {
            setInstruction(instructionTexts[s]);
            PlayInstructionAudio(s);
        }
        // The second call leads to the shop after 4.7 s, and the first turns the rig. A hint asked
        // for at stage 1 schedules the same shop step.
        if (s == 1) invoke("shop_panel", 4.7f);
        if (s == 0) RotatePlayer();
    }
    startRoutine(OffInstructionPanel());
    instructionStage = addSaturated(s, 1);
}

void GamePlayManager::PlayInstructionAudio(int index) {
    // The clip list is separate from the texts and may be shorter; a stage without a clip leaves
    // the audio source as it was.
    if (index < 0 || index >= static_cast<int>(instructionAudioClips.size())) return;
    eng::AudioSource& source = require(audioSource, "audioSource");
    source.clip = instructionAudioClips[index];
    source.play();
}

void GamePlayManager::RotatePlayer() {
    eng::Transform& rig = require(playerTransform, "playerTransform").transform();
    // The target is the current yaw plus a quarter turn, so a rig facing 30 degrees ends at 120
    // after 2 seconds.
    glm::vec3 to = rig.eulerAngles() + glm::vec3(0.0f, 90.0f, 0.0f);
    eng::tweenRotate(world(), rig, to, 2.0f, eng::RotateMode::Fast);
}

eng::Routine GamePlayManager::OffInstructionPanel() {
    // The wait is in real seconds, so a changed time scale does not stretch or stop it.
    co_await eng::realSeconds(7.5f);
    hide(IntructionPanel);
    require(PlayerDetection::instance, "PlayerDetection.instance").OffHandPhone();
}

void GamePlayManager::ShowCurrentInstruction() {
    // The stage counts answered calls, so the last text is one below it: at stage 3 this replays
    // index 2, and at stage 0 there is nothing to replay.
    int i = instructionStage - 1;
    if (i < 0 || i >= static_cast<int>(instructionTexts.size())) {
        world().log().info("No previous instruction available.");
        return;
    }
    show(IntructionPanel);
    setInstruction(instructionTexts[i]);
    PlayInstructionAudio(i);
    startRoutine(OffInstructionPanel());
}

void GamePlayManager::hint_button_click() {
    std::optional<std::string> hint = hintText(instructionStage);
    if (!hint) return;
    setInstruction(*hint);
    if (instructionStage == 1) invoke("shop_panel", 4.7f);
    startRoutine(OffInstructionPanel());
}

void GamePlayManager::intsruction_panel() {
    hide(IntructionPanel);
    require(PlayerDetection::instance, "PlayerDetection.instance").OffHandPhone();
    // Stage 1 means that just the first call has been answered. Closing its panel by hand brings
    // up the touch pad during the tutorial; the timed close in OffInstructionPanel does not.
    if (instructionStage == 1 && !tutorialComplete()) ontouchpad();
    clickSound();
}

// Reached by name through invoke, so a rename must also change the strings passed there. The
// stored flag picks between the plain shop button with its animator running and the button
// together with its tutorial panel.
void GamePlayManager::shop_panel() {
    if (tutorialComplete()) {
        show(ShopBtn);
        setAnimatorEnabled(ShopBtn, true);
        hide(shopbtnpanel);
    } else {
        show(ShopTutpanel);
        show(ShopBtn);
    }
}

void GamePlayManager::shop_btn_click() {
    show(MainShopPanel);
    if (!tutorialComplete()) hide(ShopTutpanel);
    hide(shopbtnpanel);
    clickSound();
}

void GamePlayManager::shopCross_btn_click() {
    hide(MainShopPanel);
    clickSound();
}

void GamePlayManager::TouchPadTut() {
    // Another call by name; intsruction_panel calls the same method directly, without the 6 second
    // delay.
    invoke("ontouchpad", 6.0f);
}

void GamePlayManager::ontouchpad() {
    show(TouchPad);
}

void GamePlayManager::HitTutBtn() {
    show(AttackBtn);
    hide(Hitpanel);
}

void GamePlayManager::Off_Crouch_Animation() {
    setAnimatorEnabled(CrouchBtn, false);
}

void GamePlayManager::Off_Attack_Animation() {
    setAnimatorEnabled(AttackBtn, false);
}

void GamePlayManager::restartStart_btn_click() {
    world().scenes().loadScene(world().scenes().activeIndex());
    // The time scale is set on the world, not on the scene, so the reload is paired with an
    // explicit return to normal speed.
    world().setTimeScale(1.0f);
    clickSound();
    sendEvent(world(), events::kGamePlayRestart);
}

// Revives without loading the scene, so instructionStage and the mission's progress stay as they
// were; what is reset here is the time scale and the health state.
void GamePlayManager::restart_btn_click() {
    world().setTimeScale(1.0f);
    hide(FailPanel);
    clickSound();
    PlayerHealth& health = require(PlayerHealth::Instance, "PlayerHealth.Instance");
    health.isDead = false;
    health.maxHealth = 100;
    // Copied from maxHealth, which therefore has to be written first.
    health.currentHealth = health.maxHealth;
    // The bar is optional, and a fill of 1.0 matches the full health set above.
    if (eng::Image* bar = health.healthBarImage.get()) bar->setFillAmount(1.0f);
    // Undoes the hiding that FailedEvent did when it offered this restart.
    show(disableCamera);
    sendEvent(world(), events::kGamePlayRestart);
}

}  // namespace game
