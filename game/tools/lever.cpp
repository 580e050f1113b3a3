/*
 * Runs the lever that finishes the work on a body. The mouse and the Space key both just set or
 * clear `selected`; physics_process() counts frames while it is set and calls pull() once the hold
 * is full. is_ready() decides whether a pull emits lever_pressed or is refused, and the same test
 * drives the lamps on every physics frame. The selection signals add a sound and a lamp tint on
 * top. pull() leaves the lever down, and end_hold() has to bring it up before another hold can
 * begin.
 */
#include "game/tools/lever.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/animation_player.h"
#include "engine/time/time_service.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/theme.h"
#include "game/body/insides.h"
#include "game/records/report_params.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/scanning_tool.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

constexpr const char* TAGS_GROUP = "tags";
constexpr const char* INSIDES_GROUP = "insides";
// The two last days need no toe tag.
constexpr int FIRST_DAY_WITHOUT_TAG = 24;
constexpr int LAST_DAY_WITHOUT_TAG = 25;
// The symbols on the lamps: dark, so they read on the lit glass.
constexpr float SYMBOL_SCALE = 0.45f;
const engine::Color SYMBOL_TINT = engine::Color::hex("05090b");
constexpr int SHORTCUT_FONT_SIZE = 32;

engine::Label* add_hint(engine::Node* parent, const char* name, const TextKey& key, engine::Rect2 rect) {
    auto* hint = parent->make_child<engine::Label>(name);
    hint->set_text_key(key.value());
    hint->set_rect(rect);
    hint->set_autowrap(true);
    hint->set_horizontal_alignment(engine::HAlign::Center);
    hint->set_mouse_filter(engine::MouseFilter::Ignore);
    return hint;
}

}  // namespace

Lever::Lever(const LeverLayout& layout, engine::Resources* resources) : engine::Node2D("Lever"), layout_(layout) {
    set_position(layout.position);
    // Gives null without resources or for an empty path. The sprites are created either way, so
    // the rest of the code can use them without checking.
    const auto load = [resources](std::string_view path) {
        return resources && !path.empty() ? resources->load_texture(path) : nullptr;
    };
    up_ = load(layout.image_up);
    down_ = load(layout.image_down);
    image_ = make_child<engine::Sprite2D>("Image");
    image_->set_texture(up_);

    handle_ = make_child<engine::Area2D>("Handle");
    handle_->add_shape(engine::Shape2D::rectangle(layout.handle));
    reset_ = make_child<engine::Area2D>("Reset");
    reset_->add_shape(engine::Shape2D::rectangle(layout.reset));

    const auto lamp = [&](const char* name, engine::Vec2 at, engine::Color tint, const PicturePath& symbol) {
        auto* sprite = make_child<engine::Sprite2D>(name);
        sprite->set_texture(load(layout.lamp_image));
        sprite->set_position(at);
        // The refusal and the readiness feedback later write this same property, replacing the
        // layout's tint with their own colours.
        sprite->set_self_modulate(tint);
        auto* mark = sprite->make_child<engine::Sprite2D>("Symbol");
        mark->set_texture(load(symbol));
        mark->set_scale({SYMBOL_SCALE, SYMBOL_SCALE});
        mark->set_self_modulate(SYMBOL_TINT);
        return sprite;
    };
    green_lamp_ = lamp("GreenLamp", layout.green_lamp, layout.green_tint, READY_SYMBOL);
    red_lamp_ = lamp("RedLamp", layout.red_lamp, layout.red_tint, NOT_READY_SYMBOL);
    signal_light_ = make_child<engine::Sprite2D>("SignalLight");
    signal_light_->set_texture(load(layout.signal_light_image));
    signal_light_->set_position(layout.signal_light);
    animation_ = make_child<engine::AnimationPlayer>("Animation");
    animation_->add_animations(layout.animations);

    hold_bar_ = make_child<engine::ProgressBar>("HoldBar");
    hold_bar_->set_rect(layout.hold_bar);
    // Matches get_progress(), which runs from 0 to 1.
    hold_bar_->set_max(1);
    // One line that fits its width, so no language runs it off the canvas or down over the hold bar.
    auto* shortcut = make_child<engine::AutoSizeLabel>("ShortcutHint");
    shortcut->set_text_key(keys::LEVER_SHORTCUT.value());
    shortcut->set_rect(layout.shortcut_hint);
    shortcut->set_max_font_size(SHORTCUT_FONT_SIZE);
    shortcut->set_font_size(SHORTCUT_FONT_SIZE);
    shortcut->set_horizontal_alignment(engine::HAlign::Center);
    shortcut->set_vertical_alignment(engine::VAlign::Bottom);
    shortcut->set_mouse_filter(engine::MouseFilter::Ignore);
    shortcut_hint_ = shortcut;
    tutorial_hint_ = add_hint(this, "TutorialHint", keys::LEVER_TUTORIAL, layout.tutorial_hint);
    tutorial_hint_->hide();
    tutorial_timer_ = make_child<engine::Timer>("TutorialTimer");
    tutorial_timer_->set_one_shot(true);
    tutorial_timer_->set_wait_time(TUTORIAL_SECONDS);
}

void Lever::ready() {
    // Works on a copy of the theme, so the new fill colour stays with this bar.
    auto theme = std::make_shared<engine::Theme>(hold_bar_->get_theme());
    theme->progress_fill.bg_color = layout_.hold_bar_fill;
    hold_bar_->set_theme(theme);

    handle_->input_event.connect(this, [this](engine::InputEvent& event) { _on_handle_input(event); });
    handle_->mouse_entered.connect(this, [this] {
        const auto* level = ToolLevel::of(this);
        if (!(level && level->is_tool_armed())) Global::of(*this).hover_mouse(true);
    });
    handle_->mouse_exited.connect(this, [this] { Global::of(*this).hover_mouse(false); });
    // Moving the mouse over this area is enough to put an armed tool away; no click is needed.
    reset_->mouse_entered.connect(this, [this] {
        if (const auto* level = ToolLevel::of(this); level && level->is_tool_armed()) leave_scanning_mode();
    });
    Global& global = Global::of(*this);
    // What was chosen is ignored: _on_selection() looks at the whole state again, so the choices
    // may come in any order.
    global.cause_selected.connect(this, [this](const Damaged*) { _on_selection(); });
    global.identity_selected.connect(this, [this](const CaseParams*) { _on_selection(); });
    global.tag_selected.connect(this, [this](DataEnums::DISPOSAL) { _on_selection(); });
    global.tag_deselected.connect(this, [this] { _on_tag_deselected(); });
    // On other days the timer is not started here, and update_lamps() checks the day as well
    // before it shows the hint.
    if (GameManager::of(*this).CURRENT_DAY == 0) tutorial_timer_->start();
}

// The cast keeps the fraction: were HOLD_FRAMES 60, 15 held frames would give 0.25 instead of
// being cut to 0.
double Lever::get_progress() const { return std::min(1.0, double(held_frames_) / HOLD_FRAMES); }

// --- readiness

bool Lever::answers_given() const {
    const auto* level = ToolLevel::of(this);
    // The conditional yields a temporary optional, either a copy of ANSWERS or an empty one, and
    // binding it to a reference keeps it alive to the end of the function. No level, no manager
    // and no answers thus all read as not given.
    const auto& answers = level && level->get_manager() ? level->get_manager()->ANSWERS : std::nullopt;
    return answers && answers->cause && answers->identity;
}

bool Lever::tag_in_place() const { return !get_tree()->get_nodes_in_group(TAGS_GROUP).empty(); }

// A negative CURRENT_LEVEL is ready at once. Otherwise both answers are needed, and from
// `util_memo_day` on a tag too, except on the two exempt days. Were that day 3, day 2 would need
// just the answers, day 3 a tag as well, and day 24 again just the answers.
bool Lever::is_ready() const {
    const GameManager& manager = GameManager::of(*this);
    if (manager.CURRENT_LEVEL < 0) return true;
    const int day = manager.CURRENT_DAY;
    const bool tag_ok =
        day < manager.util_memo_day || tag_in_place() || day == FIRST_DAY_WITHOUT_TAG || day == LAST_DAY_WITHOUT_TAG;
    return answers_given() && tag_ok;
}

// --- every physics frame: the hold, then the lamps

void Lever::physics_process(double) {
    // Were HOLD_FRAMES 3, the third frame would pull the lever and clear `selected`, and the
    // fourth would reset the count and `is_held`. Letting go early resets them the same way, so
    // short holds do not add up.
    if (selected) {
        held_frames_ = std::min(held_frames_ + 1, HOLD_FRAMES);
        if (held_frames_ == HOLD_FRAMES) {
            is_held = true;
            pull();
            selected = false;
        }
    } else {
        held_frames_ = 0;
        is_held = false;
    }
    hold_bar_->set_value(get_progress());
    update_lamps();
}

void Lever::update_lamps() {
    if (is_ready()) {
        signal_light_->set_self_modulate(engine::Color::hex(READY_LIGHT));
        green_lamp_->show();
        red_lamp_->hide();
        // The running blink doubles as the memory of the last state: the picture flashes when the
        // blink has to be started, not on each frame, and once more when readiness is lost and the
        // blink is stopped below.
        if (!animation_->is_playing()) {
            animation_->play(GREEN_BLINK);
            flash_picture();
        }
        // A stopped timer means the waiting time is over. show_tutorial() starts it again, so the
        // hint comes back at intervals while the lever stays unpulled.
        if (GameManager::of(*this).CURRENT_DAY == 0 && tutorial_timer_->is_stopped()) show_tutorial();
        return;
    }
    if (animation_->is_playing()) {
        animation_->stop();
        flash_picture();
    }
    signal_light_->set_self_modulate(engine::Color::hex(NOT_READY_LIGHT));
    red_lamp_->show();
    green_lamp_->hide();
}

void Lever::flash_picture() {
    auto tween = engine::create_tween(image_);
    // Two flashes in four equal steps; the last one ends on white, so the picture is left without
    // a tint.
    for (const char* tint : {PICTURE_FLASH, "ffffff", PICTURE_FLASH, "ffffff"})
        tween->tween_property(image_, "modulate", engine::Color::hex(tint), FLASH_STEP_SECONDS);
}

void Lever::show_tutorial() {
    // Made transparent before it is shown, so the hint fades in rather than appearing at full
    // strength. It is hidden as soon as the fade is complete.
    tutorial_hint_->set_modulate(engine::Color(1, 1, 1, 0));
    tutorial_hint_->show();
    auto tween = engine::create_tween(tutorial_hint_);
    tween->tween_property(tutorial_hint_, "modulate:a", 1.0f, TUTORIAL_STEP_SECONDS);
    tween->tween_callback([hint = tutorial_hint_] { hint->hide(); });
    // Without this restart, update_lamps() would begin another fade on the very next frame.
    tutorial_timer_->start();
}

// --- holding

void Lever::_on_handle_input(engine::InputEvent& event) {
    // After a pull `is_down` stays set, so the button has to be released before a new hold counts.
    if (event.is_action_pressed("left_click") && !is_down) {
        engine::InputRouter::of(*get_tree()).set_cursor("grab.png");
        start_hold();
    } else if (event.is_action_released("left_click")) {
        engine::InputRouter::of(*get_tree()).set_cursor("mouse.png");
        end_hold();
    }
}

void Lever::input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::Key || event.key != engine::Key::Space) return;
    const auto* level = ToolLevel::of(this);
    // With the computer open, Space is not marked as handled and stays free for it.
    if (level && level->is_computer_open()) return;
    // Space is the lever's alone on this screen.
    event.handled = true;
    // A repeated press while the key is down just sets `selected` again and does not restart the
    // count. After a pull, `is_down` keeps such repeats from starting a second hold.
    if (event.pressed && !is_down)
        start_hold();
    else if (!event.pressed)
        end_hold();
}

// Just marks the hold; physics_process() does the counting. An armed tool is put away, whether the
// hold came from the mouse or from Space.
void Lever::start_hold() {
    selected = true;
    if (const auto* level = ToolLevel::of(this); level && level->is_tool_armed()) leave_scanning_mode();
}

// Undoes what pull() changed on screen. It also ends a hold cut short, where the picture and the
// hints are already as they should be and setting them again changes nothing.
void Lever::end_hold() {
    shortcut_hint_->show();
    signal_light_->show();
    image_->set_texture(up_);
    selected = false;
    is_down = false;
}

void Lever::leave_scanning_mode() {
    if (ScanningTool* tool = first_armed_tool(*get_tree())) tool->deactivate_scanning_mode();
}

// --- the pull

void Lever::pull() {
    shortcut_hint_->hide();
    signal_light_->hide();
    // Set before the readiness check, so a refused lever also stays down until it is let go.
    is_down = true;
    image_->set_texture(down_);
    SoundManager::of(*this).play_sound(PULL_SOUND, false);
    if (!is_ready()) return refuse();
    // Deferred, so listeners hear of the pull after the views below have been closed and taken out
    // of their group, although this line comes first.
    call_deferred([this] { Global::of(*this).lever_pressed.emit(); });
    // A view left open would keep the next body's tools waiting for it to close, and
    // stay over the desk while its table leaves.
    const std::vector<engine::Node*> views = get_tree()->get_nodes_in_group(INSIDES_GROUP);
    // Both loops walk the list copied above, because removing a node changes the group itself.
    // Views are closed just when the level reports them open, but they leave the group in either
    // case.
    if (const auto* level = ToolLevel::of(this); level && level->is_insides_opened())
        for (engine::Node* node : views)
            if (auto* view = dynamic_cast<Insides*>(node)) view->_on_close_pressed();
    // Only the next body's insides views are to be in the group.
    for (engine::Node* node : views) node->remove_from_group(INSIDES_GROUP);
}

void Lever::refuse() {
    SoundManager::of(*this).play_sound(REFUSAL_SOUND, true);
    auto tween = engine::create_tween(red_lamp_);
    // The callbacks run after this function has returned, so they capture copies of the pointer
    // and the colours rather than references to locals.
    engine::Sprite2D* lamp = red_lamp_;
    const engine::Color base = engine::Color::hex(NOT_READY_LIGHT);
    const engine::Color flash = engine::Color::hex(REFUSAL_FLASH);
    // The first flash starts at once and the rest follow step by step. Were a step 0.1 seconds,
    // the lamp would flash from 0 to 0.1 and from 0.2 to 0.3, then rest on the not-ready colour.
    lamp->set_self_modulate(flash);
    tween->tween_interval(FLASH_STEP_SECONDS);
    tween->tween_callback([lamp, base] { lamp->set_self_modulate(base); });
    tween->tween_interval(FLASH_STEP_SECONDS);
    tween->tween_callback([lamp, flash] { lamp->set_self_modulate(flash); });
    tween->tween_interval(FLASH_STEP_SECONDS);
    tween->tween_callback([lamp, base] { lamp->set_self_modulate(base); });
}

// --- readiness feedback

void Lever::_on_selection() {
    const GameManager& manager = GameManager::of(*this);
    if (!answers_given()) return;
    if (manager.CURRENT_DAY >= manager.util_memo_day && !tag_in_place()) return;
    SoundManager::of(*this).play_sound(READY_SOUND, false);
    green_lamp_->set_self_modulate(engine::Color::hex(READY_FEEDBACK));
}

void Lever::_on_tag_deselected() {
    const GameManager& manager = GameManager::of(*this);
    // Speaks up just when the missing tag is what spoils readiness: not on days before tags are
    // needed, not while an answer is still open, and not if a tag is still in the group.
    if (manager.CURRENT_DAY < manager.util_memo_day || !answers_given() || tag_in_place()) return;
    SoundManager::of(*this).play_sound(REFUSAL_SOUND, false);
    green_lamp_->set_self_modulate(engine::Color::hex(NOT_READY_LIGHT));
}

}  // namespace xenopsy
