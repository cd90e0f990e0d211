#include "app/PlayDriver.h"

namespace play {

// Steps served by the presentation layer and the service stand-ins.
void installEngineSteps(Driver& d) {
    (void)d;
}

}  // namespace play
