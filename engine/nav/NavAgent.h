#pragma once
// An agent moving over the navigation mesh (DetourCrowd: path following, avoidance of other
// agents). Its movement runs in the frame's presentation step on scaled time and writes the
// transform (position plus baseOffset; rotation toward the motion unless updateRotation is off).
// A transform moved by code makes the agent re-sync onto the mesh at the new place, at rest,
// keeping its destination (a short move along the mesh keeps its path too). Agents brake at their
// acceleration so as to come to rest at stoppingDistance from the destination, where the path ends
// (hasPath turns false). The tunables below may be changed at any time. Calls on an agent that is
// not enabled and active do nothing.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class NavSystem;

class NavAgent : public Component {
public:
    float speed = 3.5f;           // m/s
    float angularSpeed = 120.0f;  // deg/s
    float acceleration = 8.0f;    // m/s^2
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // the transform sits this far above the mesh
    bool updateRotation = true;

    // Starts moving toward the nearest mesh point to target. False when the agent is off the
    // mesh, disabled, or no mesh point is near the target. A target within a metre of the current
    // one (a chase) slides the path's end. While a path is still being planned the planning goes
    // on: a request still waiting its turn heads for the newest target, and a path already being
    // searched slides its end to the newest target once it is done (when the mesh leads straight
    // there; else it is planned anew).
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    void resetPath();
    // A path is being followed (computed and not yet reached).
    bool hasPath() const;
    // A path was asked for and is still being computed.
    bool pathPending() const;
    bool isStopped() const { return stopped_; }
    // Stopped agents brake (at their acceleration) and keep their path.
    void setStopped(bool stopped);
    glm::vec3 velocity() const;
    // Overrides the current velocity; zero halts the agent at once.
    void setVelocity(glm::vec3 v);
    glm::vec3 desiredVelocity() const;
    // Distance along the path to the destination; kNavInfinity while the path is pending.
    float remainingDistance() const;
    // Moves the agent to the nearest mesh point to position; clears its path.
    bool warp(glm::vec3 position);
    bool isOnNavMesh() const { return index_ >= 0; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavSystem;
    int index_ = -1;  // in the crowd
    bool hasPath_ = false;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool retarget_ = false;  // destination_ moved while the path to the old one was being planned
    glm::vec3 destination_{0.0f};
    uint64_t version_ = 0;  // transform version after the agent's own write
    float appliedSpeed_ = -1, appliedAccel_ = -1, appliedRadius_ = -1, appliedHeight_ = -1;
    unsigned char appliedFlags_ = 0;
};

constexpr float kNavInfinity = 1e30f;

}  // namespace eng
