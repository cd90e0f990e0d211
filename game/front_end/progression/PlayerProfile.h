#pragma once
// The menu's profile panel: avatar and country buttons, the name entry and the save button. The
// choice shows at once; only a save stores it (and refreshes the badge).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Image;
class InputField;
}  // namespace eng

namespace game {

class MainAvatar;

class PlayerProfile : public eng::Component {
public:
    std::vector<eng::Handle<eng::Button>> avatarSprites;
    eng::Handle<eng::Image> selectedAvatarDisplay;
    std::vector<eng::Handle<eng::Button>> countryButtons;
    eng::Handle<eng::Image> selectedCountryDisplay;
    eng::Handle<eng::Image> greetingImageDisplay;
    // greeting picture per country index; may be shorter than the country list
    std::vector<std::string> greetingImages;
    eng::Handle<eng::InputField> playerNameInput;
    eng::Handle<eng::Button> saveButton;
    eng::Handle<MainAvatar> avatar;

    std::string playerName;
    int selectedAvatarIndex = 1;
    int selectedCountryIndex = 1;

    void start() override;

    void OnAvatarButtonClicked(int index);
    void OnCountryButtonClicked(int index);
    // The name as it will be stored: sanitised, and shown so in the field.
    void OnPlayerNameEntered(const std::string& name);
    void SaveSelection();
    void Event_save_profile();
    void LoadSavedSelection();

private:
    void click();
};

}  // namespace game
