/*
 * Plays the game's sounds through three lasting players, for clicks, music and ambience, and
 * through a short-lived player for each one-shot effect. A one-shot waits in pending_ until the
 * end of the frame, becomes a child, and is freed by its own coroutine once it is over. Music and
 * ambience keep going by drawing another track whenever one finishes. While in the tree, the
 * manager also hears of each node added and connects click sounds to buttons and to rectangles
 * named "Darker", with wired_ keeping a node from being connected twice.
 */
#include "game/singletons/sound_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/music_player.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/base_button.h"
#include "engine/ui/color_rect.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

namespace {

constexpr double PITCH_LOW = 0.8;
constexpr double PITCH_HIGH = 1.2;
// Must stay well below half the range, or random_pitch might find no pitch far enough from the
// last. Here at most 0.2 of the 0.4 range is ruled out, so at least half of the draws pass.
constexpr double PITCH_MIN_STEP = 0.1;
// Seen nodes are forgotten once freed, checked whenever the list has doubled.
constexpr size_t FIRST_PRUNE = 256;

}  // namespace

SoundManager& SoundManager::of(const engine::Node& from) { return singleton_of<SoundManager>(from.get_tree()); }
SoundManager& SoundManager::of(const engine::SceneTree& tree) { return singleton_of<SoundManager>(&tree); }

SoundManager::SoundManager() : engine::Node(NODE_NAME) {
    click_player_ = make_child<engine::AudioStreamPlayer>("ClickPlayer");
    click_player_->set_bus("Sound");
    music_player_ = make_child<engine::MusicPlayer>("MusicPlayer");
    music_player_->set_bus("Music");
    // The track has to end rather than repeat, so that the finished handler below can choose the
    // next one.
    music_player_->set_loop(false);
    ambient_player_ = make_child<engine::AudioStreamPlayer>("AmbientPlayer");
    ambient_player_->set_bus("Ambient");
    // An empty track (a missing file) would start again every frame: only real ones loop.
    music_player_->finished.connect(this, [this] {
        if (music_player_->get_track() && music_player_->get_track()->length_ns() > 0) shuffle_songs();
    });
    ambient_player_->finished.connect(this, [this] {
        if (ambient_player_->get_stream() && ambient_player_->get_stream()->length_ns() > 0) shuffle_amb();
    });
}

SoundManager::~SoundManager() = default;

void SoundManager::enter_tree() {
    // Only nodes added from now on are heard of; buttons already in the tree are not connected.
    node_added_ = get_tree()->node_added.connect(this, [this](engine::Node* node) { _on_node_added(node); });
    // Songs are synthesised on a worker from here on, so the menu finds them made.
    if (auto* audio = get_tree()->find_service<engine::Audio>())
        for (const SoundPath& song : TRACKS) audio->load_music(song);
}

// Replacing the connection drops it, so nodes added after the manager has left are not wired.
void SoundManager::exit_tree() { node_added_ = engine::ScopedConnection(); }

// --- one-shot effects

engine::NodeRef<engine::AudioStreamPlayer> SoundManager::play_sound(std::string_view sound, bool pitch,
                                                                    const std::string& bus) {
    if (!get_tree()) {
        std::fprintf(stderr, "SOUND MANAGER OUTSIDE THE TREE: %.*s NOT PLAYED\n", int(sound.size()), sound.data());
        return {};
    }
    // The player is made and told to play now, but joins the tree later, so the caller gets a
    // handle to a node that is not in the tree yet.
    auto player = std::make_unique<engine::AudioStreamPlayer>("OneShot");
    player->set_stream_path(std::string(sound));
    player->set_bus(bus);
    if (pitch) player->set_pitch_scale(random_pitch());
    // It starts as it enters the tree, at the end of the frame.
    player->play();
    // Taken before the move into pending_, which leaves the unique_ptr null.
    engine::NodeRef<engine::AudioStreamPlayer> handle(player.get());
    // Only the first sound of a batch schedules the call; later ones find the list filled and go
    // in with it.
    if (pending_.empty()) call_deferred([this] { add_pending_players(); });
    pending_.push_back(std::move(player));
    start(run_one_shot(handle));
    return handle;
}

void SoundManager::add_pending_players() {
    // The list is emptied before any child is added. A sound asked for while a player enters the
    // tree then starts a new batch with its own deferred call, instead of growing the list being
    // walked.
    auto players = std::move(pending_);
    pending_.clear();
    for (auto& player : players) add_child(std::move(player));
}

// Frees a one-shot when it is over. The player is a parameter, so it lives in the coroutine's
// frame and the conditions may hold it by reference across the waits.
engine::Task<> SoundManager::run_one_shot(engine::NodeRef<engine::AudioStreamPlayer> player) {
    // Until the player is in the tree, pending_ owns it. One stopped while still pending is
    // therefore not freed there: it enters the tree first, is found silent by the next wait and is
    // freed then.
    co_await engine::wait_until([&player] { return !player || player->is_inside_tree(); });
    co_await engine::wait_until([&player] { return !player || !player->is_playing(); });
    // Someone else may have taken it away meanwhile.
    if (engine::AudioStreamPlayer* done = player.get(); done && !done->is_queued_for_deletion()) done->queue_free();
}

// Stops one player at most: the first child playing that path, else the first pending one. With
// the same effect playing twice, one call leaves the second running. The music player is matched
// by its track path.
void SoundManager::stop_sound(std::string_view stream) {
    // A player that is over lingers until the end of its frame: stopping it would leave
    // the one still playing that sound untouched.
    for (const auto& child : get_children()) {
        if (auto* player = dynamic_cast<engine::AudioStreamPlayer*>(child.get());
            player && player->is_playing() && player->get_stream_path() == stream)
            return player->stop();
        if (auto* music = dynamic_cast<engine::MusicPlayer*>(child.get());
            music && music->is_playing() && music->get_track_path() == stream)
            return music->stop();
    }
    // Reached only when no child plays the sound; it may have been asked for earlier in this
    // frame.
    for (const auto& player : pending_)
        if (player->is_playing() && player->get_stream_path() == stream) return player->stop();
}

// The handle is null once the one-shot has been freed, so stopping a sound that is long over does
// nothing.
void SoundManager::stop_sound(const engine::NodeRef<engine::AudioStreamPlayer>& played) {
    if (engine::AudioStreamPlayer* player = played.get()) player->stop();
}

void SoundManager::stop_sounds() {
    // Covers the click, music and ambient players too, as they are children like the one-shots.
    for (const auto& child : get_children()) {
        if (auto* player = dynamic_cast<engine::AudioStreamPlayer*>(child.get()); player && player->is_playing())
            player->stop();
        else if (auto* music = dynamic_cast<engine::MusicPlayer*>(child.get()); music && music->is_playing())
            music->stop();
    }
    // Sounds asked for in this frame would start at its end.
    for (const auto& player : pending_) player->stop();
}

// --- music and ambience

void SoundManager::shuffle_songs() {
    engine::Audio* audio = get_tree() ? get_tree()->find_service<engine::Audio>() : nullptr;
    if (!audio || TRACKS.empty()) return;
    // The last song is not remembered here, so the same one may come up again.
    play_music(audio->load_music(TRACKS[size_t(get_tree()->random().pick_index(TRACKS))]));
}

void SoundManager::play_music(std::shared_ptr<const engine::MusicTrack> track) {
    music_player_->set_track(std::move(track));
    music_player_->play();
}

void SoundManager::pause_music(bool is_paused) { music_player_->set_paused(is_paused); }

void SoundManager::shuffle_amb() {
    engine::Audio* audio = get_tree() ? get_tree()->find_service<engine::Audio>() : nullptr;
    if (!audio || AMBIENTS.empty()) return;
    play_amb(audio->load(AMBIENTS[size_t(get_tree()->random().pick_index(AMBIENTS))]));
}

void SoundManager::play_amb(std::shared_ptr<const engine::AudioStream> track) {
    ambient_player_->set_stream(std::move(track));
    ambient_player_->play();
}

void SoundManager::pause_amb(bool is_paused) { ambient_player_->set_paused(is_paused); }

double SoundManager::random_pitch() {
    if (!get_tree()) return last_pitch_;
    double pitch = 0;
    do {
        pitch = get_tree()->random().range_float(PITCH_LOW, PITCH_HIGH);
    } while (std::abs(pitch - last_pitch_) < PITCH_MIN_STEP);
    last_pitch_ = pitch;
    return pitch;
}

// --- interface sounds

void SoundManager::play_click(std::string_view sound) {
    // One player serves all the interface sounds, so a click makes no new node as play_sound does.
    click_player_->set_stream_path(std::string(sound));
    click_player_->play();
}

// Runs for every node that enters the tree; each helper returns early for a node that is not its
// kind.
void SoundManager::_on_node_added(engine::Node* node) {
    wire_button(node);
    wire_darker(node);
}

void SoundManager::wire_button(engine::Node* node) {
    auto* button = dynamic_cast<engine::BaseButton*>(node);
    // The type is tested first, so only buttons are recorded. A button taken out of the tree and
    // added again is announced again, and without first_sight its handlers would be connected
    // twice and each click would play twice.
    if (!button || !first_sight(button)) return;
    // The handlers live in the button's own signals, so they go with it.
    button->pressed.connect(this, [this, button] {
        if (!button->is_disabled()) play_click(CLICK_SOUND);
    });
    button->pressed_while_disabled.connect(this, [this, button] {
        play_click(REFUSAL_SOUND);
        flash_refusal(button);
    });
}

// Colours the button with the refusal tint and then back, taking twice REFUSAL_FLASH_SECONDS in
// all. It ends at plain white, whatever modulate the button had before.
void SoundManager::flash_refusal(engine::BaseButton* button) {
    const engine::Color tint = engine::Color::hex(REFUSAL_TINT);
    auto tween = engine::create_tween(button);
    tween->set_trans(engine::Trans::Bounce).set_ease(engine::Ease::Out);
    tween->tween_property(button, "modulate", tint, REFUSAL_FLASH_SECONDS);
    tween->tween_property(button, "modulate", engine::WHITE, REFUSAL_FLASH_SECONDS);
}

void SoundManager::wire_darker(engine::Node* node) {
    auto* rect = dynamic_cast<engine::ColorRect*>(node);
    // The name is read when the node is added, so a rectangle renamed to "Darker" later gets no
    // click. first_sight stands last because it records the node, and other rectangles should not
    // fill the list.
    if (!rect || rect->get_name() != "Darker" || !first_sight(rect)) return;
    rect->gui_input_event.connect(this, [this](engine::InputEvent& event) {
        if (event.is_action_pressed("left_click")) play_click(CLICK_SOUND);
    });
}

bool SoundManager::first_sight(engine::Node* node) {
    // Pruning waits for both limits, which keeps the walk over the whole list rare. If the last
    // prune left 100 entries, the next comes at 256; if it left 300, at 600.
    if (wired_.size() >= FIRST_PRUNE && wired_.size() >= 2 * pruned_size_) {
        std::erase_if(wired_, [](const auto& entry) { return !entry.second; });
        pruned_size_ = wired_.size();
    }
    // try_emplace inserts only an unknown id, and its second value says whether it did, so one
    // lookup both asks and records.
    return wired_.try_emplace(node->get_id(), node).second;
}

}  // namespace xenopsy
