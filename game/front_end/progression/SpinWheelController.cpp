#include "game/front_end/progression/SpinWheelController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/SfxPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCollider2D.h"
#include "engine/ui/WindowHost.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/economy/Coins.h"
#include "game/front_end/progression/RewardItemComponent.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

namespace {
constexpr float kResultSeconds = 3.3f;
constexpr const char* kTick = "spin_tuk";
}  // namespace

int SpinWheelController::paidSlice(int k, int slices) {
    return (slices - k) % slices;
}

void SpinWheelController::click() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

void SpinWheelController::awake() {
    Curve.sortKeys();
    if (ResultPanel.get()) HideResult();
}

void SpinWheelController::TurnWheel() {
    if (_isStarted) return;
    const int slices = static_cast<int>(rewards.size());
    if (slices == 0) {
        world().log().warning("SpinWheelController: no rewards to spin for");
        return;
    }
    eng::UiCollider2D& needle = require(SpinWheelArrowCollider, "SpinWheelArrowCollider");
    needle.object().setActive(true);
    needle.setEnabled(true);
    _isStarted = true;
    _startAngle = eng::repeat(require(Wheel, "Wheel").transform().localEulerAngles().z, 360.0f);
    eng::Random& random = world().random();
    _randomRewardIndex = random.range(0, slices);
    const int turns = random.range(10, 15);
    const int sliceDegrees = _randomRewardIndex * 360 / slices;  // whole degrees, as the slices are laid
    _endAngle = -static_cast<float>(sliceDegrees) - static_cast<float>(turns * 360);
    _currentRotationTime = 0.0f;
    _maxRotationTime = random.range(5.0f, 9.0f);
    show(soundbg);
    show(watchadbutton);
    hide(spinbutton);
    click();
}

void SpinWheelController::update() {
    if (world().platform().keyDown("Space")) TurnWheel();
    if (!_isStarted) return;
    const float progress = eng::clamp01(Curve.evaluate(_currentRotationTime / _maxRotationTime));
    const float angle = _startAngle + progress * (_endAngle - _startAngle);
    require(Wheel, "Wheel").transform().setEulerAngles({0.0f, 0.0f, angle});
    if (progress >= 1.0f) {
        _isStarted = false;
        SettleWheel();
    }
    _currentRotationTime += world().time().deltaTime();
}

// Closing the window stops the result routine for good: the panel goes with it.
void SpinWheelController::onDisable() {
    if (ResultPanel.get()) HideResult();
}

void SpinWheelController::SettleWheel() {
    if (eng::UiCollider2D* needle = SpinWheelArrowCollider.get()) needle->setEnabled(false);
    ShowResult(_randomRewardIndex);
}

void SpinWheelController::ShowResult(int resultIndex) {
    startRoutine(result(resultIndex));
    hide(soundbg);
}

eng::Routine SpinWheelController::result(int k) {
    const int slices = static_cast<int>(rewards.size());
    if (ResultPanel.get() && slices > 0) {
        show(ResultPanel);
        const RewardItem& slice = rewards[static_cast<std::size_t>(paidSlice(k, slices))];
        require(ResultIcon, "ResultIcon").sprite = slice.icon;
        require(ResultCount, "ResultCount").setText("x" + eng::formatInt(slice.count));
        creditCoins(world().prefs(), slice.count);
        world().prefs().save();
        if (auto* animator = ResultPanel->get<eng::Animator>()) animator->play("clip");
    }
    co_await eng::seconds(kResultSeconds);
    HideResult();
}

void SpinWheelController::HideResult() {
    hide(ResultPanel);
}

void SpinWheelController::OnTriggerNeedle() {
    if (!_isStarted) return;
    require(soundPlayer, "soundPlayer").play(kTick);
}

void SpinWheelController::Unlock_Watch_Ad() {
    // the ad manager pays only while this component is alive
    if (Ads_Manager* ads = Ads_Manager::instance.get())
        ads->ShowRewardedVideo(*this, [this] { trychange(); });
}

void SpinWheelController::trychange() {
    hide(watchadbutton);
    show(spinbutton);
}

void SpinWheelController::Close() {
    require(windowHost, "windowHost").close();
    click();
}

void SpinWheelController::Init() {
    ApplyValues();
}

void SpinWheelController::ApplyValues() {
    const std::size_t n = std::min(rewards.size(), rewardItemComponents.size());
    for (std::size_t i = 0; i < n; ++i)
        if (RewardItemComponent* view = rewardItemComponents[i].get()) view->SetData(rewards[i]);
}

}  // namespace game
