/*
 * Lays children out in one line, down when vertical_ is set and across otherwise; along and across
 * pick the axis so the same code serves both. get_minimum_size adds up lengths and takes the
 * greatest thickness. arrange starts from the minimum lengths, shares spare room among expanding
 * children by stretch ratio, then places the slots one after another.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/theme.h"

namespace engine {

namespace {
float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }
}  // namespace

void BoxContainer::set_separation(int pixels) {
    separation_ = pixels;
    update_minimum_size();
    queue_sort();
}

// The theme's value applies until one is set; an explicit 0 counts as set.
int BoxContainer::get_separation() const { return separation_.value_or(get_theme().separation); }

void BoxContainer::set_alignment(BoxAlignment a) {
    alignment_ = a;
    // Alignment moves the children but leaves the minimum size as it was, so a sort is enough.
    queue_sort();
}

Vec2 BoxContainer::get_minimum_size() const {
    float length = 0, thickness = 0;
    auto children = get_sorted_children();
    for (Control* c : children) {
        Vec2 m = c->get_combined_minimum_size();
        length += along(m, vertical_);
        thickness = std::max(thickness, across(m, vertical_));
    }
    // Three children of 20 with a separation of 4 need 68. The empty check matters because size()
    // - 1 is unsigned and would wrap.
    if (!children.empty()) length += float(get_separation()) * float(children.size() - 1);
    return vertical_ ? Vec2{thickness, length} : Vec2{length, thickness};
}

void BoxContainer::arrange() {
    auto children = get_sorted_children();
    if (children.empty()) return;
    const bool v = vertical_;
    const float sep = float(get_separation());
    const float total = along(get_size(), v), cross = across(get_size(), v);

    std::vector<float> lengths(children.size());
    std::vector<bool> stretching(children.size(), false);
    float used = sep * float(children.size() - 1);
    float ratio_sum = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        lengths[i] = along(children[i]->get_combined_minimum_size(), v);
        used += lengths[i];
        int flags = v ? children[i]->get_v_size_flags() : children[i]->get_h_size_flags();
        if (flags & SizeFlags::EXPAND) stretching[i] = true, ratio_sum += children[i]->get_stretch_ratio();
    }
    // When the minimums exceed the size, room is 0 and the slots run past the end.
    float room = std::max(0.f, total - used);

    // Shares by ratio of everything the stretching children may take; a child whose
    // share falls below its minimum keeps its minimum and leaves the sharing.
    if (ratio_sum > 0) {
        // Two children of ratio 1 with minimums 200 and 20 in 300 pixels, no separation: the pool
        // is 300 and each share 150. The first keeps its 200 and leaves, and the second gets the
        // remaining 100.
        float pool = room;
        for (size_t i = 0; i < children.size(); ++i)
            if (stretching[i]) pool += lengths[i];
        bool settled = false;
        while (!settled && ratio_sum > 0) {
            settled = true;
            for (size_t i = 0; i < children.size(); ++i) {
                if (!stretching[i]) continue;
                float share = pool * children[i]->get_stretch_ratio() / ratio_sum;
                if (share < lengths[i]) {
                    stretching[i] = false;
                    ratio_sum -= children[i]->get_stretch_ratio();
                    pool -= lengths[i];
                    settled = false;
                    // Starts over, because the smaller pool can push a child already checked below
                    // its minimum. Each restart removes one child, so the loop ends.
                    break;
                }
            }
        }
        // Rounding down keeps whole pixels: 100 shared by three gives 33 each, with one pixel
        // unused.
        for (size_t i = 0; i < children.size(); ++i)
            if (stretching[i]) lengths[i] = std::floor(pool * children[i]->get_stretch_ratio() / ratio_sum);
        // Stretching uses up the room, so Center and End then start at 0 as well.
        room = 0;
    }

    float at = 0;
    if (alignment_ == BoxAlignment::Center) at = std::floor(room / 2);
    if (alignment_ == BoxAlignment::End) at = room;
    for (size_t i = 0; i < children.size(); ++i) {
        Rect2 slot = v ? Rect2(0, at, cross, lengths[i]) : Rect2(at, 0, lengths[i], cross);
        fit_child_in_rect(children[i], slot);
        at += lengths[i] + sep;
    }
}

}  // namespace engine
