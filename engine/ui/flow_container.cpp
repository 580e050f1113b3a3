/*
 * Lays children out in wrapped lines. One walk over the sorted children, flow, serves both
 * measuring and placing, so the minimum height follows the same line breaks as the arranged lines.
 * That height depends on the width the container was given, so arrange compares it with the last
 * arranged height and asks for a new minimum size when they differ.
 */
#include "engine/ui/flow_container.h"

#include <algorithm>
#include <utility>
#include <vector>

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

void HFlowContainer::set_alignment(BoxAlignment a) {
    alignment_ = a;
    queue_sort();
}

float HFlowContainer::flow(bool apply) const {
    Vec2 sep = separation();
    float x = 0, y = 0, line = 0;
    std::vector<std::pair<Control*, Vec2>> current;
    // A full line moves across by what its alignment leaves of the width.
    const auto place_line = [&] {
        // x ends one separation past the last child, so that gap comes off. At width 100 and
        // separation 4, two children of 40 leave x at 88, used at 84 and room at 16: a centred
        // line shifts by 8.
        const float used = current.empty() ? 0 : x - sep.x;
        const float room = std::max(0.0f, get_size().x - used);
        const float shift = alignment_ == BoxAlignment::Center ? room / 2 : alignment_ == BoxAlignment::End ? room : 0;
        float at = shift;
        for (const auto& [child, size] : current) {
            fit_child_in_rect(child, Rect2(at, y, size.x, size.y));
            at += size.x + sep.x;
        }
        current.clear();
    };
    bool first = true;
    for (Control* c : get_sorted_children()) {
        Vec2 m = c->get_combined_minimum_size();
        // The first child never breaks, or one wider than the container would leave an empty line
        // above it.
        if (!first && x + m.x > get_size().x) {
            if (apply) place_line();
            x = 0;
            y += line + sep.y;
            line = 0;
        }
        if (apply) current.emplace_back(c, m);
        x += m.x + sep.x;
        line = std::max(line, m.y);
        first = false;
    }
    if (apply) place_line();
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
        // Remembered so that arranging again at the same height does not ask for another update.
        flowed_height_ = height;
        update_minimum_size();
    }
}

}  // namespace engine
