#pragma once
// A simple car entry: the enter button shows while the player stands in the car's trigger; pressing
// it hides the player and makes the car drivable.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Collider;
class Object;
}  // namespace eng

namespace game {

class CarEnterExitManager : public eng::Component {
public:
    eng::Handle<eng::Object> player;
    eng::Handle<eng::Object> car;  // carries the vehicle kit's car controller
    eng::Handle<eng::Button> enterCarButton;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void OnEnterCarButtonClick();

private:
    void setDrivable(bool drivable);
    bool isPlayer(const eng::Collider& other) const;
};

}  // namespace game
