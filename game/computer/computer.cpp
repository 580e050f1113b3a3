/*
 * Builds the sliding computer screen in its constructor, fills it for the day on entering the
 * tree, and then reacts to keys, clicks and signals of the Global bus. Two fields carry its state:
 * `shown` guards the slide in both directions, and `current_tab` is set first and then applied to
 * buttons, panels and the diagnostic by _update_top_tabs(). Marks are button icons: a list of
 * targets is worked out for the day, applied after a short wait, and taken off again through the
 * blink_killed signal. Findings and times are passed on to the diagnostic panel.
 */
#include "game/computer/computer.h"

#include <cctype>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/case_files/case_files.h"
#include "game/computer/case_files/record_drag.h"
#include "game/computer/computer_tool.h"
#include "game/computer/database/datapad.h"
#include "game/computer/diagnostic/diagnostic.h"
#include "game/computer/messages/messages.h"
#include "game/computer/settings/settings_tab.h"
#include "game/records/layout_fields.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/scanning_tool.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"
#include "game/tools/display.h"

namespace xenopsy {

namespace {

// Over the report form of the same layer.
constexpr int SCREEN_Z = 5;

// The name matters: add_tab() finds the "Content" area made here by it. The area itself ignores
// the mouse.
engine::Control* add_area(engine::Node* parent, const std::string& name, engine::Rect2 rect) {
    auto* area = parent->make_child<engine::Control>(name);
    area->set_rect(rect);
    area->set_mouse_filter(engine::MouseFilter::Ignore);
    return area;
}

engine::Label* add_label(engine::Node* parent, const char* name, engine::Rect2 rect, int font_size) {
    auto* label = parent->make_child<engine::Label>(name);
    label->set_rect(rect);
    label->set_font_size(font_size);
    label->set_vertical_alignment(engine::VAlign::Center);
    label->set_horizontal_alignment(engine::HAlign::Right);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    return label;
}

// "CASES" gives "Cases".
std::string title_case(std::string_view key) {
    // The loop starts at 1, so the first letter keeps its case and an empty key comes back empty.
    // The cast is needed because std::tolower is undefined for negative char values.
    std::string out(key);
    for (size_t i = 1; i < out.size(); ++i) out[i] = char(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

}  // namespace

// `resources` may be null: the screen is then built without its pictures, and update_icon_ stays
// null, so set_mark() has nothing to show. The layout is copied into layout_ before the body runs,
// which build_top_tabs() and the later tab helpers rely on.
Computer::Computer(const ComputerLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    set_rect({{0, 0}, canvas_size()});
    set_z_index(SCREEN_Z);
    const ComputerScreenLayout& screen = layout.screen;
    if (resources_) update_icon_ = resources_->load_texture(UPDATE_ICON);
    auto* frame = make_child<engine::TextureRect>(
        "Frame", resources_ && !screen.frame.empty() ? resources_->load_texture(screen.frame) : nullptr);
    frame->set_rect({{0, 0}, canvas_size()});
    frame->set_expand(true);
    frame->set_mouse_filter(engine::MouseFilter::Ignore);

    build_top_tabs();
    diagnostic_ = add_child(std::make_unique<Diagnostic>(layout.diagnostic, resources_));
    day_label_ = add_label(this, "DayLabel", screen.day_label, screen.label_font_size);
    credit_label_ = add_label(this, "CreditLabel", screen.credit_label, screen.label_font_size);
    close_ = make_child<engine::Button>("Close");
    close_->set_rect(screen.close);
    close_->set_flat(true);
    close_->set_expand_icon(true);
    if (resources_ && !screen.close_image.empty()) close_->set_icon(resources_->load_texture(screen.close_image));
    close_->pressed.connect(this, [this] { hide_computer(); });
}

// The bar and the "Content" area must exist before the first add_tab(), which looks both up by
// name. Each member of TOP_TABS needs its add_tab() call here, because _update_top_tabs() follows
// the stored pointers of all members without a null test.
void Computer::build_top_tabs() {
    const ComputerScreenLayout& screen = layout_.screen;
    auto* bar = make_child<engine::HBoxContainer>("TopTabs");
    bar->set_rect(screen.tab_bar);
    bar->set_separation(screen.tab_separation);
    bar->set_mouse_filter(engine::MouseFilter::Ignore);
    add_area(this, "Content", screen.content);
    add_tab(TOP_TABS::CASES, keys::TAB_CASES, std::make_unique<CaseFiles>(layout_.case_files, resources_));
    add_tab(TOP_TABS::MESSAGES, keys::TAB_MESSAGES, sized(std::make_unique<Messages>(layout_.messages, resources_)));
    add_tab(TOP_TABS::DATABASE, keys::TAB_DATABASE, sized(std::make_unique<Datapad>(layout_.database, resources_)));
    add_tab(TOP_TABS::SETTINGS, keys::TAB_SETTINGS, std::make_unique<SettingsTab>(screen.content.size));
    add_tab(TOP_TABS::PROTOCOLS, keys::TAB_PROTOCOLS, pending_panel(TOP_TABS::PROTOCOLS));
}

// The tab's button takes the tab's name ("Cases", "Messages" …), like a pending panel.
std::string Computer::tab_name(TOP_TABS tab) { return title_case(engine::enum_name(tab)); }

// Makes the two halves of a tab and stores them under the same enum index, so that one TOP_TABS
// value finds both. The tree owns the button and the panel; the arrays keep plain pointers to
// them.
void Computer::add_tab(TOP_TABS tab, const TextKey& title, std::unique_ptr<engine::Control> panel) {
    const ComputerScreenLayout& screen = layout_.screen;
    auto* button = get_node("TopTabs")->make_child<engine::Button>(tab_name(tab));
    button->set_text_key(title.value());
    button->set_toggle_mode(true);
    button->set_custom_minimum_size(screen.tab_size);
    button->set_font_size(screen.tab_font_size);
    button->set_expand_icon(true);
    // `tab` is captured by value, as the handler runs long after this call has returned.
    button->pressed.connect(this, [this, tab] { _on_tab_pressed(tab); });
    tab_buttons_[size_t(tab)] = button;
    tab_panels_[size_t(tab)] = get_node("Content")->add_child(std::move(panel));
}

// Takes the panel and hands it back, so a call can be nested in the argument of add_tab(). The
// rect starts at zero because the panel becomes a child of the "Content" area, which already has
// the place on screen.
std::unique_ptr<engine::Control> Computer::sized(std::unique_ptr<engine::Control> panel) const {
    panel->set_rect({{0, 0}, layout_.screen.content.size});
    return panel;
}

// Stands in for a tab's panel with one centred line of text. It holds no buttons, so mark_button()
// finds none by name in it and marks meant for such buttons are skipped, while the tab's own
// button can still be marked.
std::unique_ptr<engine::Control> Computer::pending_panel(TOP_TABS tab) const {
    const ComputerScreenLayout& screen = layout_.screen;
    auto panel = std::make_unique<engine::Control>(tab_name(tab));
    panel->set_rect({{0, 0}, screen.content.size});
    panel->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* pending = panel->make_child<engine::Label>("Pending");
    pending->set_text_key(keys::TAB_PENDING.value());
    pending->set_rect({{0, 0}, screen.content.size});
    pending->set_font_size(screen.pending_font_size);
    pending->set_autowrap(true);
    pending->set_horizontal_alignment(engine::HAlign::Center);
    pending->set_vertical_alignment(engine::VAlign::Center);
    pending->set_mouse_filter(engine::MouseFilter::Ignore);
    return panel;
}

// Null is allowed and clears the link; show_computer() asks the reference for its node at each use
// and does without one.
void Computer::set_prop(ComputerTool* prop) { prop_ = prop ? prop->ref<ComputerTool>() : nullptr; }

// --- building, with the day

void Computer::enter_tree() {
    // The set-up runs once, even if the node enters a tree again. `shown` starts as true, so the
    // first hide_computer() below gets past its guard.
    if (built_) return;
    built_ = true;
    // 1. The screen begins up and slides out as the day begins.
    hide_computer();
    // 2–4. Tabs of the day, their marks, the database first.
    _unlock_top_tabs();
    // The list of targets is worked out now, but the marks appear only after the wait inside the
    // task.
    start(_start_blink_btn(_show_update_icon()));
    current_tab = TOP_TABS::DATABASE;
    _update_top_tabs();
    // 5. The day and the balance.
    const GameManager& manager = GameManager::of(*this);
    // CURRENT_DAY counts from zero, so day 0 is shown as 1.
    day_label_->set_text(Data::of(*this).tr(keys::DAY.value()) + " " + std::to_string(manager.CURRENT_DAY + 1));
    credit_label_->set_text("$" + std::to_string(manager.CREDITS));
}

// Links the screen to the bus: the start of a level takes the picture of the body, its end empties
// the diagnostic, and a picked item marks the messages tab.
void Computer::ready() {
    Global& global = Global::of(*this);
    global.level_started.connect(this, [this] { take_snapshot(); });
    global.level_finished.connect(this, [this] { clear_diagnostic(); });
    global.time_showed.connect(this, [this](const Damaged* data) { add_time(data); });
    // The signal carries a plain node, so the cast lets through buttons alone. _on_tab_pressed()
    // sends its own tab button this way.
    global.blink_killed.connect(this, [this](engine::Node* node) {
        if (auto* button = dynamic_cast<engine::Button*>(node)) set_mark(*button, false);
    });
    global.item_picked.connect(this, [this](const ItemParams*) { set_mark(get_tab_button(TOP_TABS::MESSAGES), true); });
}

// --- showing and hiding

void Computer::show_computer() {
    // A call while the screen is up changes nothing: no second sound, no new slide.
    if (shown) return;
    shown = true;
    ToolLevel* level = ToolLevel::of(this);
    if (level) level->set_is_computer(true);
    // The node was made invisible at the end of the last slide down, so it must be shown before it
    // moves.
    show();
    SoundManager::of(*this).play_sound(SHOW_SOUND, false);
    slide_to(0);
    if (level && level->is_tool_armed())
        if (ScanningTool* tool = first_armed_tool(*get_tree())) tool->deactivate_scanning_mode();
    // A tool still rising sets `is_tool` only when it arrives: it would arm behind the screen.
    stop_arming_tools(*get_tree());
    if (ComputerTool* prop = prop_.get()) prop->remove_first_holo();
}

// `shown` turns false at once, but the level keeps its computer flag and the node stays visible
// until the slide has ended.
void Computer::hide_computer() {
    if (!shown) return;
    shown = false;
    SoundManager::of(*this).play_sound(HIDE_SOUND, false);
    // Twice the vertical centre is the full height: a centre of 540 gives y = 1080, just below the
    // view.
    slide_to(2 * Global::of(*this).get_screen_ver_center());
    // Queued on the slide's own tween. If show_computer() comes during the slide, slide_to() kills
    // that tween and this step with it, so a rising screen is not hidden halfway.
    slide_->tween_callback([this] {
        if (ToolLevel* level = ToolLevel::of(this)) level->set_is_computer(false);
        hide();
    });
}

// Keeps one slide alive at a time, since two tweens would pull at the same position. The x
// coordinate is kept, and a reversed slide goes on from where the screen is.
void Computer::slide_to(float y) {
    if (slide_) slide_->kill();
    slide_ = engine::create_tween(this);
    slide_->set_trans(engine::Trans::Cubic).set_ease(engine::Ease::Out);
    slide_->tween_property(this, "position", engine::Vec2{get_position().x, y}, SLIDE_SECONDS);
}

void Computer::input(engine::InputEvent& event) {
    // Repeats count: a held key keeps toggling, as the keyboard sends it.
    if (event.type != engine::InputEvent::Type::Key || !event.pressed) return;
    if (event.key != engine::Key::Tab && event.key != engine::Key::Escape) return;
    // Tested before the keys are told apart, because both lower a raised screen. A handled event
    // is flagged so; the early returns leave it unflagged for others.
    if (shown) {
        hide_computer();
        event.handled = true;
        return;
    }
    if (event.key == engine::Key::Tab) {
        show_computer();
        event.handled = true;
        return;
    }
    // Escape lowers a raised report form or closes an open insides view first; only with
    // neither does it raise the settings.
    ToolLevel* level = ToolLevel::of(this);
    if (level && (level->is_report_shown() || level->is_insides_opened())) return;
    show_computer();
    // show_computer() does not touch the tabs. Raising with Tab therefore returns to the tab last
    // used, while Escape switches to the settings here.
    current_tab = TOP_TABS::SETTINGS;
    _update_top_tabs();
    event.handled = true;
}

// --- tabs

void Computer::_update_top_tabs() {
    // Leaves exactly one button pressed. The state is set without a signal so that no handler runs
    // from here, and a click that released the current tab's toggle button is put right again.
    for (TOP_TABS tab : engine::enum_members<TOP_TABS>()) {
        tab_buttons_[size_t(tab)]->set_pressed_no_signal(tab == current_tab);
        tab_panels_[size_t(tab)]->set_visible(tab == current_tab);
    }
    diagnostic_->set_visible(current_tab == TOP_TABS::CASES || current_tab == TOP_TABS::DATABASE);
}

// The tab is recorded before the update that reads it. The mark is taken off last, through the
// bus, by the handler connected in ready().
void Computer::_on_tab_pressed(TOP_TABS tab) {
    current_tab = tab;
    _update_top_tabs();
    Global::of(*this).blink_killed.emit(&get_tab_button(tab));
}

void Computer::_unlock_top_tabs() {
    const auto& visibility = GameManager::of(*this).main_tabs_visibility;
    const int day = GameManager::of(*this).CURRENT_DAY;
    for (TOP_TABS tab : engine::enum_members<TOP_TABS>()) {
        // The map is keyed by the enum name, such as "CASES". With a value of 2 the tab is hidden
        // on days 0 and 1 and visible from day 2 on; a tab without an entry keeps its visibility.
        const auto found = visibility.find(std::string(engine::enum_name(tab)));
        if (found != visibility.end()) tab_buttons_[size_t(tab)]->set_visible(day >= found->second);
    }
}

// --- marks

std::vector<Computer::MarkTarget> Computer::_show_update_icon() const {
    const GameManager& manager = GameManager::of(*this);
    const Data& data = Data::of(*this);
    const int day = manager.CURRENT_DAY;
    std::vector<MarkTarget> out;
    const auto add = [&out](std::initializer_list<MarkTarget> targets) { out.insert(out.end(), targets); };
    constexpr TOP_TABS P = TOP_TABS::PROTOCOLS;
    constexpr TOP_TABS D = TOP_TABS::DATABASE;
    // A day below zero or past the end of DAYS gives null, and the checks of `today` are then
    // skipped. The comparisons with the memo days and the requests day still run.
    const DayParams* today = day >= 0 && size_t(day) < data.DAYS.size() ? &data.DAYS[size_t(day)] : nullptr;
    // An entry with an empty name marks the top tab itself, and the named one marks the button
    // inside, so the player is led from one to the other.
    if (today && today->new_rent) add({{P, ""}, {P, "Rent"}});
    if (today && today->new_race_det) add({{P, ""}, {P, "Race"}});
    if (today && today->new_cause) add({{P, ""}, {P, "Cause"}});
    if (today && today->new_request) add({{P, ""}, {P, "Requests"}});
    const auto cases = manager.main_tabs_visibility.find("CASES");
    if (cases == manager.main_tabs_visibility.end())
        std::fprintf(stderr, "NO \"CASES\" IN main_tabs_visibility: THE NEW CASE FILES ARE NOT MARKED\n");
    else if (day == cases->second)
        add({{P, ""}, {P, "Identity"}, {TOP_TABS::CASES, ""}});
    if (day == manager.cleaning_memo_day) add({{P, "Disposal"}, {P, ""}, {P, "Cleaning"}});
    if (day == manager.util_memo_day) add({{P, "Disposal"}, {P, ""}, {P, "Disposition"}});
    if (day == manager.item_memo_day) add({{P, "Disposal"}, {P, ""}, {P, "Destination"}});
    // May repeat the pair that new_request has added. That does no harm, as marking a button twice
    // sets the same icon.
    if (day == manager.requests_day) add({{P, ""}, {P, "Requests"}});
    if (today && today->new_race) add({{D, ""}, {D, "Races"}});
    if (today && today->new_skin) add({{D, ""}, {D, "Skins"}});
    if (today && today->new_damage) add({{D, ""}, {D, "Damages"}});
    if (today && today->new_organ) add({{D, ""}, {D, "Organs"}});
    return out;
}

// `targets` is taken by value so that the list lives in the coroutine across the wait; a reference
// would outlast the temporary passed by enter_tree().
engine::Task<> Computer::_start_blink_btn(std::vector<MarkTarget> targets) {
    co_await engine::wait(BLINK_DELAY_SECONDS);
    // Only while no body, or the first, has come: a later one means the day is under way.
    const int level = GameManager::of(*this).CURRENT_LEVEL;
    if (level != -1 && level != 0) co_return;
    for (const MarkTarget& target : targets)
        if (engine::Button* button = mark_button(target)) set_mark(*button, true);
}

// A button of a panel that has not been built is passed over.
engine::Button* Computer::mark_button(const MarkTarget& target) const {
    if (target.button.empty()) return &get_tab_button(target.tab);
    return get_tab_panel(target.tab).find_child_as<engine::Button>(target.button);
}

// The mark takes the button's icon slot, so clearing it leaves the button with no icon at all.
void Computer::set_mark(engine::Button& button, bool marked) { button.set_icon(marked ? update_icon_ : nullptr); }

// The null test is needed when no icon was loaded: update_icon_ is then null too, and a button
// without an icon would otherwise count as marked.
bool Computer::has_mark(const engine::Button& button) const {
    return button.get_icon() != nullptr && button.get_icon() == update_icon_;
}

// --- the diagnostic

void Computer::add_analyzed_data(engine::Node* object, const std::string&, const std::string& damage,
                                 const Damaged* data) {
    diagnostic_->add_analyzed_data(object, damage, data);
}

void Computer::add_time(const Damaged* data) { diagnostic_->add_time(data); }

// The display remembers what it has filed here so that each finding comes once per
// body; the next body starts that memory afresh.
void Computer::clear_diagnostic() {
    diagnostic_->clear_diagnostic();
    if (ToolLevel* level = ToolLevel::of(this))
        if (auto* display = dynamic_cast<Display*>(level->get_tool(DataEnums::TOOLS::DISPLAY)))
            display->analyzed_data.clear();
}

// The screen itself is the source of the drag; both the data and the preview are given away by
// this call.
void Computer::start_drag(std::any data, std::unique_ptr<engine::Control> preview) {
    start_record_drag(*this, std::move(data), std::move(preview));
}

void Computer::take_snapshot() {
    engine::Renderer* renderer = get_tree() ? get_tree()->find_service<engine::Renderer>() : nullptr;
    ToolLevel* level = ToolLevel::of(this);
    engine::Control* camera = level ? level->get_camera() : nullptr;
    // Without a renderer or a camera the diagnostic keeps the picture it has.
    if (!renderer || !camera) return;
    // The world is drawn 1:1 on the canvas, so the region on screen is the region of the world.
    diagnostic_->set_camera_picture(renderer->render_region(*get_tree(), camera->get_global_rect()));
}

}  // namespace xenopsy
