/*
 * Keeps, for each area in the tree, its placed shapes, grid cells and touching partners, and turns
 * changes in them into enter and exit signals. Each tick finds the areas that moved, drops their
 * old pairs, files them in the grid, pairs them again, then rebuilds the lists of the areas marked
 * dirty. Touching is symmetric and purely geometric; monitoring and layers are applied only when
 * the lists are built. An area leaving the tree is handled at once, between ticks, by
 * area_leaving.
 */
#include "engine/physics/area_space.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"

namespace engine {

namespace {
// Grid cells of this many canvas pixels; an area over more cells than the cap is met by every query instead.
constexpr float CELL = 256;
// A box of 32 by 32 cells, about 8192 pixels square, is just within the cap; 33 by 32 is over it.
constexpr int64_t MAX_CELLS = 1024;

// The first box is taken as it is, because merging it into the default rectangle would stretch the
// bounds towards the origin.
Rect2 bounds_of(const std::vector<PlacedShape>& shapes) {
    Rect2 bounds;
    for (size_t i = 0; i < shapes.size(); ++i) {
        Rect2 b = geometry::transformed_bounds(shapes[i].shape->bounds(), shapes[i].transform);
        bounds = i == 0 ? b : bounds.merge(b);
    }
    return bounds;
}

bool shapes_meet(const std::vector<PlacedShape>& a, const std::vector<PlacedShape>& b) {
    for (auto& sa : a)
        for (auto& sb : b)
            if (shapes_overlap(*sa.shape, sa.transform, *sb.shape, sb.transform)) return true;
    return false;
}

// One-way: a watcher with mask 2 sees an area on layer bits 2, yet that area sees nothing back if
// its own mask misses the watcher's layer.
bool sees(const Area2D* watcher, const Area2D* other) {
    return watcher->is_monitoring() && other->is_monitorable() &&
           (watcher->get_collision_mask() & other->get_collision_layer()) != 0;
}

bool contains(const std::vector<NodeRef<Area2D>>& list, const Area2D* a) {
    return std::any_of(list.begin(), list.end(), [&](auto& r) { return r == a; });
}

// Going through uint32_t keeps a negative y from spreading its sign bits over x's half of the key.
// Cell (-1, 2) gives 0xFFFFFFFF00000002.
uint64_t cell_key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

void erase_one(std::vector<uint64_t>& list, uint64_t id) {
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) {
        *it = list.back();
        // Filling the gap from the back is quick but loses the list's order; tree_ordered sorts
        // the partners when order matters.
        list.pop_back();
    }
}
}  // namespace

AreaSpace::AreaSpace(SceneTree& tree) : tree_(tree) {
    physics_connection_ = tree.physics_frame.connect([this](double) { update_overlaps(); });
    removed_connection_ = tree.node_removed.connect([this](Node* node) {
        if (auto* area = node_cast<Area2D>(node); area && !tree_.is_closing()) area_leaving(area);
    });
}

AreaSpace& AreaSpace::of(SceneTree& tree) {
    if (AreaSpace* space = tree.find_service<AreaSpace>()) return *space;
    return *tree.add_service(std::make_unique<AreaSpace>(tree));
}

std::vector<Area2D*> AreaSpace::areas_at_point(Vec2 point) {
    std::vector<Area2D*> hits;
    auto nodes = tree_.get_nodes_in_group(Area2D::GROUP);
    // Walks backwards so that areas later in the tree come first among equals.
    for (size_t i = nodes.size(); i-- > 0;) {
        auto* area = node_cast<Area2D>(nodes[i]);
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
    ++tick_;
    exact_tests_ = 0;
    order_.clear();
    std::vector<uint64_t> moved;
    for (Node* n : tree_.get_nodes_in_group(Area2D::GROUP)) {
        auto* area = node_cast<Area2D>(n);
        if (!area) continue;
        auto [it, fresh] = tracked_.try_emplace(area->get_id());
        Tracked& t = it->second;
        if (fresh) t.ref = area->ref<Area2D>();
        t.tick = tick_;
        // A new area gets its own index as the last one, so it doesn't count as reordered.
        t.last_index = fresh ? order_.size() : t.index;
        t.index = order_.size();
        // The pointer stays good while more areas are added, since an unordered_map doesn't move
        // its elements on a rehash. Only entries absent from this tick are erased below, so none
        // in order_ dangles.
        order_.push_back(&t);
        const uint32_t switches[4] = {area->is_monitoring(), area->is_monitorable(), area->get_collision_layer(),
                                      area->get_collision_mask()};
        // Switches decide who sees whom on both sides of a pair, so a change remakes the partners'
        // lists too. The pairs themselves stay, as the shapes haven't moved.
        if (!std::equal(switches, switches + 4, t.switches)) {
            std::copy(switches, switches + 4, t.switches);
            mark_with_partners(t);
        }
        area->place_shapes(scratch_);
        // Address, transform and revision all being equal means the old pairs still hold. An area
        // that left and came back is processed even when nothing else differs, because its overlap
        // lists were emptied on leaving.
        if (!fresh && !t.left && scratch_ == t.shapes) continue;
        t.left = false;
        // Swapping lets both vectors keep their storage for the next use.
        std::swap(t.shapes, scratch_);
        t.bounds = bounds_of(t.shapes);
        moved.push_back(it->first);
    }
    // Lists are in tree order: an area that changed place there reorders its partners' lists.
    for (Tracked* t : order_)
        if (t->index != t->last_index)
            for (uint64_t other : t->touching)
                if (auto it = tracked_.find(other); it != tracked_.end()) it->second.dirty = tick_;

    // Areas gone from the tree take their pairs with them.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.tick == tick_) {
            ++it;
            continue;
        }
        // Marking must come before forget_pairs, which clears the list of partners to mark.
        mark_with_partners(it->second);
        forget_pairs(it->first, it->second);
        unfile(it->first, it->second);
        it = tracked_.erase(it);
    }
    // Every moved area is filed at its new place before any looks for partners, so two
    // moving areas meet whichever asks first.
    for (uint64_t id : moved) {
        Tracked& t = tracked_[id];
        // Marks the old partners, which may be about to lose this area; the new ones are marked
        // after the pairs are found.
        mark_with_partners(t);
        forget_pairs(id, t);
        Cells cells;
        bool huge = false;
        if (!t.shapes.empty()) {
            const Rect2& b = t.bounds;
            // Floor, not truncation, so cells left of zero are distinct: bounds from x -10 to 300
            // cover columns -1, 0 and 1.
            float x0 = std::floor(b.position.x / CELL), y0 = std::floor(b.position.y / CELL);
            float x1 = std::floor(b.end().x / CELL), y1 = std::floor(b.end().y / CELL);
            bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
            // The finite and size checks come before the integer casts, which would be undefined
            // for infinite or enormous values.
            huge = !finite || std::abs(x0) > 1e6f || std::abs(y0) > 1e6f || std::abs(x1) > 1e6f ||
                   std::abs(y1) > 1e6f || (int64_t(x1 - x0) + 1) * (int64_t(y1 - y0) + 1) > MAX_CELLS;
            if (!huge) cells = {int(x0), int(y0), int(x1), int(y1)};
        }
        file(id, t, cells, huge);
    }
    for (uint64_t id : moved) find_pairs(id, tracked_[id]);
    for (uint64_t id : moved) mark_with_partners(tracked_[id]);

    // Store everything first, so handlers read a settled world, then emit. Areas whose
    // pairs, switches and partners' order held keep their lists and emit nothing.
    std::vector<Tracked*> dirty;
    // Following order_ makes the signals below go out in tree order of the receiving areas.
    for (Tracked* t : order_)
        if (t->dirty == tick_) dirty.push_back(t);
    const size_t n = dirty.size();
    std::vector<NodeRef<Area2D>> refs(n);
    std::vector<std::vector<NodeRef<Area2D>>> before(n), now(n);
    for (size_t i = 0; i < n; ++i) {
        Area2D* area = dirty[i]->ref.get();
        refs[i] = dirty[i]->ref;
        now[i] = tree_ordered(*dirty[i], true);
        // Areas that left since the last tick are already gone from this list, so their exit isn't
        // emitted a second time.
        before[i] = std::move(area->overlapping_);
        area->overlapping_ = now[i];
        area->seen_by_ = tree_ordered(*dirty[i], false);
    }
    for (size_t i = 0; i < n; ++i) {
        for (auto& old : before[i]) {
            // Both refs are resolved again for each signal, since an earlier handler may have
            // freed either area.
            Area2D* self = refs[i].get();
            Area2D* other = old.get();
            if (self && other && !contains(now[i], other)) self->area_exited.emit(other);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        for (auto& fresh : now[i]) {
            Area2D* self = refs[i].get();
            Area2D* other = fresh.get();
            if (self && other && !contains(before[i], other)) self->area_entered.emit(other);
        }
    }
}

void AreaSpace::file(uint64_t id, Tracked& t, Cells cells, bool huge) {
    // A small move within the same cells needs no refiling, though the caller still looks for its
    // pairs again.
    if (cells == t.cells && huge == t.huge) return;
    unfile(id, t);
    t.cells = cells;
    t.huge = huge;
    if (huge) huge_.push_back(id);
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int y = cells.y0; y <= cells.y1; ++y) grid_[cell_key(x, y)].push_back(id);
}

void AreaSpace::unfile(uint64_t id, Tracked& t) {
    if (t.huge) erase_one(huge_, id);
    for (int x = t.cells.x0; x <= t.cells.x1; ++x)
        for (int y = t.cells.y0; y <= t.cells.y1; ++y) {
            auto it = grid_.find(cell_key(x, y));
            if (it == grid_.end()) continue;
            erase_one(it->second, id);
            // Dropping empty cells keeps the grid from growing as areas travel.
            if (it->second.empty()) grid_.erase(it);
        }
    // The default range is empty, so unfiling again does nothing.
    t.cells = {};
    t.huge = false;
}

void AreaSpace::forget_pairs(uint64_t id, Tracked& t) {
    for (uint64_t other : t.touching)
        if (auto it = tracked_.find(other); it != tracked_.end()) erase_one(it->second.touching, id);
    t.touching.clear();
}

void AreaSpace::find_pairs(uint64_t id, Tracked& t) {
    if (t.shapes.empty()) return;
    // A new query number makes all earlier stamps stale without clearing them.
    ++query_;
    auto meet = [&](uint64_t other) {
        if (other == id) return;
        auto it = tracked_.find(other);
        if (it == tracked_.end()) return;
        Tracked& u = it->second;
        if (u.query == query_ || u.shapes.empty()) return;
        // Stamped before the bounds test, so an area sharing four cells with this one is still
        // looked at once.
        u.query = query_;
        if (!t.bounds.intersects(u.bounds)) return;
        // When both areas moved, the first one's search has already recorded the pair on both
        // sides.
        if (std::find(t.touching.begin(), t.touching.end(), other) != t.touching.end()) return;
        ++exact_tests_;
        if (!shapes_meet(t.shapes, u.shapes)) return;
        t.touching.push_back(other);
        u.touching.push_back(id);
    };
    // A huge area is in no cell, so it goes through all of this tick's areas. Others find it
    // through huge_ instead.
    if (t.huge) {
        for (Tracked* u : order_)
            if (Area2D* a = u->ref.get()) meet(a->get_id());
        return;
    }
    for (uint64_t other : huge_) meet(other);
    for (int x = t.cells.x0; x <= t.cells.x1; ++x)
        for (int y = t.cells.y0; y <= t.cells.y1; ++y)
            if (auto it = grid_.find(cell_key(x, y)); it != grid_.end())
                for (uint64_t other : it->second) meet(other);
}

void AreaSpace::mark_with_partners(Tracked& t) {
    t.dirty = tick_;
    for (uint64_t other : t.touching)
        if (auto it = tracked_.find(other); it != tracked_.end()) it->second.dirty = tick_;
}

// With watching true the result is the areas this one sees, for overlapping_; with false, the
// areas that see it, for seen_by_.
std::vector<NodeRef<Area2D>> AreaSpace::tree_ordered(const Tracked& t, bool watching) {
    std::vector<const Tracked*> partners;
    Area2D* self = t.ref.get();
    for (uint64_t other : t.touching) {
        auto it = tracked_.find(other);
        Area2D* area = it == tracked_.end() ? nullptr : it->second.ref.get();
        if (self && area && (watching ? sees(self, area) : sees(area, self))) partners.push_back(&it->second);
    }
    std::sort(partners.begin(), partners.end(), [](const Tracked* a, const Tracked* b) { return a->index < b->index; });
    std::vector<NodeRef<Area2D>> out;
    out.reserve(partners.size());
    for (const Tracked* p : partners) out.push_back(p->ref);
    return out;
}

void AreaSpace::area_leaving(Area2D* area) {
    // If the area returns before the next tick with the same shapes, this flag makes the update
    // pair it afresh and emit its entries again.
    if (auto it = tracked_.find(area->get_id()); it != tracked_.end()) it->second.left = true;
    // Forget it everywhere first, then tell the survivors.
    auto watchers = std::move(area->seen_by_);
    for (auto& seen : area->overlapping_)
        if (Area2D* other = seen.get()) std::erase_if(other->seen_by_, [&](auto& r) { return r == area; });
    area->overlapping_.clear();
    area->seen_by_.clear();
    for (auto& w : watchers)
        if (Area2D* watcher = w.get()) std::erase_if(watcher->overlapping_, [&](auto& r) { return r == area; });
    // A separate pass, so no handler runs while some watcher still lists the area. Each ref is
    // resolved again because a handler may have freed a later watcher.
    for (auto& w : watchers)
        if (Area2D* watcher = w.get(); watcher && watcher != area) watcher->area_exited.emit(area);
}

}  // namespace engine
