#pragma once
// The money wheel: its own balance "money" (300 to start), 300 a spin, and a prize by slot. A run cut
// short (the window closed while the wheel turns) gives its 300 back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/front_end/progression/SpinWheel.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace game {

class WheelManager : public eng::Component {
public:
    static constexpr const char* kMoneyKey = "money";
    static constexpr int kSpinCost = 300;

    SpinWheel wheel{8};
    int money = kSpinCost;
    eng::Handle<eng::Text> text;
    eng::Handle<eng::Object> go;  // the not-enough-money notice
    eng::Handle<eng::Object> win;
    eng::Handle<eng::Text> winT;

    void start() override;
    void onDisable() override;

    void Spin();
    void ok();
    void OkWin();

    // The prize of a slot; 0 for a number that is no slot.
    static int prize(int slot);

private:
    void onPrize(int slot);
    void showMoney();

    int runs_ = 0;  // runs started and not yet paid
};

}  // namespace game
