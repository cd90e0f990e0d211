/*
 * Each update measures the distance to the player and picks an outcome: drop the path beyond
 * detectionRange, chase inside it, and within attackRange also log a hit.
 */
#include "game/world/adversaries/AIPolice.h"

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"

namespace game {

void AIPolice::start() {
    agent = object().get<eng::NavAgent>();
    // Copied once, so a later change to the speed field does not reach the agent.
    require(agent, "agent").speed = speed;
}

void AIPolice::update() {
    const glm::vec3 target = require(player, "player").transform().position();
    eng::Animator& a = require(anim, "anim");
    eng::NavAgent& nav = require(agent, "agent");
    const float d = glm::distance(transform().position(), target);
    // A player exactly at detectionRange is still chased. This return comes before the attackRange
    // test, so an attackRange larger than detectionRange gains no extra reach.
    if (d > detectionRange) {
        a.setBool("isRunning", false);
        nav.resetPath();
        return;
    }
    a.setTrigger("isRunning");
    nav.setDestination(target);
    if (d > attackRange) return;
    a.setTrigger("Idle");
    world().log().info(kHitLog);
}

}  // namespace game
