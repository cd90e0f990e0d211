#pragma once
// The menu's profile badge: the stored avatar's picture and the stored name, shown when the menu
// starts and after each save of the profile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class MainAvatar : public eng::Component {
public:
    eng::Handle<eng::Image> selectedAvatarDisplay;
    eng::Handle<eng::Text> playername;
    // one picture per avatar index, in the order of the profile's avatar buttons
    std::vector<std::string> selectedAvatarImage;

    void start() override;
    // A stored index without a picture leaves the picture as it is.
    void updateProfile();
};

}  // namespace game
