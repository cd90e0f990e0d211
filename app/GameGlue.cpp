#include "app/PlayDriver.h"
#include "game/common/GameClasses.h"

namespace play {

// Registers the game's classes and any game-side driver glue.
void installGame(Driver& d) {
    registerGameClasses(d.world().registry());
}

}  // namespace play
