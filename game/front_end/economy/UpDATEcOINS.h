#pragma once
// The coin label: seeds the balance when it starts and redraws the label from the store every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

namespace game {

class UpDATEcOINS : public eng::Component {
public:
    eng::Handle<eng::Text> CASH;

    void start() override;
    void update() override;

    void UpdateCoinUI();
    void AddCoins(int amount);
    void SpendCoins(int amount);
};

}  // namespace game
