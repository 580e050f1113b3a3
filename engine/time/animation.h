#pragma once
// A named keyframe animation as data: value tracks that set a property of a node
// (named by its path relative to the player and the property's name, as content
// writes them) and callback keys. An AnimationPlayer plays it; animation_json.h
// reads it from content.

#include <functional>
#include <string>
#include <vector>

#include "engine/time/easing.h"
#include "engine/time/property.h"

namespace engine {

struct Keyframe {
    double time = 0;
    PropertyValue value;
    // Curve from this key to the next one; bool tracks jump at each key.
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
};

struct ValueTrack {
    // Relative to the player: ".." is the node that holds it.
    std::string path = "..";
    std::string property;
    // In time order.
    std::vector<Keyframe> keys;

    // Adds a key in time order (floats as 0.5f).
    ValueTrack& key(double time, PropertyValue value, Trans trans = Trans::Linear, Ease ease = Ease::InOut);
    // The track's value at `time`: the first key's value before it, the last one's after.
    PropertyValue sample(double time) const;
    // The value kind of the first key (an index of PropertyValue); -1 without keys.
    int kind() const { return keys.empty() ? -1 : int(keys.front().value.index()); }
};

// A call at a moment of the animation: `fn` when set, else the player's callback named `name`.
struct CallbackKey {
    double time = 0;
    std::string name;
    std::function<void()> fn;
};

struct Animation {
    double length = 1;
    bool loop = false;
    std::vector<ValueTrack> tracks;
    // In time order.
    std::vector<CallbackKey> callbacks;

    // --- building in code
    ValueTrack& add_track(std::string path, std::string property);
    Animation& add_callback(double time, std::function<void()> fn);
    Animation& add_callback(double time, std::string name);

private:
    Animation& insert_callback(CallbackKey key);
};

}  // namespace engine
