/*
 * Fills and shows a details panel, reached through the instance that the latest awake sets.
 */
#include "game/world/items/ItemInfoUI.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

eng::Handle<ItemInfoUI> ItemInfoUI::instance;

void ItemInfoUI::awake() {
    instance = this;
}

void ItemInfoUI::ShowInfo(const std::string& icon, const std::string& itemName, int32_t price) {
    require(iconImage, "iconImage").sprite = icon;
    require(itemNameText, "itemNameText").setText(itemName);
    require(priceText, "priceText").setText(eng::formatInt(price));
    // Shown last, so the panel does not appear with the previous item's details if it was hidden.
    require(panel, "panel").setActive(true);
}

void ItemInfoUI::HideInfo() {
    require(panel, "panel").setActive(false);
}

}  // namespace game
