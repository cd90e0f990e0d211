#include "game/front_end/progression/RewardItemComponent.h"

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void RewardItemComponent::SetData(const SpinWheelController::RewardItem& reward) {
    require(Icon, "Icon").sprite = reward.icon;
    require(CountText, "CountText").setText(eng::formatInt(reward.count));
}

}  // namespace game
