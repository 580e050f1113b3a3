#pragma once
// The interface layer above everything else: popups, tooltips and the picture of
// a running drag live here. One per tree, made on first use under the root.

#include "engine/scene2d/canvas_layer.h"

namespace engine {

class DragDrop;
class SceneTree;
class Tooltips;

class UiOverlay : public CanvasLayer {
public:
    static constexpr int LAYER = 1000;

    UiOverlay();
    static UiOverlay& of(SceneTree& tree);

    DragDrop& get_drag_drop() const { return *drag_drop_; }
    Tooltips& get_tooltips() const { return *tooltips_; }

private:
    DragDrop* drag_drop_;
    Tooltips* tooltips_;
};

}  // namespace engine
