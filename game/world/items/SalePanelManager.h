#pragma once
// The pawn shop's sale panel: lists the stolen-goods bag and sells all of it at once. The sold sum
// waits in totalMoney until it is credited to "coins" 1.5 s later; it is credited early when the
// panel goes away, the app pauses or quits, so no sale is ever lost.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace game {

class SalePanelManager : public eng::Component {
public:
    static eng::Handle<SalePanelManager> instance;

    eng::Handle<eng::Object> salePanel;
    eng::Handle<eng::Object> itemListParent;
    eng::Handle<eng::Object> itemEntryPrefab;
    eng::Handle<eng::Object> coinsatt;
    eng::Handle<eng::Text> moneyText;
    int32_t totalMoney = 0;  // sold, not yet credited
    eng::Handle<eng::Text> noItemsText;
    eng::Handle<eng::Text> roberycash;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void OpenSalePanel();
    void SellAllItems();
    void PopulateSaleItems();
    void UpdateMoneyUI();
    void showads();

private:
    // Adds totalMoney to "coins" and empties it.
    void creditPending();
};

}  // namespace game
