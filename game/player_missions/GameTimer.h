#pragma once
// The HUD clock: starts at 9 PM and adds one game minute per second of scaled time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Text;
}

namespace game {

class GameTimer : public eng::Component {
public:
    eng::Handle<eng::Text> timeText;
    int totalMinutes = 1260;  // game minutes since midnight of the first day

    void start() override;
    eng::Routine UpdateClock();

    // "hh:mm AM" in 12-hour form for minutes since midnight (taken modulo one day).
    static std::string clockText(int totalMinutes);
};

}  // namespace game
