/*
 * Fetches the agent at start and switches its updateRotation off, skipping that when the object
 * has none.
 */
#include "game/world/adversaries/AINav.h"

#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"

namespace game {

void AINav::start() {
    agent = object().get<eng::NavAgent>();
    if (eng::NavAgent* a = agent.get()) a->updateRotation = false;
}

}  // namespace game
