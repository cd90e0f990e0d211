#pragma once
// The coin-pile effect: each time its object is shown, the coins of the pile pop up one after the
// other, fly to the target and shrink away, with the collect sound at once and 1 s later.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
class Object;
}  // namespace eng

namespace game {

class coinReward : public eng::Component {
public:
    eng::Handle<eng::Object> pileOfCoins;
    std::vector<glm::vec2> initialPos;
    std::vector<glm::quat> initialRotation;
    eng::Handle<eng::Object> Target;
    eng::Handle<eng::AudioSource> au;
    std::string coinsCollection;

    void start() override;
    void onEnable() override;

    void CollectionSound();
    void CountCoins();
    void AssignPositions();
};

}  // namespace game
