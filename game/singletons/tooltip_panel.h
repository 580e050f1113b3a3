#pragma once
// The floating help tip that `Global.show_tooltip` puts over the current screen: a
// small panel with one text, beside the pointer and kept on the canvas. It belongs
// to the group "tooltips", through which `hide_tooltip` finds it.

#include <string>

#include "engine/scene2d/canvas_layer.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace xenopsy {

class TooltipPanel : public engine::CanvasLayer {
public:
    static constexpr const char* GROUP = "tooltips";
    // Above every screen, below the engine's own popups.
    static constexpr int LAYER = 900;

    explicit TooltipPanel(const std::string& text);

    engine::Panel& get_panel() const { return *panel_; }
    engine::Label& get_label() const { return *label_; }

    // Sizes the panel to its text and places it by the pointer.
    void ready() override;

private:
    engine::Panel* panel_;
    engine::Label* label_;
};

}  // namespace xenopsy
