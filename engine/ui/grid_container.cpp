/*
 * Sizes a grid from its children's minimum sizes. measure finds the width of each column and the
 * height of each row and notes which expand; get_minimum_size adds these up, while arrange first
 * lets the noted ones grow into the spare room and then places the cells. Both measure afresh, so
 * no sizes are kept between calls.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/ui/theme.h"

namespace engine {

namespace {
// Spreads `room` over the flagged entries.
void grow(std::vector<float>& sizes, const std::vector<bool>& flagged, float room) {
    long count = std::count(flagged.begin(), flagged.end(), true);
    // With negative room the entries keep their minimum sizes and run past the container's edge.
    if (count == 0 || room <= 0) return;
    // Shares are whole pixels: 10 over 3 entries gives each 3, and the last pixel stays empty at
    // the far end.
    float each = std::floor(room / float(count));
    for (size_t i = 0; i < sizes.size(); ++i)
        if (flagged[i]) sizes[i] += each;
}

float total(const std::vector<float>& sizes, float sep) {
    // Without this, size() - 1 would wrap around to a huge unsigned number.
    if (sizes.empty()) return 0;
    return std::accumulate(sizes.begin(), sizes.end(), 0.f) + sep * float(sizes.size() - 1);
}
}  // namespace

GridContainer::GridContainer(std::string name, int columns)
    : Container(std::move(name)), columns_(std::max(1, columns)) {}

void GridContainer::set_columns(int columns) {
    // At least 1, because measure divides by the column count.
    columns_ = std::max(1, columns);
    update_minimum_size();
    queue_sort();
}

void GridContainer::set_separation(int h, int v) {
    separation_ = Vec2{float(h), float(v)};
    update_minimum_size();
    queue_sort();
}

Vec2 GridContainer::separation() const {
    float s = float(get_theme().separation);
    return separation_.value_or(Vec2{s, s});
}

GridContainer::Lines GridContainer::measure() const {
    auto children = get_sorted_children();
    // Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3.
    size_t cols = size_t(columns_), rows = (children.size() + cols - 1) / cols;
    // With fewer children than columns only the filled columns get an entry, so empty ones add no
    // separation.
    Lines l{std::vector<float>(std::min(cols, children.size()), 0), std::vector<float>(rows, 0),
            std::vector<bool>(std::min(cols, children.size()), false), std::vector<bool>(rows, false)};
    for (size_t i = 0; i < children.size(); ++i) {
        size_t c = i % cols, r = i / cols;
        Vec2 m = children[i]->get_combined_minimum_size();
        l.widths[c] = std::max(l.widths[c], m.x);
        l.heights[r] = std::max(l.heights[r], m.y);
        if (children[i]->get_h_size_flags() & SizeFlags::EXPAND) l.wide[c] = true;
        if (children[i]->get_v_size_flags() & SizeFlags::EXPAND) l.tall[r] = true;
    }
    return l;
}

Vec2 GridContainer::get_minimum_size() const {
    Lines l = measure();
    Vec2 sep = separation();
    return {total(l.widths, sep.x), total(l.heights, sep.y)};
}

void GridContainer::arrange() {
    auto children = get_sorted_children();
    Lines l = measure();
    Vec2 sep = separation();
    grow(l.widths, l.wide, get_size().x - total(l.widths, sep.x));
    grow(l.heights, l.tall, get_size().y - total(l.heights, sep.y));
    float y = 0;
    for (size_t r = 0; r < l.heights.size(); ++r) {
        float x = 0;
        for (size_t c = 0; c < l.widths.size(); ++c) {
            size_t i = r * size_t(columns_) + c;
            // The last row may be short.
            if (i >= children.size()) break;
            fit_child_in_rect(children[i], Rect2(x, y, l.widths[c], l.heights[r]));
            x += l.widths[c] + sep.x;
        }
        y += l.heights[r] + sep.y;
    }
}

}  // namespace engine
