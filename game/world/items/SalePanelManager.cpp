/*
 * Lists the stolen goods and turns them into coins in two stages. SellAllItems moves the bag's
 * total into totalMoney and empties the bag; UpdateMoneyUI credits that sum after a delay and
 * refreshes the balance text. Destruction, pause and quit go through creditPending, which pays the
 * waiting sum early. Both paths zero totalMoney after crediting, so a sum is paid once whichever
 * comes first.
 */
#include "game/world/items/SalePanelManager.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Analytics.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/economy/Coins.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/world/items/Item.h"

namespace game {

namespace {
constexpr const char* kSecondLevelCompleted = "game_play_2nd_levelcompleted";
constexpr float kAdDelay = 1.2f;
constexpr float kCreditDelay = 1.5f;
}  // namespace

eng::Handle<SalePanelManager> SalePanelManager::instance;

void SalePanelManager::awake() {
    SalePanelManager* live = instance.get();
    if (live && live != this) {
        // A second panel removes itself before it takes over the instance or subscribes to
        // quitting. It has sold nothing, so its own onDestroy credits nothing.
        world().destroy(&object());
        return;
    }
    instance = this;
    world().quitting().subscribe([this] { creditPending(); }, componentHandle());
}

void SalePanelManager::onDestroy() {
    creditPending();
}

void SalePanelManager::onApplicationPause(bool paused) {
    if (paused) creditPending();
}

void SalePanelManager::creditPending() {
    // Pause, quit and destruction can follow one another; after the first has paid, the others
    // stop here.
    if (totalMoney == 0) return;
    creditCoins(world().prefs(), totalMoney);
    totalMoney = 0;
}

void SalePanelManager::OpenSalePanel() {
    require(salePanel, "salePanel").setActive(true);
    PopulateSaleItems();
}

void SalePanelManager::PopulateSaleItems() {
    eng::Object& parent = require(itemListParent, "itemListParent");
    // The list is rebuilt from scratch, so old rows go first; children that are no longer alive
    // are passed over.
    for (const auto& child : parent.children())
        if (child->alive()) world().destroy(child.get());
    eng::Object& noItems = require(noItemsText, "noItemsText").object();
    const StolenGoods& bag = Item::pickedItems(world());
    if (bag.empty()) {
        noItems.setActive(true);
        return;
    }
    noItems.setActive(false);
    const eng::Object& entryTemplate = require(itemEntryPrefab, "itemEntryPrefab");
    for (const StolenItem& item : bag.items()) {
        eng::Object* entry = world().instantiate(entryTemplate, &parent);
        if (!entry) continue;
        // the list is also rebuilt while the panel is hidden
        if (auto* text = entry->getInChildren<eng::Text>(true)) {
            // An item named Ring with price 250 reads "Ring_250", given that formatInt adds no
            // grouping to small numbers.
            text->setText(item.itemName + "_" + eng::formatInt(item.price));
            world().log().info(text->text);
        }
        // Without an icon name the row keeps the sprite of its template.
        if (auto* image = entry->getInChildren<eng::Image>(true); image && !item.itemIcon.empty())
            image->sprite = item.itemIcon;
    }
}

void SalePanelManager::SellAllItems() {
    StolenGoods& bag = Item::pickedItems(world());
    // Read before the bag is cleared below; an empty bag gives 0 and skips the effect and the ad.
    const int64_t sum = bag.total();
    require(salePanel, "salePanel").setActive(false);
    eng::Object& effect = require(coinsatt, "coinsatt");
    if (!bag.empty()) {
        effect.setActive(true);
        invoke("showads", kAdDelay);
    } else {
        effect.setActive(false);
    }
    // Added to, not assigned, because an earlier sale may still be waiting: 300 pending plus 200
    // makes 500. The first UpdateMoneyUI then pays 500 and the second passes 0.
    totalMoney = addSaturated(totalMoney, sum);
    bag.clear();
    PopulateSaleItems();
    invoke("UpdateMoneyUI", kCreditDelay);
    require(roberycash, "roberycash").setText(" 0 ");
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    rig.totalItemsPicked = 0;
    require(rig.stealtext, "stealtext").setText("Items Picked: " + eng::formatInt(0));
    sendEvent(world(), kSecondLevelCompleted);
}

void SalePanelManager::UpdateMoneyUI() {
    creditCoins(world().prefs(), totalMoney);
    totalMoney = 0;
    // Read back after the credit, so the text includes the sale just paid.
    require(moneyText, "moneyText").setText(eng::formatInt(coinBalance(world().prefs())));
    require(coinsatt, "coinsatt").setActive(false);
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    require(hub.leveltext, "leveltext").setText("Go & Drive Truck");
}

void SalePanelManager::showads() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (ads && world().platform().online()) ads->ShowInterstitial();
}

}  // namespace game
