/*
 * Turns world-space boxes into a tiled Detour mesh and answers position and path queries on it. A
 * build triangulates the boxes once, runs the Recast steps from voxels to polygons tile by tile,
 * and hands the resulting bytes to the mesh, which then owns them. The query object is created
 * last, once at least one tile is in; without it lookups report nothing found and corridor lengths
 * fall back to the straight line. Searches keep their working state inside that shared query
 * object, so even the const methods must not run concurrently.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// Detour passes a polygon when its flags share a bit with the filter's include flags, so polygons
// left at 0 are never entered.
constexpr unsigned short kWalkFlag = 1;
// Bounds both the polygons and the corners of one path; a corridor cut off here ends short of its
// target and is reported as Partial.
constexpr int kMaxPathPolys = 1024;
constexpr float kDegToRad = 3.14159265f / 180.0f;

// Recast objects must go back through their own free functions; these deleters let buildTile
// return early at any step without leaking.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The triangles of every input box, with their area ids.
struct Soup {
    std::vector<float> verts;
    // Triangle i uses tris[i * 3] onwards, areas[i] and triBounds[i * 4] onwards, so the three
    // arrays must grow together.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> triBounds;  // min x, min z, max x, max z per triangle
};

Soup triangulate(const std::vector<NavBox>& boxes, float maxSlopeDeg) {
    Soup s;
    const float cosSlope = std::cos(maxSlopeDeg * kDegToRad);
    // corners by sign bits (x, y, z); faces as quads of corner indices with their outward axis
    static const int faces[6][4] = {{2, 3, 7, 6}, {0, 4, 5, 1}, {1, 5, 7, 3},
                                    {0, 2, 6, 4}, {4, 6, 7, 5}, {0, 1, 3, 2}};
    // Row f must be the outward normal of faces[f], because the normal alone decides how steep a
    // face is. Corner 6 is binary 110: -x, +y, +z.
    static const glm::vec3 normals[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const NavBox& b : boxes) {
        const int base = static_cast<int>(s.verts.size() / 3);
        for (int i = 0; i < 8; ++i) {
            glm::vec3 local((i & 1) ? b.halfExtents.x : -b.halfExtents.x,
                            (i & 2) ? b.halfExtents.y : -b.halfExtents.y,
                            (i & 4) ? b.halfExtents.z : -b.halfExtents.z);
            glm::vec3 p = b.center + b.rotation * local;
            s.verts.insert(s.verts.end(), {p.x, p.y, p.z});
        }
        for (int f = 0; f < 6; ++f) {
            const glm::vec3 n = b.rotation * normals[f];
            // The normal is tested after rotation, so a box lying on its side gets its floor from
            // whichever face now points up. At 45 degrees n.y must exceed about 0.707. Other faces
            // stay in the soup as null area, so they still fill voxels and block.
            const unsigned char area = b.walkable && n.y > cosSlope ? RC_WALKABLE_AREA : RC_NULL_AREA;
            const int* q = faces[f];
            // Splits the quad as a fan from its first corner: with base 8, face 0 gives 10, 11, 15
            // and 10, 15, 14.
            for (int t = 0; t < 2; ++t) {
                const int idx[3] = {base + q[0], base + q[t + 1], base + q[t + 2]};
                s.tris.insert(s.tris.end(), idx, idx + 3);
                s.areas.push_back(area);
                float mnx = 1e30f, mnz = 1e30f, mxx = -1e30f, mxz = -1e30f;
                for (int k : idx) {
                    mnx = std::min(mnx, s.verts[k * 3]);
                    mxx = std::max(mxx, s.verts[k * 3]);
                    mnz = std::min(mnz, s.verts[k * 3 + 2]);
                    mxz = std::max(mxz, s.verts[k * 3 + 2]);
                }
                s.triBounds.insert(s.triBounds.end(), {mnx, mnz, mxx, mxz});
            }
        }
    }
    return s;
}

struct Bounds2 {
    glm::vec2 lo, hi;  // x and z
};

// The box's extent on the ground plane.
Bounds2 extentOf(const NavBox& b) {
    const glm::mat3 r = glm::mat3_cast(b.rotation);
    glm::vec3 half(0.0f);
    // Each rotated axis adds its absolute share to the half size. A unit half-extent box turned 45
    // degrees about Y reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis)
        half += glm::abs(r[axis]) * b.halfExtents[axis];
    return {{b.center.x - half.x, b.center.z - half.z}, {b.center.x + half.x, b.center.z + half.z}};
}

// Rounds up to a power of two by copying the top bit into all lower ones: 5 becomes 4, then 7,
// then 8. The decrement keeps exact powers unchanged.
unsigned int nextPow2(unsigned int v) {
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

// Floor of the base-2 logarithm: 8 gives 3, while 0 and 1 both give 0.
int ilog2(unsigned int v) {
    int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

// Builds one tile's Detour data; nullptr when the tile holds nothing walkable.
unsigned char* buildTile(rcContext& ctx, const Soup& soup, const rcConfig& base, const float* bmin,
                         const float* bmax, int tx, int ty, int& dataSize) {
    rcConfig cfg = base;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    cfg.bmin[0] = bmin[0] + static_cast<float>(tx) * tileWorld;
    cfg.bmin[1] = bmin[1];
    cfg.bmin[2] = bmin[2] + static_cast<float>(ty) * tileWorld;
    cfg.bmax[0] = cfg.bmin[0] + tileWorld;
    cfg.bmax[1] = bmax[1];
    cfg.bmax[2] = cfg.bmin[2] + tileWorld;
    // The tile is voxelized with a ring of its surroundings, so that erosion and regions near its
    // edge take the neighbouring geometry into account. cfg.width and cfg.height already include
    // this ring.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] -= border;
    cfg.bmin[2] -= border;
    cfg.bmax[0] += border;
    cfg.bmax[2] += border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    bool walkable = false;
    const std::size_t ntris = soup.areas.size();
    for (std::size_t i = 0; i < ntris; ++i) {
        const float* tb = &soup.triBounds[i * 4];
        // Compares bounding rectangles, so a triangle may be kept without touching the tile.
        // Indices still refer to the whole soup's vertices, which is why those are passed
        // unfiltered below.
        if (tb[2] < cfg.bmin[0] || tb[0] > cfg.bmax[0] || tb[3] < cfg.bmin[2] || tb[1] > cfg.bmax[2])
            continue;
        tris.insert(tris.end(), &soup.tris[i * 3], &soup.tris[i * 3] + 3);
        areas.push_back(soup.areas[i]);
        walkable = walkable || soup.areas[i] == RC_WALKABLE_AREA;
    }
    // only blocking faces: nothing here to stand on
    if (!walkable) return nullptr;

    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *hf, cfg.walkableClimb))
        return nullptr;
    // The filters change which spans count as walkable, so they must run before the compact
    // heightfield, which takes in walkable spans only. The first can turn a blocked span walkable
    // if it tops a walkable one by no more than the climb; the others remove ledges and places
    // without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return nullptr;
    hf.reset();
    // Pulls the walkable area back from its edges by the agent's radius, so later path searches
    // can treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // The region step reads this distance field, so it has to come first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContoursFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return nullptr;
    // An ordinary outcome, for instance when erosion has eaten a floor narrower than the agent.
    if (cset->nconts == 0) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return nullptr;
    // Detour indexes a tile's vertices with 16 bits and reserves 0xffff.
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return nullptr;
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params;
    // Zeroing also leaves the off-mesh connection fields empty, so no such links are made.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Converts whole cells back to world units, so rounding shows: a radius of 0.6 with 0.25 cells
    // is 3 cells, stored as 0.75.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    // The polygon mesh's bounds have the border already taken off, unlike cfg.bmin and cfg.bmax.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    // On success the buffer belongs to the caller, who must give it to the mesh or release it with
    // dtFree.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
    return data;
}

}  // namespace

// Zero for an empty path or a single corner; corners (0,0,0), (3,0,0), (3,0,4) give 7.
float NavPath::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        sum += glm::length(corners[i] - corners[i - 1]);
    return sum;
}

// The filter lives as long as the object: clear() and build() leave it alone, so references from
// filter() stay valid across rebuilds.
NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkFlag);
    filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    clear();
}

void NavMesh::clear() {
    // The query points into the mesh, so it goes first. Both free functions accept null, and the
    // reset pointers make repeated calls harmless and empty() true.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
}

bool NavMesh::build(const std::vector<NavBox>& boxes, const NavBuildSettings& s, std::string* error) {
    clear();
    // Failures after the mesh is allocated would leave it half built, so every failure clears
    // again.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        clear();
        return false;
    };
    if (boxes.empty()) return fail("no walkable geometry");
    // Written as negated comparisons so that NaN is refused too.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return fail("cell sizes must be positive");
    // the mesh spans the walkable boxes; blocking boxes count where they reach into that span
    glm::vec2 lo(1e30f), hi(-1e30f);
    // lo and hi start inverted and stay so when no box is walkable, which the check after the loop
    // detects. Their y components hold world z.
    for (const NavBox& b : boxes)
        if (b.walkable) {
            const Bounds2 r = extentOf(b);
            lo = glm::min(lo, r.lo);
            hi = glm::max(hi, r.hi);
        }
    if (lo.x > hi.x) return fail("nothing walkable in the geometry");
    // Must agree with cfg.borderSize below, or blocking boxes that reach only into a tile's border
    // would be dropped. The default settings give (2 + 3) * 0.25 = 1.25.
    const float margin = (std::ceil(s.agentRadius / s.cellSize) + 3.0f) * s.cellSize;  // a tile's border
    std::vector<NavBox> kept;
    for (const NavBox& b : boxes) {
        const Bounds2 r = extentOf(b);
        if (b.walkable || (r.hi.x >= lo.x - margin && r.lo.x <= hi.x + margin && r.hi.y >= lo.y - margin &&
                           r.lo.y <= hi.y + margin))
            kept.push_back(b);
    }
    const Soup soup = triangulate(kept, s.agentMaxSlope);

    float bmin[3], bmax[3];
    // Height comes from the kept boxes, blocking ones included; x and z are then overwritten with
    // the walkable span, so a long wall adds no tiles.
    rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), bmin, bmax);
    bmin[0] = lo.x;
    bmin[2] = lo.y;
    bmax[0] = hi.x;
    bmax[2] = hi.y;
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &gw, &gh);
    int ts = std::max(16, s.tileSize);
    // Doubles the tile side until the count fits the 14 tile bits used below. A grid of 10000 by
    // 10000 cells needs 157 * 157 = 24649 tiles at 64, too many, but 79 * 79 = 6241 at 128. The
    // wide type keeps the product from overflowing.
    while ((static_cast<long long>(gw + ts - 1) / ts) * ((gh + ts - 1) / ts) > (1 << 14))
        ts *= 2;
    const int tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding to cells never lets the agent
    // through a tighter gap or up a higher step.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square while Recast wants a cell count: 8 becomes 64 and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = ts;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Recast takes either 0, meaning no detail sampling, or at least 0.9 cells.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;

    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving Detour the 10 salt
    // bits it requires. 100 tiles round up to 128, which takes 7 bits and leaves 15, or 32768
    // polygons per tile.
    const int tileBits = std::min(ilog2(nextPow2(static_cast<unsigned>(tw * th))), 14);
    const int polyBits = 22 - tileBits;
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // buildTile places its tiles from this same corner with the same tile width; the two must
    // match for tiles to sit in their grid slots.
    rcVcopy(params.orig, bmin);
    params.tileWidth = static_cast<float>(ts) * cfg.cs;
    params.tileHeight = static_cast<float>(ts) * cfg.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) return fail("could not create the navigation mesh");

    rcContext ctx(false);
    int tiles = 0;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            int size = 0;
            unsigned char* data = buildTile(ctx, soup, cfg, bmin, bmax, x, y, size);
            if (!data) continue;
            // The flag makes the mesh free the data later, but ownership passes only on success,
            // hence the dtFree here. A refused tile is skipped and the build goes on.
            if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                continue;
            }
            ++tiles;
        }
    if (tiles == 0) return fail("nothing walkable in the geometry");
    query_ = dtAllocNavMeshQuery();
    // 4096 is the size of the search node pool; a search that exhausts it yields a partial path.
    if (!query_ || dtStatusFailed(query_->init(mesh_, 4096)))
        return fail("could not create the navigation query");
    return true;
}

int NavMesh::tileCount() const {
    if (!mesh_) return 0;
    int n = 0;
    // The pointer to const is needed: it selects Detour's public getTile overload, the non-const
    // one being private. Slots up to getMaxTiles() may be unused, which a null header shows.
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) ++n;
    return n;
}

int NavMesh::polygonCount() const {
    if (!mesh_) return 0;
    int n = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

unsigned int NavMesh::nearest(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const {
    if (!query_) return 0;
    dtPolyRef ref = 0;
    float pt[3];
    const float c[3] = {p.x, p.y, p.z}, ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested. onMesh is written only when something is found.
    if (dtStatusFailed(query_->findNearestPoly(c, ext, filter_.get(), &ref, pt)) || !ref) return 0;
    onMesh = {pt[0], pt[1], pt[2]};
    return ref;
}

NavSample NavMesh::samplePosition(glm::vec3 p, float maxDistance) const {
    NavSample out;
    if (!query_ || !(maxDistance >= 0.0f)) return out;
    glm::vec3 onMesh;
    // Keeps the search box finite when the caller passes infinity.
    const float d = std::min(maxDistance, 1e6f);
    if (!nearest(p, glm::vec3(d), onMesh)) return out;
    // The search box reaches beyond the radius at its corners: with a limit of 1, a point 0.8 away
    // in both x and z lies inside the box but 1.13 away.
    if (glm::length(onMesh - p) > maxDistance) return out;
    out.found = true;
    out.position = onMesh;
    return out;
}

bool NavMesh::calculatePath(glm::vec3 from, glm::vec3 to, NavPath& path) const {
    // Resetting first means a failed call leaves status Invalid and no corners from an earlier
    // path.
    path = NavPath{};
    if (!query_) return false;
    glm::vec3 a, b;
    // Either endpoint may lie off the mesh by up to 2 units sideways and 4 vertically; beyond that
    // there is no path.
    const glm::vec3 ext(2.0f, 4.0f, 2.0f);
    const dtPolyRef ra = nearest(from, ext, a), rb = nearest(to, ext, b);
    if (!ra || !rb) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int n = 0;
    const dtStatus st = query_->findPath(ra, rb, &a.x, &b.x, filter_.get(), polys.data(), &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) return false;
    glm::vec3 end = b;
    // When the target can't be reached, the corridor ends at the polygon the search found closest
    // to it, so the path is aimed at that polygon's nearest point instead.
    if (polys[n - 1] != rb) query_->closestPointOnPoly(polys[n - 1], &b.x, &end.x, nullptr);
    std::vector<float> pts(kMaxPathPolys * 3);
    int count = 0;
    query_->findStraightPath(&a.x, &end.x, polys.data(), n, pts.data(), nullptr, nullptr, &count,
                             kMaxPathPolys);
    for (int i = 0; i < count; ++i)
        path.corners.push_back({pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]});
    path.status = polys[n - 1] == rb && !dtStatusDetail(st, DT_PARTIAL_RESULT) ? NavPathStatus::Complete
                                                                               : NavPathStatus::Partial;
    return true;
}

float NavMesh::corridorLength(glm::vec3 start, glm::vec3 end, const unsigned int* polys, int count) const {
    if (!query_ || count <= 0) return glm::length(end - start);
    constexpr int kMax = 256;
    float pts[kMax * 3];
    int n = 0;
    query_->findStraightPath(&start.x, &end.x, polys, count, pts, nullptr, nullptr, &n, kMax);
    if (n == 0) return glm::length(end - start);
    // Detour clamps the ends onto the corridor, so the gaps from start to the first corner and
    // from the last corner to end are added separately. If the corners fill the buffer, that last
    // leg covers the rest as a straight line.
    float sum = glm::length(glm::vec3(pts[0], pts[1], pts[2]) - start);
    for (int i = 1; i < n; ++i)
        sum += glm::length(glm::vec3(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]) -
                           glm::vec3(pts[i * 3 - 3], pts[i * 3 - 2], pts[i * 3 - 1]));
    const glm::vec3 last(pts[n * 3 - 3], pts[n * 3 - 2], pts[n * 3 - 1]);
    return sum + glm::length(end - last);
}

}  // namespace eng
