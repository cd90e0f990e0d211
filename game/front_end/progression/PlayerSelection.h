#pragma once
// Character selection of the main menu: a carousel of characters, each unlocked or offered for a
// price. A locked character is bought with coins or unlocked by a rewarded video; selecting an
// unlocked one stores it and moves the menu on to the chase choice.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace game {

class PlayerSelection : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> characters;  // in carousel order
    std::vector<int> characterPrices;                  // coins, by character
    eng::Handle<eng::Object> buyButton;
    eng::Handle<eng::Object> selectButton;
    eng::Handle<eng::Object> buypanel;
    eng::Handle<eng::Object> cheftmodel;
    eng::Handle<eng::Image> healthBar;
    eng::Handle<eng::Image> powerBar;
    eng::Handle<eng::Image> strengthBar;
    eng::Handle<eng::Text> priceText;
    eng::Handle<eng::Text> currencyText;
    eng::Handle<eng::Object> enoughCoinsText;
    int selectedCharacterIndex = 0;  // the character shown

    void start() override;

    void LoadCurrency();
    void LoadUnlocks();
    void ShowSelectedCharacter();
    bool IsCharacterUnlocked(int index);
    void UpdateUI();
    void playerspicification();
    void NextCharacter();
    void PreviousCharacter();
    void SelectCharacter();
    void buypanel_btn_clcik();
    void cross_btn_click();
    void BuyCharacter();
    // Hides the not-enough-coins notice; run as the delayed call by name.
    void enoughCoins();
    void watch_ads_unlock();
    // The rewarded payout for the character shown.
    void unlock_with_ad();

    int currency() const { return currency_; }

private:
    eng::Routine player_Anim_revers();
    void unlockCharacter(int index);
    void closeBuyPanel();
    void setCharacterShown(int index, bool shown);
    std::optional<int> price(int index) const;
    void clickSound();

    int currency_ = 0;  // the screen's copy of the balance
};

}  // namespace game
