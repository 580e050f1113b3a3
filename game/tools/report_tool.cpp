/*
 * Builds the report form and keeps its two holders in step with the level manager's ANSWERS. When
 * a body starts, _on_level_started writes a new record and gives each holder a new blank, either
 * preset or open; selections announced by Global then turn a holder to its given look, and
 * _on_level_finished empties both record and holders. Apart from that, a click on the tool, the
 * close button and Escape all end in slide_panel, which flips the shared shown flag.
 */
#include "game/tools/report_tool.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/records/level_params.h"
#include "game/records/report_params.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"
#include "game/singletons/tool_level.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

engine::TextureRect* add_picture(engine::Node* parent, const char* name, engine::Rect2 rect,
                                 std::shared_ptr<engine::Texture> texture) {
    auto* picture = parent->make_child<engine::TextureRect>(name, std::move(texture));
    picture->set_rect(rect);
    picture->set_stretch_mode(engine::StretchMode::Scale);
    // The picture lies over the control it decorates, so it must let the mouse through or clicks
    // would stop at it.
    picture->set_mouse_filter(engine::MouseFilter::Ignore);
    return picture;
}

}  // namespace

ReportTool::ReportTool(const ReportLayout& layout, engine::Control* panel, engine::Resources* resources)
    : engine::Control("ReportTool"), layout_(layout), panel_(panel), resources_(resources) {
    set_rect(layout.tool);
    const auto load = [resources](std::string_view path) {
        // A null texture is a valid result here: the picture or button is still built and laid
        // out, only without an image.
        return resources && !path.empty() ? resources->load_texture(path) : nullptr;
    };
    add_picture(this, "Image", {{0, 0}, layout.tool.size}, load(layout.tool_image));
    // Both marks must be loaded before the make_holder calls below, because make_holder ends in
    // tint_holder, which already puts the missing mark on.
    given_mark_ = load(GIVEN_MARK);
    missing_mark_ = load(MISSING_MARK);

    panel_->set_rect(layout.panel);
    add_picture(panel_, "Image", {{0, 0}, layout.panel.size}, load(layout.panel_image));
    auto* heading = panel_->make_child<engine::Label>("Heading");
    heading->set_text_key(keys::REPORT.value());
    heading->set_rect(layout.heading);
    heading->set_font_size(44);
    heading->set_bold(true);
    heading->set_horizontal_alignment(engine::HAlign::Center);
    heading->set_mouse_filter(engine::MouseFilter::Ignore);
    close_ = panel_->make_child<engine::Button>("Close");
    close_->set_rect(layout.close);
    close_->set_flat(true);
    close_->set_expand_icon(true);
    if (auto icon = load(layout.close_image)) close_->set_icon(std::move(icon));
    close_->pressed.connect(this, [this] { _on_close_pressed(); });
    identity_ = make_holder("Identity", "Display1", keys::IDENTITY, layout.identity);
    cause_ = make_holder("Cause", "Display2", keys::CAUSE_OF_DEATH, layout.cause);
}

ReportTool::Holder ReportTool::make_holder(const char* name, const char* indicator_name, const TextKey& title,
                                           const ReportHolderLayout& layout) {
    Holder holder;
    holder.root = panel_->make_child<engine::Control>(name);
    // Each root covers the whole panel, so the rectangles in the holder's layout count from the
    // panel's corner. The two roots therefore overlap each other and the close button, and must
    // ignore the mouse to leave those clicks alone.
    holder.root->set_rect({{0, 0}, layout_.panel.size});
    holder.root->set_mouse_filter(engine::MouseFilter::Ignore);
    holder.title = holder.root->make_child<engine::Label>("Title");
    holder.title->set_text_key(title.value());
    holder.title->set_rect(layout.title);
    holder.title->set_font_size(36);
    holder.title->set_vertical_alignment(engine::VAlign::Center);
    holder.title->set_mouse_filter(engine::MouseFilter::Ignore);
    holder.indicator = add_picture(holder.root, indicator_name, layout.indicator,
                                   resources_ ? resources_->load_texture(layout_.indicator_image) : nullptr);
    // The mark stands just left of the indicator, in its colour.
    const engine::Rect2 at = layout.indicator;
    // The mark is as large as the indicator, with a gap of 8 between them: for an indicator 40
    // wide at x 300, the mark runs from 252 to 292. Its texture comes from tint_holder.
    holder.mark = add_picture(holder.root, "Mark", {at.position - engine::Vec2{at.size.x + 8, 0}, at.size}, nullptr);
    holder.blank_rect = layout.blank;
    tint_holder(holder, false);
    return holder;
}

void ReportTool::ready() {
    Global& global = Global::of(*this);
    // The signal alone marks the answer as given; the record it carries is not read here. The look
    // goes back to missing when fill_holder sets up an open blank for a later body.
    global.identity_selected.connect(this, [this](const CaseParams*) { tint_holder(identity_, true); });
    global.cause_selected.connect(this, [this](const Damaged*) { tint_holder(cause_, true); });
}

void ReportTool::gui_input(engine::InputEvent& event) {
    if (!event.is_action_pressed("left_click")) return;
    event.handled = true;
    slide_panel();
}

void ReportTool::_on_close_pressed() {
    // slide_panel is a toggle, so a press while the form is already on its way down would raise it
    // again without this check.
    if (shown) slide_panel();
}

// Escape lowers the raised form before an insides view closes or the settings rise; a
// raised computer takes Escape before it.
void ReportTool::input(engine::InputEvent& event) {
    if (!shown || !event.is_key_pressed(engine::Key::Escape)) return;
    slide_panel();
    event.handled = true;
}

void ReportTool::slide_panel() {
    // Flips before the slide begins, so a click or Escape during the 0.3 seconds already acts on
    // the new state.
    shown = !shown;
    // From the laid-out rest, not from where it is: a toggle mid-slide never drifts the form.
    const engine::Vec2 rest = layout_.panel.position;
    // Raising subtracts from y: with a rest at y 1000 and a slide of 800, the raised form stands
    // at 200.
    const engine::Vec2 target = shown ? rest - engine::Vec2{0, layout_.slide} : rest;
    auto tween = engine::create_tween(panel_);
    tween->set_trans(engine::Trans::Cubic).set_ease(engine::Ease::Out);
    tween->tween_property(panel_, "position", target, SLIDE_SECONDS);
}

void ReportTool::_on_level_started() {
    ToolLevel* level = ToolLevel::of(this);
    if (!level || !level->get_manager()) return;
    // A preset answer is the same record as the level's own; no selection replaces it.
    const LevelParams* params = level->get_level();
    auto& answers = level->get_manager()->ANSWERS;
    // Copies the level's report into the manager, so clearing the answers later leaves the level's
    // own report as it was. Without one, the record exists with no answers in it.
    answers = params && params->report ? *params->report : ReportParams{};
    const std::string identity = answers->identity ? answers->identity->name : std::string();
    const std::string cause = answers->cause ? answers->cause->str_name(Data::of(*this)) : std::string();
    // A null pointer, not an empty string, means that there is no preset, so a preset whose name
    // is empty would still count as given.
    fill_holder(identity_, answers->identity ? &identity : nullptr, BlankSpace::TYPES::RACE);
    fill_holder(cause_, answers->cause ? &cause : nullptr, BlankSpace::TYPES::CAUSE);
}

void ReportTool::fill_holder(Holder& holder, const std::string* preset, BlankSpace::TYPES type) {
    clear_holder(holder);
    // A preset blank gets the type NONE in place of the holder's own, which keeps it apart from
    // the blanks open to a selection.
    auto* blank = holder.root->make_child<BlankSpace>(preset ? BlankSpace::TYPES::NONE : type, holder.blank_rect.size,
                                                      resources_);
    blank->set_position(holder.blank_rect.position);
    holder.blank = blank;
    // Resets the look left over from the body before, since clear_holder does not touch the tint.
    tint_holder(holder, preset != nullptr);
    if (preset) blank->set_answer_text(*preset);
}

void ReportTool::_on_level_finished() {
    ToolLevel* level = ToolLevel::of(this);
    // The record itself stays and only its two answers are dropped; the holders are cleared even
    // when there is no level or record.
    if (level && level->get_manager() && level->get_manager()->ANSWERS) {
        level->get_manager()->ANSWERS->identity = nullptr;
        level->get_manager()->ANSWERS->cause = nullptr;
    }
    clear_holder(identity_);
    clear_holder(cause_);
}

void ReportTool::clear_holder(Holder& holder) {
    if (BlankSpace* blank = holder.blank.get()) {
        // Out of the group at once, so no selection finds it before it is freed.
        blank->remove_from_group(BlankSpace::GROUP);
        // The node lives on until the queued free takes effect, and fill_holder may put a new
        // blank in the same place before that, so the old one must not be seen.
        blank->hide();
        blank->queue_free();
    }
    holder.blank = nullptr;
}

void ReportTool::tint_holder(Holder& holder, bool given) {
    holder.indicator->set_self_modulate(engine::Color::hex(given ? GIVEN_TINT : MISSING_TINT));
    holder.mark->set_self_modulate(engine::Color::hex(given ? GIVEN_TINT : MISSING_TINT));
    holder.title->set_font_color(engine::Color::hex(given ? GIVEN_TITLE : MISSING_TITLE));
    holder.mark->set_texture(given ? given_mark_ : missing_mark_);
}

}  // namespace xenopsy
