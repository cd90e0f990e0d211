/*
 * Runs an endless routine that advances the minute count and writes it to the HUD through
 * clockText, which depends on nothing but its argument.
 */
#include "game/player_missions/GameTimer.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/common/Counters.h"

namespace game {

void GameTimer::start() {
    startRoutine(UpdateClock());
}

eng::Routine GameTimer::UpdateClock() {
    for (;;) {
        co_await eng::seconds(1.0f);
        totalMinutes = addSaturated(totalMinutes, 1);
        require(timeText, "timeText").text = clockText(totalMinutes);
    }
}

std::string GameTimer::clockText(int totalMinutes) {
    int hours = (totalMinutes / 60) % 24;
    int minutes = totalMinutes % 60;
    if (hours < 0) hours += 24;
    if (minutes < 0) minutes += 60;
    // Hours 0 and 12 both read as 12; 1260 minutes is hour 21, shown as 09:00 PM.
    int shown = hours % 12 == 0 ? 12 : hours % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d %s", shown, minutes, hours < 12 ? "AM" : "PM");
    return text;
}

}  // namespace game
