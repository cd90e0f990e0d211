#include "engine/nav/NavSystem.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"

namespace eng {

namespace {

constexpr float kArriveDistance = 0.05f;
constexpr float kSlideDistance = 1.0f;  // a new target this near the old one slides the path's end
constexpr float kNudgeDistance = 1.0f;  // a code move this short keeps the agent's corridor

glm::vec3 vec(const float* v) {
    return {v[0], v[1], v[2]};
}

bool pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Each agent looks for a visible shortcut along its path every this many frames, in turn.
constexpr uint64_t kShortcutEvery = 8;

// Avoidance steers around the neighbours found at the last update; an agent with none in range
// follows its path as it is.
dtCrowdAgentParams paramsOf(const NavAgent& a, bool lookForShortcut, bool crowded) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = a.isStopped() ? 0.0f : std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 6.0f;  // neighbours and walls this near steer it
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (crowded) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (lookForShortcut) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = const_cast<NavAgent*>(&a);
    return p;
}

// The turn about Y from +Z to a horizontal unit direction.
glm::quat headingOf(glm::vec3 dir) {
    if (dir.z < -0.9999f) return glm::quat(0.0f, 0.0f, 1.0f, 0.0f);  // half round
    return glm::normalize(glm::quat(1.0f + dir.z, 0.0f, dir.x, 0.0f));
}

// The angle of the turn from a to b, in degrees (neither need be of unit length).
float degreesBetween(glm::quat a, glm::quat b) {
    const glm::quat d = glm::conjugate(a) * b;
    return 2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)) * (180.0f / 3.14159265f);
}

glm::vec3 placementExtents(const NavAgent& a) {
    const float across = std::max(a.radius * 2.0f, 1.0f);
    return {across, std::max(a.height, 2.0f), across};
}

glm::vec3 meshPosition(const NavAgent& a) {
    return a.transform().position() - glm::vec3(0.0f, a.baseOffset, 0.0f);
}

}  // namespace

void NavSystem::CrowdFree::operator()(dtCrowd* c) const {
    dtFreeCrowd(c);
}

NavSystem::NavSystem(World& world) : world_(world) {}

NavSystem::~NavSystem() {
    for (NavAgent* a : agents_)
        a->index_ = -1;
}

bool NavSystem::rebuild(std::string* error) {
    std::vector<NavBox> boxes;
    const auto* shapes = world_.registry().joint<NavColliderShapes>();
    std::function<void(const Object&)> visit = [&](const Object& o) {
        if (!o.alive() || !o.activeInHierarchy()) return;
        const std::vector<NavWalkable*> walkables = o.getAll<NavWalkable>();
        if (walkables.empty() && shapes && shapes->obstacles) shapes->obstacles(o, boxes);
        for (NavWalkable* w : walkables)
            if (w->enabled())
                for (const NavBox& b : w->boxes())
                    boxes.push_back(b);
        for (auto& ch : o.children())
            visit(*ch);
    };
    for (Scene* s : world_.scenes().loadedScenes())
        for (auto& root : s->roots())
            visit(*root);
    return build(boxes, error);
}

bool NavSystem::build(const std::vector<NavBox>& boxes, std::string* error) {
    bool ok = false;
    if (boxes.empty()) {
        mesh_.clear();
        if (error) *error = "no walkable objects";
    } else {
        ok = mesh_.build(boxes, settings, error);
    }
    lastTarget_.valid = false;
    recreateCrowd();
    return ok;
}

void NavSystem::sceneLoaded(Scene&) {
    std::string error;
    rebuild(&error);
}

void NavSystem::recreateCrowd() {
    for (NavAgent* a : agents_)
        a->index_ = -1;
    crowd_.reset();
    if (mesh_.empty()) return;
    maxRadius_ = std::max(settings.agentRadius, 0.1f);
    for (NavAgent* a : agents_)
        maxRadius_ = std::max(maxRadius_, a->radius);
    while (capacity_ < static_cast<int>(agents_.size()))
        capacity_ *= 2;
    crowd_.reset(dtAllocCrowd());
    // the crowd's neighbour grid has cells of 3 x the radius it is given: given twice the largest
    // radius, a cell spans the neighbour range (6 radii), so a lookup reads a few cells, not dozens
    if (!crowd_ || !crowd_->init(capacity_, 2.0f * maxRadius_, mesh_.detourMesh())) {
        crowd_.reset();
        return;
    }
    // avoidance sampling: 11 candidate velocities a frame rather than 75, enough for streets
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    for (NavAgent* a : agents_) {
        if (!place(*a, meshPosition(*a))) continue;
        if (a->hasPath_) requestDestination(*a, a->destination_);
    }
}

bool NavSystem::place(NavAgent& a, glm::vec3 position) {
    a.index_ = -1;
    if (!crowd_) return false;
    glm::vec3 onMesh;
    if (!mesh_.nearest(position, placementExtents(a), onMesh)) return false;
    const dtCrowdAgentParams p = paramsOf(a, true, true);
    const int idx = crowd_->addAgent(&onMesh.x, &p);
    if (idx < 0) {
        // full: make room and place everyone again
        capacity_ *= 2;
        recreateCrowd();
        return a.index_ >= 0;
    }
    a.index_ = idx;
    a.appliedSpeed_ = p.maxSpeed;
    a.appliedAccel_ = p.maxAcceleration;
    a.appliedRadius_ = p.radius;
    a.appliedHeight_ = p.height;
    a.appliedFlags_ = p.updateFlags;
    return true;
}

void NavSystem::addAgent(NavAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) != agents_.end()) return;
    auto at = std::upper_bound(agents_.begin(), agents_.end(), &a, [](const NavAgent* x, const NavAgent* y) {
        return x->creationOrder() < y->creationOrder();
    });
    agents_.insert(at, &a);
    a.version_ = a.transform().version();
    if (!crowd_) return;
    if (a.radius > maxRadius_)
        recreateCrowd();
    else
        place(a, meshPosition(a));
}

void NavSystem::removeAgent(NavAgent& a) {
    if (crowd_ && a.index_ >= 0) crowd_->removeAgent(a.index_);
    a.index_ = -1;
    std::erase(agents_, &a);
}

dtCrowdAgent* NavSystem::crowdAgent(const NavAgent& a) const {
    if (!crowd_ || a.index_ < 0) return nullptr;
    return crowd_->getEditableAgent(a.index_);
}

void NavSystem::applyParams(NavAgent& a) {
    if (!crowd_ || a.index_ < 0) return;
    const dtCrowdAgent* ag = crowd_->getAgent(a.index_);
    dtCrowdAgentParams p =
        paramsOf(a, (world_.time().frame + a.creationOrder()) % kShortcutEvery == 0, ag->nneis > 0);
    // brake so as to come to rest at the stopping distance: v^2 = 2 a d
    if (a.hasPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
        (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        float d = glm::length(vec(ag->cornerVerts) - vec(ag->npos));
        for (int i = 1; i < ag->ncorners; ++i)
            d += glm::length(vec(&ag->cornerVerts[i * 3]) - vec(&ag->cornerVerts[i * 3 - 3]));
        const float left = std::max(0.0f, d - std::max(a.stoppingDistance, 0.0f));
        p.maxSpeed = std::min(p.maxSpeed, std::sqrt(2.0f * std::max(p.maxAcceleration, 0.01f) * left));
    }
    if (p.maxSpeed == a.appliedSpeed_ && p.maxAcceleration == a.appliedAccel_ &&
        p.radius == a.appliedRadius_ && p.height == a.appliedHeight_ && p.updateFlags == a.appliedFlags_)
        return;
    if (p.radius > maxRadius_) {
        recreateCrowd();
        return;
    }
    crowd_->updateAgentParameters(a.index_, &p);
    a.appliedSpeed_ = p.maxSpeed;
    a.appliedAccel_ = p.maxAcceleration;
    a.appliedRadius_ = p.radius;
    a.appliedHeight_ = p.height;
    a.appliedFlags_ = p.updateFlags;
}

bool NavSystem::requestDestination(NavAgent& a, glm::vec3 target) {
    dtCrowdAgent* ag = crowdAgent(a);
    if (!ag) return false;
    const float across = std::max(a.radius * 4.0f, 2.0f);
    const glm::vec3 extents(across, std::max(a.height * 2.0f, 4.0f), across);
    // agents chasing one target ask for the same point in turn
    if (!lastTarget_.valid || lastTarget_.point != target || lastTarget_.extents != extents) {
        lastTarget_.point = target;
        lastTarget_.extents = extents;
        lastTarget_.ref = mesh_.nearest(target, extents, lastTarget_.onMesh);
        lastTarget_.valid = true;
    }
    const dtPolyRef ref = lastTarget_.ref;
    const glm::vec3 pt = lastTarget_.onMesh;
    if (!ref) return false;
    // already heading there (asked twice in a frame, or for a target standing still)
    if (a.hasPath_ && !a.retarget_ && a.destination_ == pt && ag->targetRef == ref &&
        vec(ag->targetPos) == pt &&
        (ag->targetState == DT_CROWDAGENT_TARGET_VALID || pending(ag->targetState)))
        return true;
    // a path planned while its target moved on: asking anew would fall behind once more
    const bool behind = a.retarget_;
    a.destination_ = pt;
    a.hasDestination_ = true;
    a.hasPath_ = true;
    a.retarget_ = false;
    // a request still waiting for its turn heads for the newer target and keeps its turn
    if (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
        ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE) {
        ag->targetRef = ref;
        dtVcopy(ag->targetPos, &pt.x);
        return true;
    }
    // a target that moved while its path is being planned: let the planning finish, then slide
    // the path's end or ask anew (asking now would start the planning over)
    if (ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
        a.retarget_ = true;
        return true;
    }
    // a target that moved a little: slide the corridor's end instead of planning anew
    if ((behind || glm::length(vec(ag->targetPos) - pt) < kSlideDistance) && slideEnd(*ag, pt)) return true;
    return crowd_->requestMoveTarget(a.index_, ref, &pt.x);
}

bool NavSystem::slideEnd(dtCrowdAgent& ag, glm::vec3 pt) {
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.corridor.getPathCount() == 0) return false;
    if (!ag.corridor.moveTargetPosition(&pt.x, mesh_.query(), crowd_->getFilter(0)) ||
        glm::length(vec(ag.corridor.getTarget()) - pt) >= 1e-3f)
        return false;
    ag.targetRef = ag.corridor.getLastPoly();
    dtVcopy(ag.targetPos, ag.corridor.getTarget());
    return true;
}

void NavSystem::resetDestination(NavAgent& a) {
    a.hasPath_ = false;
    a.retarget_ = false;
    a.hasDestination_ = false;
    if (crowdAgent(a)) crowd_->resetMoveTarget(a.index_);
}

bool NavSystem::warp(NavAgent& a, glm::vec3 position) {
    if (!crowd_) return false;
    if (a.index_ >= 0) crowd_->removeAgent(a.index_);
    a.hasPath_ = false;
    a.retarget_ = false;
    if (!place(a, position)) return false;
    const dtCrowdAgent* ag = crowd_->getAgent(a.index_);
    a.transform().setPosition(vec(ag->npos) + glm::vec3(0.0f, a.baseOffset, 0.0f));
    a.version_ = a.transform().version();
    return true;
}

float NavSystem::remainingDistance(const NavAgent& a) const {
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!ag) return 0.0f;
    if (!a.hasPath_) return a.hasDestination_ ? glm::length(a.destination_ - vec(ag->npos)) : 0.0f;
    if (pending(ag->targetState)) return kNavInfinity;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
    return mesh_.corridorLength(vec(ag->npos), vec(ag->corridor.getTarget()), ag->corridor.getPath(),
                                ag->corridor.getPathCount());
}

void NavSystem::writeTransform(NavAgent& a, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.index_);
    Transform& t = a.transform();
    const glm::vec3 p = vec(ag->npos) + glm::vec3(0.0f, a.baseOffset, 0.0f);
    if (glm::length(t.position() - p) > 1e-6f) t.setPosition(p);
    const glm::vec3 v(ag->vel[0], 0.0f, ag->vel[2]);
    if (const float speed = glm::length(v); a.updateRotation && speed > 0.05f) {
        const glm::quat want = headingOf(v / speed);
        const float angle = degreesBetween(t.rotation(), want);
        const float step = std::max(a.angularSpeed, 0.0f) * dt;
        if (std::min(angle, step) > 1e-4f)
            t.setRotation(angle <= step ? want : slerp(t.rotation(), want, step / angle));
    }
    if (a.hasPath_) {
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            // no path is shorter than the straight line: measure it only when that is short enough
            const float stop = std::max(a.stoppingDistance, kArriveDistance);
            if (glm::length(vec(ag->corridor.getTarget()) - vec(ag->npos)) <= stop &&
                remainingDistance(a) <= stop) {
                crowd_->resetMoveTarget(a.index_);
                dtCrowdAgent* e = crowd_->getEditableAgent(a.index_);
                dtVset(e->vel, 0, 0, 0);
                dtVset(e->nvel, 0, 0, 0);
                dtVset(e->dvel, 0, 0, 0);
                a.hasPath_ = false;
            }
        } else if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED ||
                   ag->targetState == DT_CROWDAGENT_TARGET_NONE) {
            a.hasPath_ = false;
        }
    }
    a.version_ = t.version();
}

bool NavSystem::nudge(NavAgent& a, glm::vec3 position) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.index_);
    if (ag->state != DT_CROWDAGENT_STATE_WALKING || ag->corridor.getPathCount() == 0) return false;
    const glm::vec3 from = vec(ag->npos);
    if (glm::length(position - from) > kNudgeDistance) return false;
    if (!ag->corridor.movePosition(&position.x, mesh_.query(), crowd_->getFilter(0))) return false;
    const glm::vec3 at = vec(ag->corridor.getPos());
    // stopped short by a wall or carried up or down a level: placed anew instead
    if (glm::length(glm::vec2(at.x - position.x, at.z - position.z)) > 1e-3f ||
        std::abs(at.y - position.y) > placementExtents(a).y)
        return false;
    // the corridor keeps its path; the agent starts from rest, as when placed anew
    dtVcopy(ag->npos, &at.x);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    ag->desiredSpeed = 0.0f;
    return true;
}

bool NavSystem::movedOffAgent(const NavAgent& a) const {
    const dtCrowdAgent* ag = crowd_->getAgent(a.index_);
    const glm::vec3 p = vec(ag->npos) + glm::vec3(0.0f, a.baseOffset, 0.0f);
    return glm::length(a.transform().position() - p) > 1e-4f;
}

void NavSystem::updateAgents(float dt) {
    if (!crowd_) return;
    for (NavAgent* a : std::vector<NavAgent*>(agents_)) {
        if (!a->alive() || !crowd_) continue;
        if (a->index_ < 0) {
            if (place(*a, meshPosition(*a)) && a->hasPath_) requestDestination(*a, a->destination_);
        } else if (a->transform().version() != a->version_ && movedOffAgent(*a) &&
                   !nudge(*a, meshPosition(*a))) {
            // moved by code (a turn alone is not a move): back onto the mesh where it now is, still
            // heading for its destination
            crowd_->removeAgent(a->index_);
            if (place(*a, meshPosition(*a)) && a->hasPath_) requestDestination(*a, a->destination_);
        }
        a->version_ = a->transform().version();
        if (a->retarget_ && a->index_ >= 0 && !pending(crowd_->getAgent(a->index_)->targetState))
            requestDestination(*a, a->destination_);  // the planning is over: now the newer target
        applyParams(*a);
    }
    if (dt <= 0.0f || !crowd_) return;
    crowd_->update(dt, nullptr);
    for (NavAgent* a : agents_)
        if (a->index_ >= 0) writeTransform(*a, dt);
}

}  // namespace eng
