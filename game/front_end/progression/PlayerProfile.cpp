#include "game/front_end/progression/PlayerProfile.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/common/Analytics.h"
#include "game/common/PrefKeys.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/progression/MainAvatar.h"
#include "game/front_end/progression/PlayerName.h"

namespace game {

namespace {
constexpr const char* kSaveEvent = "profile_selection_save_btn__clicked";

// The picture on the button's image; empty when the button or its image is missing.
std::string pictureOf(const eng::Handle<eng::Button>& button) {
    const eng::Button* b = button.get();
    const eng::Image* image = b ? b->image() : nullptr;
    return image ? image->sprite : std::string();
}

bool inRange(int index, std::size_t size) {
    return index >= 0 && index < static_cast<int>(size);
}
}  // namespace

void PlayerProfile::click() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

void PlayerProfile::start() {
    for (std::size_t i = 0; i < avatarSprites.size(); ++i) {
        const int index = static_cast<int>(i);
        selectedAvatarIndex = index;
        if (eng::Button* b = avatarSprites[i].get())
            b->addListener([this, index] { OnAvatarButtonClicked(index); });
    }
    for (std::size_t i = 0; i < countryButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        selectedCountryIndex = index;
        if (eng::Button* b = countryButtons[i].get())
            b->addListener([this, index] { OnCountryButtonClicked(index); });
    }
    require(saveButton, "saveButton").addListener([this] { SaveSelection(); });
    require(playerNameInput, "playerNameInput").addEndEditListener([this](const std::string& name) {
        OnPlayerNameEntered(name);
    });
    LoadSavedSelection();
}

void PlayerProfile::LoadSavedSelection() {
    const eng::PrefStore& prefs = world().prefs();
    if (prefs.hasKey(prefs::kSelectedAvatarIndex)) {
        const int index = prefs.getInt(prefs::kSelectedAvatarIndex, 0);
        if (inRange(index, avatarSprites.size())) OnAvatarButtonClicked(index);
    }
    if (prefs.hasKey(prefs::kSelectedCountryIndex)) {
        const int index = prefs.getInt(prefs::kSelectedCountryIndex, 0);
        if (inRange(index, countryButtons.size())) OnCountryButtonClicked(index);
    }
    if (prefs.hasKey(prefs::kPlayerName)) {
        playerName = sanitizePlayerName(prefs.getString(prefs::kPlayerName, ""));
        require(playerNameInput, "playerNameInput").setTextWithoutNotify(playerName);
    }
}

void PlayerProfile::OnAvatarButtonClicked(int index) {
    if (!inRange(index, avatarSprites.size())) return;
    require(selectedAvatarDisplay, "selectedAvatarDisplay").sprite =
        pictureOf(avatarSprites[static_cast<std::size_t>(index)]);
    selectedAvatarIndex = index;
    click();
}

void PlayerProfile::OnCountryButtonClicked(int index) {
    if (!inRange(index, countryButtons.size())) return;
    require(selectedCountryDisplay, "selectedCountryDisplay").sprite =
        pictureOf(countryButtons[static_cast<std::size_t>(index)]);
    selectedCountryIndex = index;
    if (inRange(index, greetingImages.size()))
        require(greetingImageDisplay, "greetingImageDisplay").sprite =
            greetingImages[static_cast<std::size_t>(index)];
    else
        world().log().warning("Greeting image not assigned for country at index: " + eng::formatInt(index));
    click();
}

void PlayerProfile::OnPlayerNameEntered(const std::string& name) {
    playerName = sanitizePlayerName(name);
    if (eng::InputField* field = playerNameInput.get()) field->setTextWithoutNotify(playerName);
}

void PlayerProfile::SaveSelection() {
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt(prefs::kSelectedAvatarIndex, selectedAvatarIndex);
    prefs.setInt(prefs::kSelectedCountryIndex, selectedCountryIndex);
    prefs.setString(prefs::kPlayerName, playerName);
    prefs.save();
    world().log().info("Selection saved: Avatar " + eng::formatInt(selectedAvatarIndex) + ", Country " +
                       eng::formatInt(selectedCountryIndex));
    click();
    require(avatar, "avatar").updateProfile();
}

void PlayerProfile::Event_save_profile() {
    sendEvent(world(), kSaveEvent);
}

}  // namespace game
