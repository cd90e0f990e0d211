#pragma once
// One slice view of the coin wheel: the slice's picture and its coin count.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/front_end/progression/SpinWheelController.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class RewardItemComponent : public eng::Component {
public:
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Text> CountText;

    void SetData(const SpinWheelController::RewardItem& reward);
};

}  // namespace game
