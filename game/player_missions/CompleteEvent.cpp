/*
 * Guards the completion event with shown_, which is set before sending and not cleared here.
 */
#include "game/player_missions/CompleteEvent.h"

#include "game/common/Analytics.h"
#include "game/common/Events.h"

namespace game {

void CompleteEvent::onEnable() {
    if (shown_) return;
    shown_ = true;
    sendEvent(world(), events::kGamePlayCompleted);
}

}  // namespace game
