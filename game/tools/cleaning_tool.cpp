#include "game/tools/cleaning_tool.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "game/body/damage_mark.h"
#include "game/singletons/body_level.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

// The light sockets on the wand, and the nozzle the mist leaves from, from its centre.
constexpr std::array<engine::Vec2, 3> LIGHT_PLACES{{{-56, -11}, {-28, -11}, {0, -11}}};
constexpr engine::Vec2 RAY_PLACE{143, -25};
constexpr float RAY_SCALE = 0.5f;
// Up towards the table rather than along the desk.
constexpr float RAY_TURN = -0.35f;
constexpr engine::Color RAY_TINT = engine::Color::rgba8(0x9d, 0xe9, 0xcf, 0xb0);

bool is_running(const engine::NodeRef<engine::Timer>& timer) {
    const engine::Timer* running = timer.get();
    return running && !running->is_stopped();
}

}  // namespace

CleaningTool::CleaningTool(engine::Resources* resources)
    : BenchTool(DataEnums::TOOLS::CLEAN, engine::Key::Num3, keys::CLEANING_TOOL.value(), IMAGE, resources) {
    get_image()->set_name("ToolImage");
    for (size_t i = 0; i < lights_.size(); ++i) {
        lights_[i] = make_child<engine::Sprite2D>("Light" + std::to_string(i + 1));
        if (resources) lights_[i]->set_texture(resources->load_texture(LIGHT_IMAGE));
        lights_[i]->set_position(LIGHT_PLACES[i]);
        lights_[i]->set_modulate(IDLE_LIGHT);
    }
    ray_ = make_child<engine::Sprite2D>("Ray");
    if (resources) ray_->set_texture(resources->load_texture(RAY_IMAGE));
    ray_->set_position(RAY_PLACE);
    ray_->set_scale({RAY_SCALE, RAY_SCALE});
    ray_->set_rotation(RAY_TURN);
    ray_->set_modulate(RAY_TINT);
    ray_->hide();
}

void CleaningTool::enter_tree() {
    BenchTool::enter_tree();
    if (connected_) return;
    connected_ = true;
    // Once the body has left, its dirt is no longer this body's to clean.
    Global::of(*this).level_finished.connect(this, [this] { forget_all(); });
}

void CleaningTool::prepare_arming() { close_insides_views(); }

void CleaningTool::on_armed() {
    if (auto* level = BodyLevel::of(this)) level->set_insides_opened(false);
}

// --- cleaning

void CleaningTool::cleanning_start(DamageMark& mark) {
    const auto same = std::find_if(cleanings_.begin(), cleanings_.end(),
                                   [&mark](const Cleaning& cleaning) { return cleaning.mark == &mark; });
    // A mark already shrinking away needs nothing more; one still counting starts over.
    if (same != cleanings_.end() && !is_running(same->timer)) return;
    forget(&mark);
    auto* counting = make_child<engine::Timer>("CleaningTimer");
    counting->set_one_shot(true);
    counting->timeout.connect(this, [this, target = mark.ref<DamageMark>()] { _on_timer_timeout(target); });
    counting->start(CLEAN_SECONDS);
    timer = counting->ref<engine::Timer>();
    cleanings_.push_back({mark.ref<DamageMark>(), timer, SoundManager::of(*this).play_sound(CLEAN_SOUND, false)});
}

void CleaningTool::cleaning_stop(DamageMark& mark) {
    if (!scanning_mode) return;
    std::printf("STOP CLEANING\n");
    std::fflush(stdout);
    const auto same = std::find_if(cleanings_.begin(), cleanings_.end(),
                                   [&mark](const Cleaning& cleaning) { return cleaning.mark == &mark; });
    // A mark already shrinking away goes anyway.
    if (same != cleanings_.end() && is_running(same->timer)) forget(&mark);
}

void CleaningTool::_on_timer_timeout(engine::NodeRef<DamageMark> mark) {
    DamageMark* dirt = mark.get();
    if (!dirt) {
        forget(nullptr);
        return;
    }
    auto shrink = engine::create_tween(dirt);
    shrink->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    shrink->tween_property(dirt, "scale", engine::Vec2{0, 0}, SHRINK_SECONDS);
    // The tween lives with the mark; the wand may have gone with the desk meanwhile.
    shrink->tween_callback([wand = ref<CleaningTool>(), mark] {
        CleaningTool* self = wand.get();
        DamageMark* gone = mark.get();
        if (!self || !gone) return;
        gone->remove_from_group("cleanable");
        gone->queue_free();
        self->forget(gone);
        if (auto* level = ToolLevel::of(self)) level->set_is_cleaned(true);
        self->cleaning_stop(*gone);
    });
}

// Drops the cleaning of `mark`, and of every mark that no longer exists. Each cleaning
// started its own hiss, so each one dropped stops one: another mark scrubbing at the
// same time keeps its sound.
void CleaningTool::forget(const DamageMark* mark) {
    std::erase_if(cleanings_, [this, mark](const Cleaning& cleaning) {
        const bool drop = !cleaning.mark || cleaning.mark == mark;
        if (drop) discard(cleaning);
        return drop;
    });
    timer = cleanings_.empty() ? engine::NodeRef<engine::Timer>{} : cleanings_.back().timer;
}

void CleaningTool::forget_all() {
    for (const Cleaning& cleaning : cleanings_) discard(cleaning);
    cleanings_.clear();
    timer = {};
}

void CleaningTool::discard(const Cleaning& cleaning) {
    if (engine::Timer* discarded = cleaning.timer.get()) discarded->queue_free();
    SoundManager::of(*this).stop_sound(cleaning.sound);
}

bool CleaningTool::is_counting() const {
    return std::any_of(cleanings_.begin(), cleanings_.end(),
                       [](const Cleaning& cleaning) { return is_running(cleaning.timer); });
}

// --- the lights

void CleaningTool::physics_process(double) {
    ray_->set_visible(is_counting());
    if (scanning_mode) show_lights();
}

// Between the two thresholds every light keeps the colour it had.
void CleaningTool::show_lights() {
    const engine::Timer* newest = timer.get();
    if (!newest) {
        for (engine::Sprite2D* light : lights_) light->set_modulate(IDLE_LIGHT);
    } else if (newest->is_stopped()) {
        lights_[2]->set_modulate(DONE_LIGHT);
    } else if (newest->time_left() > STARTED_LEFT) {
        lights_[0]->set_modulate(STARTED_LIGHT);
    } else if (newest->time_left() < ENDING_LEFT) {
        lights_[1]->set_modulate(ENDING_LIGHT);
    }
}

}  // namespace xenopsy
