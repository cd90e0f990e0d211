#include "game/front_end/progression/PlayerSelection.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Analytics.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/menus/MainMenuManager.h"
#include "game/services/ads/Ads_Manager.h"

namespace game {

namespace {
constexpr int kStartCurrency = 500;
constexpr float kNoticeSeconds = 0.9f;

std::string unlockKey(int index) {
    return "CharacterUnlocked_" + eng::formatInt(index);
}

struct Stats {
    float health, power, strength;
};
constexpr Stats kStats[] = {{0.7f, 0.9f, 0.5f}, {0.6f, 0.5f, 0.8f}, {0.4f, 0.8f, 0.5f}, {0.6f, 0.5f, 0.8f}};
}  // namespace

void PlayerSelection::start() {
    LoadCurrency();
    LoadUnlocks();
    ShowSelectedCharacter();
    UpdateUI();
}

void PlayerSelection::LoadCurrency() {
    currency_ = world().prefs().getInt(prefs::kCoins, kStartCurrency);
}

void PlayerSelection::LoadUnlocks() {
    for (const auto& character : characters)
        hide(character);
}

void PlayerSelection::ShowSelectedCharacter() {
    setCharacterShown(selectedCharacterIndex, true);
}

// An index outside the carousel names no character: nothing to show or hide.
void PlayerSelection::setCharacterShown(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(characters.size()))
        setShown(characters[static_cast<std::size_t>(index)], shown);
}

std::optional<int> PlayerSelection::price(int index) const {
    if (index < 0 || index >= static_cast<int>(characterPrices.size())) return std::nullopt;
    return characterPrices[static_cast<std::size_t>(index)];
}

bool PlayerSelection::IsCharacterUnlocked(int index) {
    return world().prefs().getInt(unlockKey(index), index == 0 ? 1 : 0) == 1;
}

void PlayerSelection::UpdateUI() {
    require(currencyText, "currencyText").setText("Coins: " + eng::formatInt(currency_));
    eng::Text& label = require(priceText, "priceText");
    if (IsCharacterUnlocked(selectedCharacterIndex)) {
        hide(buyButton);
        show(selectButton);
        label.setText("Unlocked");
    } else {
        show(buyButton);
        hide(selectButton);
        std::optional<int> p = price(selectedCharacterIndex);
        label.setText("Price: " + (p ? eng::formatInt(*p) : std::string()));
    }
    playerspicification();
}

void PlayerSelection::playerspicification() {
    const int i = selectedCharacterIndex;
    if (i < 0 || i >= static_cast<int>(std::size(kStats))) return;
    const Stats& s = kStats[i];
    require(healthBar, "healthBar").setFillAmount(s.health);
    require(powerBar, "powerBar").setFillAmount(s.power);
    require(strengthBar, "strengthBar").setFillAmount(s.strength);
}

void PlayerSelection::NextCharacter() {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    setCharacterShown(selectedCharacterIndex, false);
    selectedCharacterIndex = selectedCharacterIndex >= 0 ? (selectedCharacterIndex + 1) % n : 0;
    setCharacterShown(selectedCharacterIndex, true);
    UpdateUI();
    clickSound();
}

void PlayerSelection::PreviousCharacter() {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    setCharacterShown(selectedCharacterIndex, false);
    selectedCharacterIndex =
        selectedCharacterIndex > 0 && selectedCharacterIndex <= n ? selectedCharacterIndex - 1 : n - 1;
    setCharacterShown(selectedCharacterIndex, true);
    UpdateUI();
    clickSound();
}

void PlayerSelection::SelectCharacter() {
    if (!IsCharacterUnlocked(selectedCharacterIndex)) return;
    world().prefs().setInt("SelectedCharacterIndex", selectedCharacterIndex);
    startRoutine(player_Anim_revers());
    clickSound();
    sendEvent(world(), "character_selection_chr_no_" + eng::formatInt(selectedCharacterIndex) + "_select");
}

eng::Routine PlayerSelection::player_Anim_revers() {
    MainMenuManager& menu = require(MainMenuManager::Instance, "MainMenuManager.Instance");
    hide(menu.Playerselection);
    show(menu.chasemodeSelection);
    co_return;
}

void PlayerSelection::buypanel_btn_clcik() {
    show(buypanel);
    hide(cheftmodel);
    clickSound();
}

void PlayerSelection::cross_btn_click() {
    closeBuyPanel();
}

void PlayerSelection::closeBuyPanel() {
    show(cheftmodel);
    hide(buypanel);
}

void PlayerSelection::BuyCharacter() {
    const int index = selectedCharacterIndex;
    std::optional<int> p = price(index);
    if (!p) return;  // no price: not for sale
    eng::PrefStore& store = world().prefs();
    const int stored = store.getInt(prefs::kCoins, 0);
    if (stored < *p) {
        show(enoughCoinsText);
        invoke("enoughCoins", kNoticeSeconds);
    } else {
        currency_ -= *p;
        // the charge and the unlock land together or not at all
        store.transaction([&] {
            store.setInt(prefs::kCoins, stored - *p);
            store.setInt(unlockKey(index), 1);
        });
        UpdateUI();
        closeBuyPanel();
    }
    clickSound();
}

void PlayerSelection::enoughCoins() {
    hide(enoughCoinsText);
}

void PlayerSelection::watch_ads_unlock() {
    if (Ads_Manager* ads = Ads_Manager::instance.get()) {
        // the character shown now is the one unlocked, whatever the carousel shows when it pays
        eng::Handle<PlayerSelection> self(this);
        const int index = selectedCharacterIndex;
        ads->ShowRewardedVideo(*this, [self, index] {
            if (PlayerSelection* selection = self.get()) selection->unlockCharacter(index);
        });
    }
    clickSound();
}

void PlayerSelection::unlock_with_ad() {
    unlockCharacter(selectedCharacterIndex);
}

void PlayerSelection::unlockCharacter(int index) {
    world().prefs().setInt(unlockKey(index), 1);
    UpdateUI();
    closeBuyPanel();
}

void PlayerSelection::clickSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

}  // namespace game
