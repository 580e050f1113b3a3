/*
 * Shows the inside of one limb as a layer that slides between a rest place and the screen centre.
 * The views find each other through their group: once one has opened, the others wait hidden at
 * the centre, so switching limbs is a fade through black with no slide. is_opened marks the view
 * being shown and is_down one lying at the centre, and hide_insides picks its way of closing from
 * these two. Each new movement first kills the old tweens, so their callbacks cannot act on the
 * new state.
 */
#include "game/body/insides.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/records/body_content.h"
#include "game/singletons/body_level.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

// Lets a tween drive a layer's offset. The casts are unchecked, so it may be used only on nodes
// that are canvas layers.
engine::Property<engine::Vec2> layer_offset() {
    return {[](engine::Node& node) { return static_cast<engine::CanvasLayer&>(node).get_offset(); },
            [](engine::Node& node, const engine::Vec2& value) {
                static_cast<engine::CanvasLayer&>(node).set_offset(value);
            }};
}

// The result can include the caller itself, so callers that mean the other views must skip their
// own. A null tree gives an empty list.
std::vector<Insides*> views_of(engine::SceneTree* tree) {
    std::vector<Insides*> views;
    if (!tree) return views;
    for (engine::Node* node : tree->get_nodes_in_group(Insides::GROUP))
        if (auto* view = dynamic_cast<Insides*>(node)) views.push_back(view);
    return views;
}

}  // namespace

// Nodes are made from back to front, the dimming first and the black cover last, so that the cover
// lies over everything else. Pictures and the label's text wait for enter_tree, because the
// services that supply them are reached through the tree.
Insides::Insides(LimbParams::LIMBS limb, LimbParams::TYPES kind, std::string picture, const InsidesLayout& layout)
    : engine::CanvasLayer(NODE_NAME, LAYER), limb(limb), layout_(layout), kind_(kind), picture_(std::move(picture)) {
    root_ = make_child<engine::Node2D>("View");
    dim_ = root_->make_child<engine::Sprite2D>("Dim");
    dim_->set_modulate({1, 1, 1, 0});
    root_->make_child<engine::Sprite2D>("Panel");
    image_ = root_->make_child<engine::Sprite2D>("Image");
    image_->set_position(layout.limb_image_position);
    image_->set_self_modulate(layout.limb_image_tint);
    // Slot pictures lie apart from the slots, so a slot's only child is what it holds.
    auto* slot_pictures = root_->make_child<engine::Node2D>("Slots");
    organs_ = root_->make_child<engine::Node2D>("Organs");
    auto slots = layout.slots.find(kind);
    // A kind with no entry in the layout gets a view without slots.
    if (slots != layout.slots.end()) {
        for (engine::Vec2 place : slots->second) {
            slot_pictures->make_child<engine::Sprite2D>("Slot")->set_position(place);
            // The count is read before the child is added, so the names run from Slot1 upwards.
            organs_->make_child<engine::Node2D>("Slot" + std::to_string(organs_->get_child_count() + 1))
                ->set_position(place);
        }
    }
    label_ = root_->make_child<engine::Label>("LimbLabel");
    label_->set_rect(layout.label);
    label_->set_font_size(36);
    other_limbs_ = root_->make_child<engine::HBoxContainer>("OtherLimbs");
    other_limbs_->set_rect(layout.buttons);
    other_limbs_->set_alignment(engine::BoxAlignment::Center);
    close_ = root_->make_child<engine::Button>("Close");
    // The layout gives the button's centre, while a rect starts at its corner: a size of 40
    // centred on 100, 100 starts at 80, 80.
    close_->set_rect({layout.close_position - engine::Vec2{layout.close_size, layout.close_size} * 0.5f,
                      {layout.close_size, layout.close_size}});
    close_->pressed.connect(this, [this] { _on_close_pressed(); });
    black_ = root_->make_child<engine::ColorRect>("Black", engine::Color{0, 0, 0, 1});
    black_->set_rect(layout.black);
    // The cover stays in place even when transparent, so it must let the mouse through to the
    // buttons beneath.
    black_->set_mouse_filter(engine::MouseFilter::Ignore);
    black_->set_modulate({0, 0, 0, 0});
}

void Insides::enter_tree() {
    const Data& data = Data::of(*this);
    label_->set_text(data.get_limb(limb));
    if (auto* resources = get_tree()->find_service<engine::Resources>()) {
        root_->get_node_as<engine::Sprite2D>("Panel")->set_texture(resources->load_texture(layout_.panel));
        dim_->set_texture(resources->load_texture(layout_.dim));
        if (auto picture = resources->load_texture(picture_)) {
            const engine::Vec2 size = picture->size();
            // The smaller ratio keeps the whole picture inside the box without distortion: 400 by
            // 200 in a box of 200 by 200 gives 0.5, so it is drawn at 200 by 100.
            const float fit = std::min(layout_.limb_image_box.x / size.x, layout_.limb_image_box.y / size.y);
            image_->set_texture(picture);
            image_->set_scale({fit, fit});
        }
        auto slot = resources->load_texture(layout_.slot_image);
        for (const auto& picture : root_->get_node("Slots")->get_children())
            static_cast<engine::Sprite2D*>(picture.get())->set_texture(slot);
        close_->set_icon(resources->load_texture(layout_.close_image));
    }
    set_offset(get_rest_position());
    Global::of(*this).level_started.connect(this, [this] { prepared_.prepare(*this); });
}

// Shares its horizontal place with the open position, so the slide between them is purely
// vertical. Without a level the height is 0.
engine::Vec2 Insides::get_rest_position() const {
    auto* level = BodyLevel::of(this);
    return {Global::of(*this).get_screen_hor_center(), level ? level->get_insides_rest_height() : 0.0f};
}

engine::Vec2 Insides::get_open_position() const {
    const Global& global = Global::of(*this);
    return {global.get_screen_hor_center(), global.get_screen_ver_center()};
}

// Runs the callback only when the slide has finished. The tween is kept in motion_ so that
// stop_motion can cancel both the slide and the callback.
void Insides::move_to(engine::Vec2 place, std::function<void()> then) {
    auto tween = motion_ = engine::create_tween(this);
    tween->set_trans(engine::Trans::Cubic).set_ease(engine::Ease::Out);
    tween->tween_property<engine::Vec2>(this, layer_offset(), place, MOVE_SECONDS);
    if (then) tween->tween_callback(std::move(then));
}

// --- opening and closing

void Insides::show_insides() {
    // A fade left over from closing would end by hiding the view, so it is killed before the view
    // is shown again.
    stop_motion();
    set_visible(true);
    current_limb = static_cast<int>(limb);
    is_opened = true;
    play(OPEN_SOUND, false);
    fade_dim(1);
    move_to(get_open_position(), [this] {
        is_down = true;
        fade_out();
        // The other views are laid hidden at the centre, ready for a switch, and told which limb
        // is showing.
        for (Insides* other : views_of(get_tree())) {
            if (other == this) continue;
            other->set_offset(other->get_open_position());
            other->set_visible(false);
            other->is_down = true;
            other->current_limb = static_cast<int>(limb);
        }
    });
}

// An opened view slides away, and its flags are reset only on arrival. A view that merely waits at
// the centre is hidden and put back at rest at once. A second call during the slide of a fully
// opened view takes that shorter way too, as is_opened is already false and is_down still true.
void Insides::hide_insides() {
    stop_motion();
    if (is_opened) {
        is_opened = false;
        play(CLOSE_SOUND, false);
        fade_dim(0);
        move_to(get_rest_position(), [this] {
            fade_in();
            is_down = false;
            current_limb = -1;
        });
        return;
    }
    if (is_down) {
        set_visible(false);
        set_offset(get_rest_position());
    }
    is_down = false;
    current_limb = -1;
}

void Insides::_on_close_pressed() {
    if (auto* level = BodyLevel::of(this)) level->set_insides_opened(false);
    hide_insides();
}

// Escape is left alone while the computer is open. is_opened is not checked: for a waiting view
// the close just puts it back at rest.
void Insides::input(engine::InputEvent& event) {
    if (!event.is_key_pressed(engine::Key::Escape)) return;
    auto* level = BodyLevel::of(this);
    if (level && level->is_computer_open()) return;
    _on_close_pressed();
}

// --- the limb buttons

void Insides::show_insides_btn() {
    // Adds one button for each view in the group, its own included, without clearing earlier ones,
    // so it should run once, when all the views are in the tree.
    const Data& data = Data::of(*this);
    for (Insides* view : views_of(get_tree())) {
        auto* button = other_limbs_->make_child<engine::Button>("LimbButton", data.get_limb(view->limb));
        button->set_toggle_mode(true);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
        button->set_focus_mode(engine::FocusMode::All);
        button->set_pressed_no_signal(view->limb == limb);
        // The target is held by reference and looked up at the press, so a view that has gone by
        // then is ignored.
        button->pressed.connect(this, [this, target = view->ref<Insides>(), button] {
            if (auto* other = target.get()) change_insides(other, button);
        });
        buttons_.push_back(button);
    }
    fit_buttons();
}

// Seven limbs with long names in some languages would run the row past the panel: their type
// comes down a step at a time until the row fits.
void Insides::fit_buttons() {
    if (buttons_.empty() || !get_tree()) return;
    const float room = layout_.buttons.size.x;
    // Each pass sets one size less and measures again. From 16 with a floor of 14 the passes set
    // 15 and then 14 at most, so a very long row may still be too wide at the floor.
    for (int size = buttons_.front()->get_font_size();
         size > MIN_BUTTON_FONT_SIZE && other_limbs_->get_minimum_size().x > room; --size)
        for (engine::Button* button : buttons_) button->set_font_size(size - 1);
    other_limbs_->set_rect(layout_.buttons);
}

void Insides::change_insides(Insides* view, engine::Button* button) {
    if (!view || view->limb == limb) {
        // Its own button stays pressed.
        if (button) button->set_pressed_no_signal(true);
        return;
    }
    play(SWITCH_SOUND, true);
    // The press toggled the target's button in this view's row. It is released so that the row
    // again marks only this limb when the view is next shown.
    if (button) button->set_pressed_no_signal(false);
    fade_in();
    // is_down is left as it was, so a later hide_insides still brings this view back to rest.
    is_opened = false;
    view->change_shown_insides();
}

void Insides::change_shown_insides() {
    if (is_opened) return;
    stop_motion();
    is_opened = true;
    // A target already waiting at the centre does not move; the tween then serves as a pause while
    // the old view darkens, and the callback reveals the new one.
    move_to(get_open_position(), [this] {
        set_visible(true);
        // It takes the place of a view that dimmed the room already.
        dim_->set_modulate(engine::WHITE);
        fade_out();
        for (Insides* view : views_of(get_tree())) view->current_limb = static_cast<int>(limb);
    });
}

void Insides::switch_focus(int direction) {
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    // The remainder keeps the sign in C++, hence the check below. With three buttons, a step of -1
    // from 0 gives -1 and becomes 2, while a step of 1 from 2 gives 0.
    current_index = (current_index + direction) % count;
    if (current_index < 0) current_index = count - 1;
    if (get_tree()) engine::InputRouter::of(*get_tree()).grab_focus(buttons_[static_cast<size_t>(current_index)]);
}

// --- fades

void Insides::fade_in() {
    // The rectangle is black itself, so a white modulate at full alpha shows solid black. The view
    // is hidden only once covered, and the cover stays opaque until the next fade_out.
    auto tween = fade_ = engine::create_tween(this);
    tween->tween_property(black_, "modulate", engine::Color{1, 1, 1, 1}, DARKEN_SECONDS)
        .set_trans(engine::Trans::Cubic)
        .set_ease(engine::Ease::Out);
    tween->tween_callback([this] { set_visible(false); });
}

void Insides::fade_out() {
    auto tween = fade_ = engine::create_tween(this);
    tween->tween_property(black_, "modulate", engine::Color{0, 0, 0, 0}, BRIGHTEN_SECONDS)
        .set_trans(engine::Trans::Cubic)
        .set_ease(engine::Ease::Out);
}

void Insides::fade_dim(float alpha) {
    // The dimming has its own handle because stop_motion does not touch it; a fade still running
    // is killed so that two don't pull at the same alpha.
    if (dim_fade_) dim_fade_->kill();
    auto tween = dim_fade_ = engine::create_tween(dim_);
    tween->tween_property(dim_, "modulate", engine::Color{1, 1, 1, alpha}, MOVE_SECONDS)
        .set_trans(engine::Trans::Cubic)
        .set_ease(engine::Ease::Out);
}

// Killing a tween also drops its pending callback, which is what keeps a cancelled opening or
// closing from finishing later.
void Insides::stop_motion() {
    for (auto* tween : {&motion_, &fade_})
        if (*tween) (*tween)->kill();
}

void Insides::play(const SoundPath& sound, bool pitch) { SoundManager::of(*this).play_sound(sound, pitch); }

}  // namespace xenopsy
