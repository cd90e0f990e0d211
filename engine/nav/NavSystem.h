#pragma once
// Navigation: created on first use as world.system<NavSystem>(). At every scene load it rebuilds
// the mesh from the NavWalkable objects active in all loaded scenes (rebuild() does the same on
// demand, e.g. for levels made in code), then places the enabled agents on it. Agents move in the
// frame's presentation step (scaled time; nothing moves at time scale 0), in creation order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace eng {

class NavAgent;

class NavSystem : public System {
public:
    explicit NavSystem(World& world);
    ~NavSystem() override;

    NavBuildSettings settings;

    // Rebuilds from the walkable objects of all loaded scenes. False when there is no mesh after.
    bool rebuild(std::string* error = nullptr);
    // Rebuilds from given boxes.
    bool build(const std::vector<NavBox>& boxes, std::string* error = nullptr);
    const NavMesh& mesh() const { return mesh_; }
    bool hasMesh() const { return !mesh_.empty(); }

    // Nearest mesh point within maxDistance of point.
    NavSample samplePosition(glm::vec3 point, float maxDistance) const {
        return mesh_.samplePosition(point, maxDistance);
    }
    bool calculatePath(glm::vec3 from, glm::vec3 to, NavPath& path) const {
        return mesh_.calculatePath(from, to, path);
    }

    // Moves the agents by dt seconds (what the presentation step does).
    void updateAgents(float dt);

    void sceneLoaded(Scene& scene) override;
    void presentation(float dt, float unscaledDt) override { updateAgents(dt); }
    int order() const override { return 50; }

    // ---- used by NavAgent
    void addAgent(NavAgent& a);
    void removeAgent(NavAgent& a);
    dtCrowdAgent* crowdAgent(const NavAgent& a) const;
    bool requestDestination(NavAgent& a, glm::vec3 target);
    void resetDestination(NavAgent& a);
    bool warp(NavAgent& a, glm::vec3 position);
    float remainingDistance(const NavAgent& a) const;
    void applyParams(NavAgent& a);

private:
    struct CrowdFree {
        void operator()(dtCrowd* c) const;
    };
    void recreateCrowd();
    bool place(NavAgent& a, glm::vec3 position);
    void writeTransform(NavAgent& a, float dt);
    // The transform no longer stands where the agent is on the mesh.
    bool movedOffAgent(const NavAgent& a) const;
    // Moves the end of a valid path to pt when the mesh leads straight there from the old end.
    bool slideEnd(dtCrowdAgent& ag, glm::vec3 pt);
    // Follows a short code move along the mesh, keeping the corridor; false when placing anew is due.
    bool nudge(NavAgent& a, glm::vec3 position);

    World& world_;
    NavMesh mesh_;
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    int capacity_ = 64;
    float maxRadius_ = 1.0f;
    std::vector<NavAgent*> agents_;  // enabled agents, creation order
    // the mesh point found for the last destination asked for
    struct NearestTarget {
        bool valid = false;
        glm::vec3 point{0.0f}, extents{0.0f}, onMesh{0.0f};
        unsigned int ref = 0;
    } lastTarget_;
};

}  // namespace eng
