/*
 * Turns world-space triangles into a single-tile Detour mesh. MakeConfig converts the agent's
 * measures into voxel units, BuildPolygons runs the Recast stages from voxel grid to polygons with
 * height detail, and BuildNavMesh flags the polygons, packs them and hands the packed data to a
 * dtNavMesh. Each stage feeds the next, and a failing one ends the build with its message in
 * error. Intermediate Recast objects are held by owning pointers, so early returns release them.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Polygon flag bit for walkable ground. Detour's query filters choose polygons by such bits, so
// filters used with this mesh have to include it.
constexpr unsigned short kWalkableFlag = 1;

// Makes a deleter type out of a Recast free function, so that unique_ptr needs no stored function
// pointer.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh =
    std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    rcConfig config{};
    // Three cells to the agent's radius: 0.5 gives cells of about 0.167. The lower limit of 0.05
    // keeps a tiny radius from blowing up the grid.
    config.cs = std::max(0.05f, settings.agentRadius / 3.f);
    // Fine heights: the mesh lies up to one cell above the surface it was built from.
    config.ch = 0.05f;
    config.walkableSlopeAngle = settings.maxSlope;
    // Rounding goes against the agent: height and radius up, climb down, so the mesh does not
    // promise room or steps it lacks. The default height 2 becomes 40 cells, step 0.4 becomes 8,
    // and radius 0.5 becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.stepHeight / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Edge length is wanted in cells, so 12 world units are divided by the cell size.
    config.maxEdgeLen = static_cast<int>(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region areas count cells: regions under 64 cells are dropped when isolated, and those under
    // 400 are merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour polygons have a fixed vertex capacity, so Recast must not make larger ones.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.f;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, &geometry.min.x);
    rcVcopy(config.bmax, &geometry.max.x);
    config.bmax[1] += settings.agentHeight;  // room above the highest floor
    // Needs the final bounds and cell size, so it comes last.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Recast's solo-mesh steps: voxels, walkable spans, regions, contours, polygons, detail.
bool BuildPolygons(const NavMeshGeometry& geometry, const rcConfig& config, rcContext& context,
                   PolyMesh& polygons, DetailMesh& detail, std::string& error) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        error = "could not allocate the voxel grid";
        return false;
    }
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    // Recast's marking only sets the triangles that are flat enough and leaves the others
    // untouched, so the array has to start as not walkable.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(),
                            vertexCount, geometry.triangles.data(), triangleCount, areas.data());
    // Blocking triangles lose their walkable mark but are still rasterized, so they stand as
    // obstacles in the grid.
    for (int i = 0; i < triangleCount; ++i) {
        if (!geometry.walkable[static_cast<size_t>(i)]) {
            areas[static_cast<size_t>(i)] = RC_NULL_AREA;
        }
    }
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount,
                              geometry.triangles.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        error = "could not rasterize the triangles";
        return false;
    }
    // The order matters: this filter can make spans walkable again, for low obstacles such as
    // kerbs, while the next two take away ledges and places without headroom and must have the
    // last word.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Compact compact(rcAllocCompactHeightfield());
    // The chain stops at the first failure, and its order is fixed: erosion pulls the walkable
    // area in by the agent's radius, the distance field measures what is left, and the regions are
    // grown from that field.
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                   *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "could not build the walkable regions";
        return false;
    }
    Contours contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours)) {
        error = "could not trace the region outlines";
        return false;
    }
    polygons.reset(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        error = "could not build the polygons";
        return false;
    }
    detail.reset(rcAllocPolyMeshDetail());
    // Heights are sampled from the compact heightfield, so it has to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        error = "could not build the height detail";
        return false;
    }
    // Recast does not treat an empty result as a failure, so it is caught here before packing.
    if (polygons->npolys == 0) {
        error = "no walkable surface";
        return false;
    }
    return true;
}

}  // namespace

// Defined here because the header only forward-declares dtNavMesh.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                        std::string& error) {
    if (geometry.Empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    const rcConfig config = MakeConfig(geometry, settings);
    // False turns off Recast's logging and timers; failures are reported through error instead.
    rcContext context(false);
    PolyMesh polygons;
    DetailMesh detail;
    if (!BuildPolygons(geometry, config, context, polygons, detail, error)) {
        return nullptr;
    }
    // Recast leaves polygon flags for the caller to fill in, and a polygon with flag 0 is passed
    // over by Detour's standard filter.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, so the settings go in directly and not the cell counts
    // from config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // Packing copies the polygons into one new block, so the Recast meshes can be freed on return.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "could not pack the mesh (too many vertices for one tile)";
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA makes the mesh own data once init succeeds. On failure ownership has not
    // passed, so the block is freed by hand.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "could not initialise the mesh";
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
