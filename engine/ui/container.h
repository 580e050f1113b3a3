#pragma once
// A control that places its child controls itself. It lays them out again, once
// at the end of the frame, whenever its size changes or a child comes, goes, shows,
// hides or changes its minimum size or flags. Children that are not controls, and
// hidden ones, are left alone.

#include <vector>

#include "engine/ui/control.h"

namespace engine {

// Where the children of a box sit along it when none expands.
enum class BoxAlignment { Begin, Center, End };

class Container : public Control {
public:
    explicit Container(std::string name = "Container");

    // --- layout
    // Lays out at the end of this frame (at once when outside a tree, on entering).
    void queue_sort();
    // Lays out now.
    void sort_children();
    // Places `child` in `rect` by its size flags: filling it, or at its minimum size
    // at the start, centre or end.
    static void fit_child_in_rect(Control* child, Rect2 rect);
    // The child controls the layout places, in order.
    std::vector<Control*> get_sorted_children() const;

    // After each layout.
    Signal<> sort_children_done;

protected:
    virtual void arrange() = 0;
    void child_layout_changed() override;
    void size_changed() override { queue_sort(); }

private:
    bool queued_ = false;
};

}  // namespace engine
