#include "engine/physics/area_space.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"

namespace engine {

namespace {
struct PlacedArea {
    NodeRef<Area2D> ref;
    Area2D* area;
    std::vector<PlacedShape> shapes;
    Rect2 bounds;
};

PlacedArea place(Area2D* area) {
    PlacedArea p{area->ref<Area2D>(), area, area->get_placed_shapes(), {}};
    for (size_t i = 0; i < p.shapes.size(); ++i) {
        Rect2 b = geometry::transformed_bounds(p.shapes[i].shape->bounds(), p.shapes[i].transform);
        p.bounds = i == 0 ? b : p.bounds.merge(b);
    }
    return p;
}

bool areas_overlap(const PlacedArea& a, const PlacedArea& b) {
    if (a.shapes.empty() || b.shapes.empty() || !a.bounds.intersects(b.bounds)) return false;
    for (auto& sa : a.shapes)
        for (auto& sb : b.shapes)
            if (shapes_overlap(*sa.shape, sa.transform, *sb.shape, sb.transform)) return true;
    return false;
}

bool sees(const Area2D* watcher, const Area2D* other) {
    return watcher->is_monitoring() && other->is_monitorable() &&
           (watcher->get_collision_mask() & other->get_collision_layer()) != 0;
}

bool contains(const std::vector<NodeRef<Area2D>>& list, const Area2D* a) {
    return std::any_of(list.begin(), list.end(), [&](auto& r) { return r == a; });
}
}  // namespace

AreaSpace::AreaSpace(SceneTree& tree) : tree_(tree) {
    physics_connection_ = tree.physics_frame.connect([this](double) { update_overlaps(); });
    removed_connection_ = tree.node_removed.connect([this](Node* node) {
        if (auto* area = dynamic_cast<Area2D*>(node); area && !tree_.is_closing()) area_leaving(area);
    });
}

AreaSpace& AreaSpace::of(SceneTree& tree) {
    if (AreaSpace* space = tree.find_service<AreaSpace>()) return *space;
    return *tree.add_service(std::make_unique<AreaSpace>(tree));
}

std::vector<Area2D*> AreaSpace::areas_at_point(Vec2 point) {
    std::vector<Area2D*> hits;
    auto nodes = tree_.get_nodes_in_group(Area2D::GROUP);
    for (size_t i = nodes.size(); i-- > 0;) {
        auto* area = dynamic_cast<Area2D*>(nodes[i]);
        if (area && area->is_input_pickable() && !area->is_queued_for_deletion() && area->is_visible_in_tree() &&
            area->has_point(point))
            hits.push_back(area);
    }
    // Reverse tree order already; the stable sort keeps it within a layer and z.
    std::stable_sort(hits.begin(), hits.end(), [](Area2D* a, Area2D* b) {
        int la = a->get_layer_number(), lb = b->get_layer_number();
        return la != lb ? la > lb : a->get_effective_z() > b->get_effective_z();
    });
    return hits;
}

void AreaSpace::update_overlaps() {
    std::vector<PlacedArea> placed;
    for (Node* n : tree_.get_nodes_in_group(Area2D::GROUP))
        if (auto* area = dynamic_cast<Area2D*>(n)) placed.push_back(place(area));

    // Each pair is tested once; who sees whom is decided by the switches and bits.
    size_t n = placed.size();
    std::vector<std::vector<NodeRef<Area2D>>> now(n);
    std::vector<std::vector<NodeRef<Area2D>>> seen_by(n);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            bool i_sees = sees(placed[i].area, placed[j].area), j_sees = sees(placed[j].area, placed[i].area);
            if ((!i_sees && !j_sees) || !areas_overlap(placed[i], placed[j])) continue;
            if (i_sees) {
                now[i].push_back(placed[j].ref);
                seen_by[j].push_back(placed[i].ref);
            }
            if (j_sees) {
                now[j].push_back(placed[i].ref);
                seen_by[i].push_back(placed[j].ref);
            }
        }
    }

    // Store everything first, so handlers read a settled world, then emit.
    std::vector<std::vector<NodeRef<Area2D>>> before(n);
    for (size_t i = 0; i < n; ++i) {
        before[i] = std::move(placed[i].area->overlapping_);
        placed[i].area->overlapping_ = now[i];
        placed[i].area->seen_by_ = std::move(seen_by[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        for (auto& old : before[i]) {
            Area2D* self = placed[i].ref.get();
            Area2D* other = old.get();
            if (self && other && !contains(now[i], other)) self->area_exited.emit(other);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        for (auto& fresh : now[i]) {
            Area2D* self = placed[i].ref.get();
            Area2D* other = fresh.get();
            if (self && other && !contains(before[i], other)) self->area_entered.emit(other);
        }
    }
}

void AreaSpace::area_leaving(Area2D* area) {
    // Forget it everywhere first, then tell the survivors.
    auto watchers = std::move(area->seen_by_);
    for (auto& seen : area->overlapping_)
        if (Area2D* other = seen.get()) std::erase_if(other->seen_by_, [&](auto& r) { return r == area; });
    area->overlapping_.clear();
    area->seen_by_.clear();
    for (auto& w : watchers)
        if (Area2D* watcher = w.get()) std::erase_if(watcher->overlapping_, [&](auto& r) { return r == area; });
    for (auto& w : watchers)
        if (Area2D* watcher = w.get(); watcher && watcher != area) watcher->area_exited.emit(area);
}

}  // namespace engine
