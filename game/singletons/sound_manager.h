#pragma once
// All sound of the game, on the buses "Sound", "Music" and "Ambient": one-shot
// effects each on a player of its own (so they overlap), the interface click and
// refusal sounds that every button gets without its screen doing anything, and the
// music and ambience that loop through their track lists.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_ref.h"
#include "engine/task/task.h"
#include "game/records/sound_paths.h"

namespace engine {
class AudioStream;
class AudioStreamPlayer;
class BaseButton;
class MusicPlayer;
class MusicTrack;
class SceneTree;
}  // namespace engine

namespace xenopsy {

class SoundManager : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "SoundManager";
    static SoundManager& of(const engine::Node& from);
    static SoundManager& of(const engine::SceneTree& tree);

    static inline const std::array<SoundPath, 1> TRACKS{SoundPath{"audio/music/music_1.ogg"}};
    static inline const std::array<SoundPath, 1> AMBIENTS{SoundPath{"audio/sounds/hum_2.wav"}};
    static inline const SoundPath CLICK_SOUND{"audio/sounds/computer_beep_1.wav"};
    static inline const SoundPath REFUSAL_SOUND{"audio/sounds/ui_locked.wav"};
    // The refused button's flash: to this tint and back, each half this long.
    static constexpr const char* REFUSAL_TINT = "ff9595";
    static constexpr double REFUSAL_FLASH_SECONDS = 0.5;

    SoundManager();
    ~SoundManager() override;

    // --- one-shot effects
    // Plays `sound` once on a player of its own, added at the end of the frame and
    // removed when the sound is over; at a random pitch when `pitch`. The handle lets the
    // caller stop its own play later.
    engine::NodeRef<engine::AudioStreamPlayer> play_sound(std::string_view sound, bool pitch,
                                                          const std::string& bus = "Sound");
    // Stops the first player still playing `stream`.
    void stop_sound(std::string_view stream);
    // Stops the play `play_sound` handed out, whichever others play the same sound.
    void stop_sound(const engine::NodeRef<engine::AudioStreamPlayer>& played);
    // Stops every player that is playing, music and ambience included.
    void stop_sounds();

    // --- music and ambience; each loops by starting a random track when one ends
    void shuffle_songs();
    void play_music(std::shared_ptr<const engine::MusicTrack> track);
    void pause_music(bool is_paused);
    void shuffle_amb();
    void play_amb(std::shared_ptr<const engine::AudioStream> track);
    void pause_amb(bool is_paused);

    // A pitch factor between 0.8 and 1.2, never within 0.1 of the one before.
    double random_pitch();

    // --- the interface click: one sound at a time, a new click restarts it
    void play_click(std::string_view sound);

    // --- players, for the screens that read them
    engine::AudioStreamPlayer& get_click_player() const { return *click_player_; }
    engine::MusicPlayer& get_music_player() const { return *music_player_; }
    engine::AudioStreamPlayer& get_ambient_player() const { return *ambient_player_; }

    void enter_tree() override;
    void exit_tree() override;

private:
    engine::Task<> run_one_shot(engine::NodeRef<engine::AudioStreamPlayer> player);
    void add_pending_players();
    // Gives interface nodes their sounds as they enter the tree.
    void _on_node_added(engine::Node* node);
    void wire_button(engine::Node* node);
    void wire_darker(engine::Node* node);
    void flash_refusal(engine::BaseButton* button);
    // True the first time a node is seen: each gets its handlers once.
    bool first_sight(engine::Node* node);

    engine::AudioStreamPlayer* click_player_;
    engine::MusicPlayer* music_player_;
    engine::AudioStreamPlayer* ambient_player_;
    double last_pitch_ = 1.0;
    // One-shot players waiting for the end of the frame.
    std::vector<std::unique_ptr<engine::AudioStreamPlayer>> pending_;
    std::unordered_map<uint64_t, engine::NodeRef<engine::Node>> wired_;
    size_t pruned_size_ = 0;
    engine::ScopedConnection node_added_;
};

}  // namespace xenopsy
