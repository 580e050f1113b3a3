#include "engine/ui/flow_container.h"

#include <algorithm>

#include "engine/ui/theme.h"

namespace engine {

void HFlowContainer::set_separation(int h, int v) {
    separation_ = Vec2{float(h), float(v)};
    update_minimum_size();
    queue_sort();
}

Vec2 HFlowContainer::separation() const {
    float s = float(get_theme().separation);
    return separation_.value_or(Vec2{s, s});
}

float HFlowContainer::flow(bool apply) const {
    Vec2 sep = separation();
    float x = 0, y = 0, line = 0;
    bool first = true;
    for (Control* c : get_sorted_children()) {
        Vec2 m = c->get_combined_minimum_size();
        if (!first && x + m.x > get_size().x) {
            x = 0;
            y += line + sep.y;
            line = 0;
        }
        if (apply) fit_child_in_rect(c, Rect2(x, y, m.x, m.y));
        x += m.x + sep.x;
        line = std::max(line, m.y);
        first = false;
    }
    return first ? 0 : y + line;
}

Vec2 HFlowContainer::get_minimum_size() const {
    float widest = 0;
    for (Control* c : get_sorted_children()) widest = std::max(widest, c->get_combined_minimum_size().x);
    return {widest, flow(false)};
}

void HFlowContainer::arrange() {
    float height = flow(true);
    // Fewer or more lines at this width: whatever holds the flow must hear of it.
    if (height != flowed_height_) {
        flowed_height_ = height;
        update_minimum_size();
    }
}

}  // namespace engine
