/*
 * Forces the drag of a record and puts the old refusal cursor back when it is over. The end
 * handler is connected to the drag service, not to the starting control, and holds its own copies
 * of what it needs, because the marker is handed away with the drag. If nothing took the record, a
 * second picture is made on the overlay, which fades and frees itself.
 */
#include "game/computer/case_files/record_drag.h"

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_overlay.h"

namespace xenopsy {

namespace {

// The marker of a drag that ended on nothing, fading out at the pointer.
void fade_marker(engine::DragDrop& drag, const std::shared_ptr<engine::Texture>& picture, engine::Vec2 size) {
    engine::SceneTree& tree = *drag.get_tree();
    auto* marker = engine::UiOverlay::of(tree).make_child<engine::TextureRect>("FadingMarker", picture);
    marker->set_expand(true);
    marker->set_stretch_mode(engine::StretchMode::Scale);
    marker->set_mouse_filter(engine::MouseFilter::Ignore);
    // Centred on the pointer: with the pointer at (400, 300), a 100 by 60 marker has its corner at
    // (350, 270).
    marker->set_rect({engine::InputRouter::of(tree).pointer() - size * 0.5f, size});
    auto tween = engine::create_tween(marker);
    tween->tween_property(marker, "modulate:a", 0.0f, RecordDrag::MARKER_FADE_SECONDS);
    tween->tween_callback([marker] { marker->queue_free(); });
}

}  // namespace

void start_record_drag(engine::Control& from, std::any data, std::unique_ptr<engine::Control> marker) {
    engine::DragDrop& drag = engine::DragDrop::of(*from.get_tree());
    const auto* picture = dynamic_cast<const engine::TextureRect*>(marker.get());
    // Must precede the cursor change and the move below, since the capture reads both the old
    // cursor and the marker. A marker that is not a TextureRect gives no texture, so nothing
    // fades.
    drag.drag_ended.connect(
        &drag,
        [&drag, cursor = drag.refuse_cursor, texture = picture ? picture->get_texture() : nullptr,
         size = marker ? marker->get_size() : engine::Vec2{}](bool taken) {
            drag.refuse_cursor = cursor;
            if (!taken && texture) fade_marker(drag, texture, size);
        },
        engine::ConnectFlags::OneShot);
    drag.refuse_cursor = RecordDrag::REFUSED_CURSOR;
    from.force_drag(std::move(data), std::move(marker));
}

}  // namespace xenopsy
