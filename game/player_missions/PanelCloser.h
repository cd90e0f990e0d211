#pragma once
// Sits on a panel of the gameplay HUD that no story step hides (a tutorial, a mission panel): the
// panel's close button calls Close.
#include "engine/core/Component.h"

namespace game {

class PanelCloser : public eng::Component {
public:
    // Hides the panel this component sits on.
    void Close();
};

}  // namespace game
