#pragma once
// Shows the tooltip text of the control under the pointer (or of the nearest
// control above it that has one) once the pointer has rested for a moment, in a
// small panel that stays on the screen; it goes when the pointer leaves the control.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/node_ref.h"
#include "engine/ui/panel.h"

namespace engine {

class Tooltips : public Node {
public:
    static constexpr double REST_SECONDS = 0.5;

    Tooltips() : Node("Tooltips") {}

    // The shown tooltip's panel, null while none shows.
    Control* get_shown() const;
    void process(double delta) override;

private:
    void show_for(Control* owner, Vec2 pointer);
    void hide();

    Vec2 last_pointer_;
    double rested_ = 0;
    NodeRef<Control> owner_;
    NodeRef<Panel> panel_;
};

}  // namespace engine
