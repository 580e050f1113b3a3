/*
 * Gathers layout requests into one deferred pass per container. Child changes and size changes
 * call queue_sort, which later runs the subclass's arrange and then emits sort_children_done.
 * Subclasses usually place children through fit_child_in_rect.
 */
#include "engine/ui/container.h"

#include <cmath>

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
    tree_entered.connect([this] {
        // A flag left set from an earlier stay in a tree would make queue_sort return without
        // queuing anything.
        queued_ = false;
        queue_sort();
    });
}

void Container::child_layout_changed() {
    update_minimum_size();
    queue_sort();
}

void Container::queue_sort() {
    // Requests made outside a tree can be dropped because entering one queues a sort.
    if (queued_ || !is_inside_tree()) return;
    queued_ = true;
    call_deferred([this] {
        // Cleared before sorting, so a change made by the layout itself can queue another pass.
        queued_ = false;
        sort_children();
    });
}

void Container::sort_children() {
    arrange();
    sort_children_done.emit();
}

std::vector<Control*> Container::get_sorted_children() const {
    std::vector<Control*> out;
    for (auto& child : get_children())
        if (auto* c = node_cast<Control>(child.get()); c && c->is_visible() && !c->is_queued_for_deletion())
            out.push_back(c);
    return out;
}

void Container::fit_child_in_rect(Control* child, Rect2 rect) {
    Vec2 min = child->get_combined_minimum_size();
    Vec2 pos = rect.position, size = rect.size;
    // FILL wins over the shrink flags, and with none set the child stays at the start. For 100 of
    // space and a minimum of 40, SHRINK_CENTER moves it by 30 and SHRINK_END by 60.
    auto shrink = [](int flags, float& p, float& s, float m) {
        if (flags & SizeFlags::FILL) return;
        float room = s - m;
        if (flags & SizeFlags::SHRINK_CENTER)
            p += std::floor(room / 2);
        else if (flags & SizeFlags::SHRINK_END)
            p += room;
        s = m;
    };
    shrink(child->get_h_size_flags(), pos.x, size.x, min.x);
    shrink(child->get_v_size_flags(), pos.y, size.y, min.y);
    child->set_position(pos);
    child->set_size(size);
}

}  // namespace engine
