#pragma once
// The coin wheel: a spin turns the wheel backwards along Curve through 10 to 14 turns to a randomly
// drawn slice, the result panel shows the slice under the needle for 3.3 s and its coins are added
// to "coins". After a spin the spin button gives way to a watch-ad button; a rewarded video brings
// it back. The needle ticks while the wheel turns.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
class Object;
class SfxPlayer;
class Text;
class UiCollider2D;
class WindowHost;
}  // namespace eng

namespace game {

class RewardItemComponent;

class SpinWheelController : public eng::Component {
public:
    struct RewardItem {
        std::string icon;
        int count = 0;
    };

    std::vector<RewardItem> rewards;
    std::vector<eng::Handle<RewardItemComponent>> rewardItemComponents;
    eng::Handle<eng::Object> Wheel;
    eng::AnimationCurve Curve = eng::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    eng::Handle<eng::UiCollider2D> SpinWheelArrowCollider;
    eng::Handle<eng::Object> ResultPanel;
    eng::Handle<eng::Image> ResultIcon;
    eng::Handle<eng::Text> ResultCount;
    eng::Handle<eng::Object> soundbg;
    eng::Handle<eng::Object> watchadbutton;
    eng::Handle<eng::Object> spinbutton;
    // the wheel kit: the window switch that opened the wheel and its one-shot sound player
    eng::Handle<eng::WindowHost> windowHost;
    eng::Handle<eng::SfxPlayer> soundPlayer;

    bool _isStarted = false;
    float _startAngle = 0.0f;
    float _endAngle = 0.0f;
    int _randomRewardIndex = 0;
    float _currentRotationTime = 0.0f;
    float _maxRotationTime = 0.0f;

    void awake() override;
    void update() override;
    void onDisable() override;

    void TurnWheel();
    void Unlock_Watch_Ad();
    void trychange();
    void Close();
    void OnTriggerNeedle();
    void Init();
    void ApplyValues();
    void ShowResult(int resultIndex);
    void SettleWheel();
    void HideResult();

    // The slice that stands under the needle when slice index k was drawn.
    static int paidSlice(int k, int slices);

private:
    eng::Routine result(int k);
    void click();
};

}  // namespace game
