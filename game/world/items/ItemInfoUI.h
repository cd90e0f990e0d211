#pragma once
// A small item-details panel: icon, name and price.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Image;
class Text;
}  // namespace eng

namespace game {

class ItemInfoUI : public eng::Component {
public:
    static eng::Handle<ItemInfoUI> instance;

    eng::Handle<eng::Object> panel;
    eng::Handle<eng::Image> iconImage;
    eng::Handle<eng::Text> itemNameText;
    eng::Handle<eng::Text> priceText;

    void awake() override;

    void ShowInfo(const std::string& icon, const std::string& itemName, int32_t price);
    void HideInfo();
};

}  // namespace game
