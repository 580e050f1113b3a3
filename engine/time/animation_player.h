#pragma once
// Plays named keyframe animations on the nodes around it. Tracks name their node by
// a path relative to the player and their value by a property name; built-in names
// come from find_property, and a game node's own values are bound here by name.
// Time runs in whole nanoseconds of the game clock, like the timers: an animation
// of 1 s played before a frame ends on the 60th fixed frame. Playing sets the start
// values at once; keys fire as the play head passes them (a key at the start fires
// on the first update).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/time/animation.h"

namespace engine {

class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    // --- library (adding the playing animation's name again stops it)
    void add_animation(const std::string& name, Animation animation);
    void add_animations(std::map<std::string, Animation> animations);
    bool has_animation(const std::string& name) const { return animations_.count(name) > 0; }

    // --- bindings for values and calls that are not built in
    template <typename T>
    void bind_property(const std::string& path, const std::string& property, Property<T> access) {
        bindings_[path + ":" + property] = AnyProperty(std::move(access));
    }
    void bind_callback(const std::string& name, std::function<void()> fn) { callbacks_[name] = std::move(fn); }

    // --- playback
    // From the start; the animation already playing carries on (turning forwards).
    void play(const std::string& name);
    // From the end towards the start; the animation already playing turns round.
    void play_backwards(const std::string& name);
    // Halts where it is; the values stay and the next play starts over.
    void stop();
    // Moves the play head of the last played animation, setting its values when `update`.
    void seek(double seconds, bool update = true);
    bool is_playing() const { return playing_; }
    // The playing animation's name; empty when stopped.
    std::string get_current_animation() const { return playing_ ? current_ : std::string(); }
    double get_current_position() const;

    // After the last frame of a play that was not looping, with the animation's name.
    Signal<std::string> animation_finished;

    void process(double delta) override;

private:
    struct BoundTrack {
        const ValueTrack* track;
        NodeRef<Node> node;
        AnyProperty property;
    };

    void start(const std::string& name, bool backwards);
    void bind_tracks();
    void apply_values();
    // Calls the keys in the stretch the play head crossed; false when a call stopped,
    // restarted or freed the player.
    bool fire_callbacks(int64_t from_ns, int64_t to_ns, bool include_from);
    int64_t length_ns() const;
    // Moves the play head by `delta_ns`, setting values and firing keys; false when a
    // key's call stopped, restarted or freed the player.
    bool move_head(int64_t delta_ns);

    std::map<std::string, Animation> animations_;
    std::map<std::string, AnyProperty> bindings_;
    std::map<std::string, std::function<void()>> callbacks_;
    std::vector<BoundTrack> bound_;
    const Animation* animation_ = nullptr;
    std::string current_;
    int64_t position_ns_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    // Keys exactly at the play head fire on the next update (set when a play starts).
    bool fire_at_head_ = false;
    uint64_t started_frame_ = 0;
    // Changes with every play and stop, so a key's call can tell it redirected the player.
    uint64_t play_serial_ = 0;
};

}  // namespace engine
