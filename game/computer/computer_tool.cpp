/*
 * Shows the computer's prop on the desk, toggles the screen on a click, and lets message clouds
 * rise over the prop. A picked item or a finished level leads to show_holo(), which clears the
 * older clouds first, so at most one live cloud stands at a time. A verdict also starts a timed
 * task that dismisses it, while other clouds stay until they are replaced or the rising screen
 * removes them. The clouds hang under a holder on a layer of their own.
 */
#include "game/computer/computer_tool.h"

#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/computer.h"
#include "game/computer/hologram.h"
#include "game/computer/verdict_lines.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/tool_level.h"

namespace xenopsy {

ComputerTool::ComputerTool(const ComputerPropLayout& layout, engine::Vec2 center, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    // `center` is the middle of the prop: at (500, 400) with a size of 320 by 230 the corner is at
    // (340, 285).
    set_rect({center - layout.size * 0.5f, layout.size});
    auto* image = make_child<engine::TextureRect>(
        "Image", resources && !layout.image.empty() ? resources->load_texture(layout.image) : nullptr);
    image->set_rect({{0, 0}, layout.size});
    image->set_expand(true);
    image->set_mouse_filter(engine::MouseFilter::Ignore);
    caption_ = make_child<engine::AutoSizeLabel>("Caption");
    caption_->set_text_key(keys::COMPUTER.value());
    caption_->set_rect(layout.caption);
    caption_->set_max_font_size(layout.caption_font_size);
    caption_->set_font_size(layout.caption_font_size);
    caption_->set_font_color(engine::Color::hex(CAPTION_COLOR));
    caption_->set_horizontal_alignment(engine::HAlign::Center);
    caption_->set_vertical_alignment(engine::VAlign::Center);
    caption_->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* layer = make_child<engine::CanvasLayer>("HoloLayer", HOLO_LAYER);
    holo_pos_ = layer->make_child<engine::Control>("HoloPos");
    holo_pos_->set_mouse_filter(engine::MouseFilter::Ignore);
}

// Null clears the link. The computer holds the prop in the same way, and each side tests its
// reference before use.
void ComputerTool::set_computer(Computer* computer) { computer_ = computer ? computer->ref<Computer>() : nullptr; }

void ComputerTool::enter_tree() {
    // The layer draws from the canvas's origin: the holder goes where the prop stands.
    holo_pos_->set_position(get_global_rect().position + layout_.holo_pos);
}

void ComputerTool::ready() {
    Global::of(*this).item_picked.connect(
        this, [this](const ItemParams*) { show_holo(Data::of(*this).tr(keys::HOLO_MESSAGE_1.value())); });
    Global::of(*this).level_finished.connect(this, [this] { _on_level_finished(); });
}

void ComputerTool::_on_level_finished() {
    // The grade of the body is stored before anyone hears that it left.
    const GameManager& manager = GameManager::of(*this);
    // A negative level means there is no body to grade. A level without an entry, or with an empty
    // one, shows no verdict either.
    if (manager.CURRENT_LEVEL < 0) return;
    const auto result = manager.DAY_PROGRESS.find(manager.CURRENT_LEVEL);
    if (result == manager.DAY_PROGRESS.end() || !result->second) return;
    show_verdict(verdict_text(*result->second, manager, manager.CURRENT_DAY, Data::of(*this).tr));
}

// --- the screen

void ComputerTool::gui_input(engine::InputEvent& event) {
    if (!event.is_action_pressed("left_click")) return;
    // Set before the computer is looked up, so the click is used up even when no computer is
    // linked.
    event.handled = true;
    Computer* computer = computer_.get();
    if (!computer) return;
    if (computer->shown)
        computer->hide_computer();
    else
        computer->show_computer();
}

bool ComputerTool::is_tool_armed() const {
    const ToolLevel* level = ToolLevel::of(this);
    return level && level->is_tool_armed();
}

void ComputerTool::mouse_enter() {
    // The hover state of the mouse is left alone while a tool is armed, but the caption changes
    // colour in either case.
    if (!is_tool_armed()) Global::of(*this).hover_mouse(true);
    caption_->set_font_color(engine::Color::hex(CAPTION_HOVER_COLOR));
}

void ComputerTool::mouse_exit() {
    if (!is_tool_armed()) Global::of(*this).hover_mouse(false);
    caption_->set_font_color(engine::Color::hex(CAPTION_COLOR));
}

// --- clouds

Hologram* ComputerTool::get_holo() const {
    // A cloud queued for deletion is still a child until the frame ends, so it has to be skipped,
    // or a dying cloud could be returned in place of the new one.
    for (const auto& child : holo_pos_->get_children())
        if (auto* cloud = dynamic_cast<Hologram*>(child.get()); cloud && !cloud->is_queued_for_deletion()) return cloud;
    return nullptr;
}

void ComputerTool::clear_holos() {
    // Gone from sight at once, freed at the end of the frame.
    for (const auto& child : holo_pos_->get_children())
        if (auto* cloud = dynamic_cast<Hologram*>(child.get())) {
            cloud->hide();
            cloud->queue_free();
        }
}

void ComputerTool::remove_first_holo() {
    if (Hologram* cloud = get_holo()) {
        cloud->hide();
        cloud->queue_free();
    }
}

// The reference may have lost its cloud during the wait, or the cloud may already be on its way
// out; both are passed over. The cloud's own hide_holo() is used here, not the immediate hide() of
// the clearing methods.
void ComputerTool::dismiss_holo(const engine::NodeRef<Hologram>& cloud) {
    if (Hologram* shown = cloud.get(); shown && !shown->is_queued_for_deletion()) shown->hide_holo();
}

// The returned pointer is owned by the holder and may be freed by a later clearing; keep a NodeRef
// to it, as show_verdict() does, if it must last beyond the call.
Hologram* ComputerTool::show_holo(const std::string& content) {
    clear_holos();
    auto* cloud = holo_pos_->add_child(std::make_unique<Hologram>(layout_.cloud, content, resources_));
    cloud->show_holo();
    return cloud;
}

void ComputerTool::show_verdict(const std::string& content) {
    Hologram* cloud = show_holo(content);
    start(dismiss_later(cloud->ref<Hologram>()));
}

// The reference names one particular cloud. If a new cloud has replaced the verdict during the
// wait, the new one is not cut short.
engine::Task<> ComputerTool::dismiss_later(engine::NodeRef<Hologram> cloud) {
    co_await engine::wait(VERDICT_SECONDS);
    dismiss_holo(cloud);
}

}  // namespace xenopsy
