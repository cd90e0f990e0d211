#pragma once
// A navigation mesh built with Recast from boxes (tiled), queried with Detour.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

// Input geometry: a box in world space. Walkable boxes give floors (their faces flat enough to
// stand on); others only block.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};
    bool walkable = true;
};

struct NavBuildSettings {
    float cellSize = 0.25f;   // horizontal voxel size (m): the agent radius in whole cells
    float cellHeight = 0.1f;  // vertical voxel size (m)
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    int tileSize = 64;            // cells per tile side
    float regionMinSize = 8.0f;   // cells (side of a square)
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;        // m
    float edgeMaxError = 1.3f;          // cells
    float detailSampleDistance = 6.0f;  // cells
    float detailSampleMaxError = 1.0f;  // cell heights
};

// The result of sampling a point: the nearest point on the mesh within the search radius.
struct NavSample {
    bool found = false;
    glm::vec3 position{0.0f};
};

enum class NavPathStatus { Invalid, Partial, Complete };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;  // from the start to the end (or the closest reachable point)
    float length() const;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. False (mesh empty, error set) when nothing walkable came out.
    bool build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
               std::string* error = nullptr);
    void clear();
    bool empty() const { return !mesh_; }
    int tileCount() const;
    int polygonCount() const;

    // Nearest point on the mesh whose distance to p is at most maxDistance.
    NavSample samplePosition(glm::vec3 p, float maxDistance) const;
    // Nearest polygon within a box of halfExtents around p; 0 when none.
    unsigned int nearest(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const;
    bool calculatePath(glm::vec3 from, glm::vec3 to, NavPath& path) const;
    // Length of the straight path along a corridor of polygons from start to end.
    float corridorLength(glm::vec3 start, glm::vec3 end, const unsigned int* polys, int count) const;

    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace eng
