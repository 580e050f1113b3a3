#pragma once
// The tree's collision world for areas: after each physics tick it recomputes which
// areas overlap and emits area_entered / area_exited; it answers which pickable
// areas lie under a canvas point, topmost first. A service of the tree, made by
// the first area that enters it.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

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

private:
    void area_leaving(Area2D* area);

    SceneTree& tree_;
    ScopedConnection physics_connection_;
    ScopedConnection removed_connection_;
};

}  // namespace engine
