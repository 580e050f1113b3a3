#pragma once
// The tree's collision world for areas: after each physics tick it recomputes which
// areas overlap and emits area_entered / area_exited; it answers which pickable
// areas lie under a canvas point, topmost first. A service of the tree, made by
// the first area that enters it.
//
// A tick costs what changed: an area is tested again only when it moved, came or
// changed shape, and only against the areas sharing a grid cell with its bounds;
// the pairs of still areas keep their last answer, and only the areas whose pairs,
// switches or partners' tree order changed make their overlap lists again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node_ref.h"
#include "engine/core/signal.h"
#include "engine/physics/area2d.h"

namespace engine {

class Area2D;
class Node;
class SceneTree;

class AreaSpace {
public:
    explicit AreaSpace(SceneTree& tree);

    // The tree's area space, attached on first use.
    static AreaSpace& of(SceneTree& tree);

    // --- queries
    // Visible, pickable areas holding the point, topmost first (layer, then z, then tree order).
    std::vector<Area2D*> areas_at_point(Vec2 point);

    // --- overlaps: runs after every physics tick; exits are emitted before entries
    void update_overlaps();

    // Exact shape tests run in the last update (what the broad phase lets through).
    int64_t last_exact_tests() const { return exact_tests_; }

private:
    struct Cells {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
        bool operator==(const Cells&) const = default;
    };
    // What the space remembers of an area between ticks.
    struct Tracked {
        NodeRef<Area2D> ref;
        std::vector<PlacedShape> shapes;
        Rect2 bounds;
        Cells cells;
        bool huge = false;               // too many cells: kept in huge_ and met by every query
        std::vector<uint64_t> touching;  // ids of the areas whose shapes meet this one's
        size_t index = 0;                // tree order this tick
        size_t last_index = 0;           // and the tick before
        uint32_t switches[4] = {};       // monitoring, monitorable, layer, mask as last seen
        bool left = false;               // left the tree since: its overlaps were dropped, so it starts over
        uint64_t dirty = 0;              // last tick its overlap lists had to be made again
        uint64_t tick = 0;               // last tick it was found in the tree
        uint64_t query = 0;              // last query that met it, so a query meets it once
    };

    void area_leaving(Area2D* area);
    // Moves `t` into the cells of `cells` (or the huge list), out of its old ones.
    void file(uint64_t id, Tracked& t, Cells cells, bool huge);
    void unfile(uint64_t id, Tracked& t);
    void forget_pairs(uint64_t id, Tracked& t);
    void find_pairs(uint64_t id, Tracked& t);
    std::vector<NodeRef<Area2D>> tree_ordered(const Tracked& t, bool watching);
    // This area and the areas it touches must make their overlap lists again this tick.
    void mark_with_partners(Tracked& t);

    SceneTree& tree_;
    std::unordered_map<uint64_t, Tracked> tracked_;
    std::unordered_map<uint64_t, std::vector<uint64_t>> grid_;  // cell key → area ids
    std::vector<uint64_t> huge_;
    std::vector<Tracked*> order_;  // this tick's areas in tree order
    std::vector<PlacedShape> scratch_;
    uint64_t tick_ = 0;
    uint64_t query_ = 0;
    int64_t exact_tests_ = 0;
    ScopedConnection physics_connection_;
    ScopedConnection removed_connection_;
};

}  // namespace engine
