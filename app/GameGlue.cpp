#include "app/PlayDriver.h"

namespace play {

// Registers the game's classes and any game-side driver glue.
void installGame(Driver& d) {
    (void)d;
}

}  // namespace play
