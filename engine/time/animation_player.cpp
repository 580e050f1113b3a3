/*
 * Plays one animation at a time from a library held by name. Starting a play resolves the tracks
 * to nodes and properties, puts the head at one end and sets the values there; every update then
 * moves the head, sets the values and calls the callback keys it crossed. Those calls may stop,
 * restart or free the player, so a serial number and a life token are checked after each of them,
 * and a false result travels up to end the update at once.
 */
#include "engine/time/animation_player.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/time/clock_ns.h"

namespace engine {

namespace {

const char* kind_name(int kind) {
    // Indexed by ValueTrack::kind(), so the order has to follow the alternatives of PropertyValue.
    static const char* names[] = {"bool", "float", "Vec2", "Color"};
    return kind >= 0 && kind < 4 ? names[kind] : "unknown";
}

void set_value(const AnyProperty& property, Node& node, const PropertyValue& value) {
    std::visit(
        [&](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            if constexpr (!std::is_same_v<P, std::monostate>) {
                using T = std::decay_t<decltype(p.get(node))>;
                // A value of another type than the property's is ignored rather than converted.
                if (auto* v = std::get_if<T>(&value)) p.set(node, *v);
            }
        },
        property);
}

}  // namespace

void AnimationPlayer::add_animation(const std::string& name, Animation animation) {
    // `animation_` and the bound tracks point into the stored animation, so they are dropped
    // before it is overwritten, even when it is no longer playing. Other names need no such care,
    // because a std::map keeps its elements in place.
    if (animation_ && name == current_) {
        stop();
        animation_ = nullptr;
        bound_.clear();
        current_.clear();
    }
    animations_[name] = std::move(animation);
}

void AnimationPlayer::add_animations(std::map<std::string, Animation> animations) {
    for (auto& [name, animation] : animations) add_animation(name, std::move(animation));
}

void AnimationPlayer::play(const std::string& name) { start(name, false); }
void AnimationPlayer::play_backwards(const std::string& name) { start(name, true); }

void AnimationPlayer::start(const std::string& name, bool backwards) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        std::fprintf(stderr, "ANIMATION NOT FOUND: '%s' ON '%s'\n", name.c_str(), this->get_name().c_str());
        return;
    }
    // Counts even when the same animation carries on, so a callback that calls play ends the pass
    // of keys it was called from.
    ++play_serial_;
    if (playing_ && current_ == name) {
        backwards_ = backwards;
        return;
    }
    animation_ = &it->second;
    current_ = name;
    backwards_ = backwards;
    bind_tracks();
    // length_ns reads `animation_`, which therefore has to be set by now.
    position_ns_ = backwards ? length_ns() : 0;
    playing_ = true;
    fire_at_head_ = true;
    started_frame_ = get_tree() ? get_tree()->frame_count() : 0;
    apply_values();
}

void AnimationPlayer::stop() {
    ++play_serial_;
    playing_ = false;
    position_ns_ = 0;
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!animation_) return;
    // The head is kept within the animation. Callback keys that the jump passes over are not
    // called.
    position_ns_ = std::clamp<int64_t>(seconds_to_ns(seconds), 0, length_ns());
    if (update) apply_values();
}

double AnimationPlayer::get_current_position() const { return ns_to_seconds(position_ns_); }

int64_t AnimationPlayer::length_ns() const {
    return animation_ ? std::max<int64_t>(0, seconds_to_ns(animation_->length)) : 0;
}

void AnimationPlayer::bind_tracks() {
    bound_.clear();
    for (const ValueTrack& track : animation_->tracks) {
        if (track.keys.empty()) continue;
        Node* node = get_node(track.path);
        if (!node) {
            std::fprintf(stderr, "ANIMATION '%s': NO NODE AT '%s'\n", current_.c_str(), track.path.c_str());
            continue;
        }
        // A binding made by the game wins over a built-in property of the same name. The path is
        // compared as text, so it must be spelled as in the track.
        auto custom = bindings_.find(track.path + ":" + track.property);
        AnyProperty property = custom != bindings_.end() ? custom->second : find_property(*node, track.property);
        // An AnyProperty has its empty state at index 0, hence the shift by one. A property that
        // was not found gives -1, which a track with keys cannot have.
        if (int(property.index()) - 1 != track.kind()) {
            std::fprintf(stderr, "ANIMATION '%s': NODE '%s' HAS NO %s PROPERTY '%s'\n", current_.c_str(),
                         track.path.c_str(), kind_name(track.kind()), track.property.c_str());
            continue;
        }
        bound_.push_back(BoundTrack{&track, NodeRef<Node>(node), std::move(property)});
    }
    // This is only a warning: names are looked up again when the key fires, so a callback bound
    // during the play still works.
    for (const CallbackKey& key : animation_->callbacks)
        if (!key.fn && !callbacks_.count(key.name))
            std::fprintf(stderr, "ANIMATION '%s': NO CALLBACK NAMED '%s'\n", current_.c_str(), key.name.c_str());
}

void AnimationPlayer::apply_values() {
    double t = ns_to_seconds(position_ns_);
    for (const BoundTrack& bound : bound_)
        if (Node* node = bound.node.get()) set_value(bound.property, *node, bound.track->sample(t));
}

bool AnimationPlayer::fire_callbacks(int64_t from_ns, int64_t to_ns, bool include_from) {
    // The stretch excludes its start and includes its end, so a key where one update ends and the
    // next begins fires once. `include_from` adds the start for a fresh play or a wrapped loop,
    // also when the head has not moved.
    auto crossed = [&](int64_t at) {
        if (at == from_ns) return include_from;
        return from_ns <= to_ns ? (at > from_ns && at <= to_ns) : (at < from_ns && at >= to_ns);
    };
    auto life = this->life();
    const uint64_t serial = play_serial_;
    size_t count = animation_->callbacks.size();
    // Keys in the order the head meets them; looked up again after each call.
    for (size_t n = 0; n < count; ++n) {
        size_t i = from_ns <= to_ns ? n : count - 1 - n;
        const CallbackKey& key = animation_->callbacks[i];
        if (!crossed(seconds_to_ns(key.time))) continue;
        std::function<void()> fn = key.fn;
        if (!fn) {
            auto named = callbacks_.find(key.name);
            if (named == callbacks_.end()) continue;
            fn = named->second;  // a copy: the call may rebind its own name
        }
        fn();
        // The life token is tested first, because `play_serial_` must not be read once the player
        // is gone.
        if (!life->node || play_serial_ != serial) return false;
    }
    return true;
}

bool AnimationPlayer::move_head(int64_t delta_ns) {
    const int64_t length = length_ns();
    // A looping animation of zero length is treated as not looping, as the wrap below would
    // otherwise never end.
    const bool loop = animation_->loop && length > 0;
    bool include = fire_at_head_;
    fire_at_head_ = false;
    int64_t from = position_ns_;
    int64_t to = backwards_ ? from - delta_ns : from + delta_ns;

    // Each time a loop wraps, the keys up to the end (or the start) fire first.
    if (loop) {
        // With a length of 1 s, a head at 0.9 s and a step of 0.2 s, the keys after 0.9 up to 1.0
        // fire, then the head goes on from 0 to 0.1 with a key at 0 included. Landing exactly on
        // the end wraps as well.
        while (backwards_ ? to <= 0 : to >= length) {
            if (!fire_callbacks(from, backwards_ ? 0 : length, include)) return false;
            from = backwards_ ? length : 0;
            to += backwards_ ? length : -length;
            include = true;
        }
    } else {
        to = std::clamp<int64_t>(to, 0, length);
    }
    // Position and values are set before the last stretch fires, so its callbacks see the new
    // state and a seek made by one of them holds.
    position_ns_ = to;
    apply_values();
    return fire_callbacks(from, to, include);
}

void AnimationPlayer::process(double delta) {
    if (!playing_ || !animation_) return;
    // The frame a play started in had already passed.
    int64_t delta_ns = get_tree()->frame_count() == started_frame_ ? 0 : seconds_to_ns(delta);
    // After false no member may be touched, since the player may have been freed.
    if (!move_head(delta_ns)) return;
    bool ended = !animation_->loop || length_ns() == 0;
    ended = ended && position_ns_ == (backwards_ ? 0 : length_ns());
    if (!ended) return;
    // Cleared before the signal, so a listener that plays the same animation starts it afresh
    // instead of carrying on.
    playing_ = false;
    std::string name = current_;
    // Last: a listener may free the player.
    animation_finished.emit(name);
}

}  // namespace engine
