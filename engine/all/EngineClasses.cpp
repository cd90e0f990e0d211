#include "engine/all/EngineClasses.h"

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/PresentationClasses.h"
#include "engine/ui/UiClasses.h"

void registerEngineClasses(eng::Registry& registry) {
    eng::registerPhysicsClasses(registry);
    eng::registerPresentationClasses(registry);
    eng::registerUiClasses(registry);  // also the input and vehicle kits
}
