/*
 * Finds or creates the tree's overlay layer, whose drag and tooltip nodes are its children, and
 * remembers it through a service that holds only a reference.
 */
#include "engine/ui/ui_overlay.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/tooltips.h"

namespace engine {

namespace {
// The tree's overlay, as a service: the node itself belongs to the tree.
struct OverlayHandle {
    NodeRef<UiOverlay> overlay;
};
}  // namespace

UiOverlay::UiOverlay() : CanvasLayer("UiOverlay", LAYER) {
    drag_drop_ = make_child<DragDrop>();
    tooltips_ = make_child<Tooltips>();
}

UiOverlay& UiOverlay::of(SceneTree& tree) {
    OverlayHandle* handle = tree.find_service<OverlayHandle>();
    if (!handle) handle = tree.add_service(std::make_unique<OverlayHandle>());
    // An overlay already queued for deletion counts as gone, and a new one takes its place in the
    // same handle.
    if (UiOverlay* overlay = handle->overlay.get(); overlay && !overlay->is_queued_for_deletion()) return *overlay;
    UiOverlay* overlay = tree.root()->make_child<UiOverlay>();
    handle->overlay = NodeRef<UiOverlay>(overlay);
    return *overlay;
}

}  // namespace engine
