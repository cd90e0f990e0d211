#include "engine/all/EngineClasses.h"

#include "engine/core/Registry.h"

void registerEngineClasses(eng::Registry& registry) {
    (void)registry;
}
