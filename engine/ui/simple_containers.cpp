// The containers that only wrap their children: centre and margins.
#include <algorithm>
#include <cmath>

#include "engine/ui/center_container.h"
#include "engine/ui/margin_container.h"

namespace engine {

namespace {
Vec2 largest_minimum(const std::vector<Control*>& children) {
    // Each axis is taken separately, so the result may match no child: 40 x 10 and 20 x 30 give 40
    // x 30.
    Vec2 m;
    for (Control* c : children) {
        Vec2 own = c->get_combined_minimum_size();
        m = {std::max(m.x, own.x), std::max(m.y, own.y)};
    }
    return m;
}
}  // namespace

Vec2 CenterContainer::get_minimum_size() const { return largest_minimum(get_sorted_children()); }

void CenterContainer::arrange() {
    for (Control* c : get_sorted_children()) {
        Vec2 m = c->get_combined_minimum_size();
        // Rounded down to whole pixels: a 50 wide child in 101 sits at 25, not 25.5. A child
        // larger than the container gets a negative position and overhangs both sides.
        c->set_position({std::floor((get_size().x - m.x) / 2), std::floor((get_size().y - m.y) / 2)});
        c->set_size(m);
    }
}

void MarginContainer::set_margins(Sides margins) {
    margins_ = margins;
    // The margins count both in the minimum size and in the rectangle arrange() hands out, so both
    // are asked for again.
    update_minimum_size();
    queue_sort();
}

Vec2 MarginContainer::get_minimum_size() const { return largest_minimum(get_sorted_children()) + margins_.size(); }

void MarginContainer::arrange() {
    // All children get this same rectangle: 100 x 60 with margins of 10 leaves 80 x 40 at (10,
    // 10).
    Rect2 inner(margins_.left, margins_.top, get_size().x - margins_.size().x, get_size().y - margins_.size().y);
    for (Control* c : get_sorted_children()) fit_child_in_rect(c, inner);
}

}  // namespace engine
