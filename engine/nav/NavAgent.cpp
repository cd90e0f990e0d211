/*
 * Fronts NavSystem for one agent: requests go to the system, while velocity and path state are
 * read from the agent's entry in the Detour crowd. The queries and commands defined here first
 * check that the component is live, and those reading the crowd entry also allow for null, giving
 * zero or false. onEnable enters the agent into the system and onDisable takes it out.
 */
#include "engine/nav/NavAgent.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace eng {

namespace {

// The three Detour states between a request and its result; a failed or absent target is not
// pending.
bool pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

bool NavAgent::setDestination(glm::vec3 target) {
    if (!isActiveAndEnabled()) return false;
    return world().system<NavSystem>().requestDestination(*this, target);
}

void NavAgent::resetPath() {
    if (!isActiveAndEnabled()) return;
    world().system<NavSystem>().resetDestination(*this);
}

bool NavAgent::hasPath() const {
    if (!hasPath_ || !isActiveAndEnabled()) return false;
    const dtCrowdAgent* ag = world().system<NavSystem>().crowdAgent(*this);
    // VALID is not among the pending states, so hasPath and pathPending are never both true for
    // one state, though both can be false.
    return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavAgent::pathPending() const {
    if (!hasPath_ || !isActiveAndEnabled()) return false;
    const dtCrowdAgent* ag = world().system<NavSystem>().crowdAgent(*this);
    return ag && pending(ag->targetState);
}

void NavAgent::setStopped(bool stopped) {
    if (!isActiveAndEnabled()) return;
    // Stored before applyParams, which is handed the agent and not the flag.
    stopped_ = stopped;
    world().system<NavSystem>().applyParams(*this);
}

glm::vec3 NavAgent::velocity() const {
    if (!isActiveAndEnabled()) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = world().system<NavSystem>().crowdAgent(*this);
    return ag ? glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : glm::vec3(0.0f);
}

void NavAgent::setVelocity(glm::vec3 v) {
    if (!isActiveAndEnabled()) return;
    if (dtCrowdAgent* ag = world().system<NavSystem>().crowdAgent(*this)) {
        // vel is the actual velocity and nvel the one the crowd accelerates it toward, so both
        // take the new value.
        for (int i = 0; i < 3; ++i) {
            ag->vel[i] = v[i];
            ag->nvel[i] = v[i];
        }
    }
}

glm::vec3 NavAgent::desiredVelocity() const {
    if (!isActiveAndEnabled()) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = world().system<NavSystem>().crowdAgent(*this);
    // dvel is the velocity wanted before obstacle avoidance turns it into nvel.
    return ag ? glm::vec3(ag->dvel[0], ag->dvel[1], ag->dvel[2]) : glm::vec3(0.0f);
}

float NavAgent::remainingDistance() const {
    // A disabled agent reads 0 as well, so 0 alone does not prove arrival.
    if (!isActiveAndEnabled()) return 0.0f;
    return world().system<NavSystem>().remainingDistance(*this);
}

bool NavAgent::warp(glm::vec3 position) {
    if (!isActiveAndEnabled()) return false;
    return world().system<NavSystem>().warp(*this, position);
}

void NavAgent::awake() {
    world().system<NavSystem>();
}
void NavAgent::onEnable() {
    world().system<NavSystem>().addAgent(*this);
}

void NavAgent::onDisable() {
    // Looked up with findSystem and tested, so disabling an agent when there is no NavSystem does
    // nothing.
    if (auto* nav = world().findSystem<NavSystem>()) nav->removeAgent(*this);
}

}  // namespace eng
