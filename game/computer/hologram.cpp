/*
 * Shows a text bubble that grows from its tail and shrinks back before freeing itself. The
 * constructor builds it at the starting scale, ready fits the text to its box, and show_holo
 * starts the growth. hide_holo, which a click on the text also reaches, replaces a running tween
 * with the shrinking one, and `hiding_` makes that step final.
 */
#include "game/computer/hologram.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"

namespace xenopsy {

namespace {

constexpr const char* TEXT_COLOR = "e8ffff";

}  // namespace

Hologram::Hologram(const HoloCloudLayout& layout, std::string text, engine::Resources* resources)
    : engine::Control("Hologram"), content(std::move(text)), layout_(layout) {
    add_to_group(GROUP);
    // A tail at {40, 120} puts the bubble at {-40, -120} with its pivot at {40, 120}, which is the
    // parent's origin. Scaling happens around the pivot, so the tip stays in place while the
    // bubble grows and shrinks.
    set_rect({-layout.tail, layout.size});
    set_pivot_offset(layout.tail);
    set_scale(layout.start_scale);
    set_mouse_filter(engine::MouseFilter::Ignore);
    auto* cloud = make_child<engine::TextureRect>(
        "Cloud", resources && !layout.image.empty() ? resources->load_texture(layout.image) : nullptr);
    cloud->set_rect({{0, 0}, layout.size});
    cloud->set_expand(true);
    cloud->set_mouse_filter(engine::MouseFilter::Ignore);
    text_ = make_child<engine::RichTextLabel>("Content", "[center]" + content + "[/center]");
    text_->set_rect(layout.text);
    text_->set_fit_content(true);
    text_->set_font_size(layout.font_size);
    text_->set_default_color(engine::Color::hex(TEXT_COLOR));
    text_->gui_input_event.connect(this, [this](engine::InputEvent& event) { _on_text_input(event); });
    // The hover cursor, unless an armed tool shows its own.
    text_->mouse_entered.connect(this, [this] {
        if (ToolLevel* level = ToolLevel::of(this); level && !level->is_tool_armed())
            Global::of(*this).hover_mouse(true);
    });
    text_->mouse_exited.connect(this, [this] {
        if (ToolLevel* level = ToolLevel::of(this); level && !level->is_tool_armed())
            Global::of(*this).hover_mouse(false);
    });
}

void Hologram::ready() {
    // A verdict of many lines shrinks its letters until it fits the bubble's box.
    const engine::Rect2 box = layout_.text;
    // The height is measured again after each step of 2. From size 24 the loop can go to 22, 20
    // and 18, then stops even if the text is still too tall.
    for (int size = layout_.font_size; size > MIN_FONT_SIZE && text_->get_content_height() > box.size.y; size -= 2)
        text_->set_font_size(size - 2);
    // The text stands in the middle of the box, however many lines it takes.
    const float height = text_->get_content_height();
    // In a box 100 high, text 60 high moves down by 20; text taller than the box starts at its top
    // edge instead of above it.
    text_->set_position({box.position.x, box.position.y + std::max(0.0f, (box.size.y - height) / 2)});
}

void Hologram::show_holo() {
    SoundManager::of(*this).play_sound(SHOW_SOUND, false);
    scale_ = engine::create_tween(this);
    scale_->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    scale_->tween_property(this, "scale", engine::Vec2{1, 1}, GROW_SECONDS);
}

void Hologram::hide_holo() {
    if (hiding_) return;
    hiding_ = true;
    SoundManager::of(*this).play_sound(HIDE_SOUND, false);
    // A growth still running would write the same scale property, so it is stopped before the
    // shrinking starts.
    if (scale_) scale_->kill();
    scale_ = engine::create_tween(this);
    scale_->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    scale_->tween_property(this, "scale", engine::Vec2{0, 0}, GROW_SECONDS);
    scale_->tween_callback([this] { queue_free(); });
}

void Hologram::_on_text_input(engine::InputEvent& event) {
    if (!event.is_action_pressed("left_click")) return;
    // Only a left click is marked as handled; other events leave here untouched.
    event.handled = true;
    hide_holo();
}

}  // namespace xenopsy
