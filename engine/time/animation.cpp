/*
 * Builds keyframe tracks and callback lists in time order and computes a track's value at a given
 * moment. Both insertions put an entry behind those of equal time, and sampling relies on that
 * order for its binary search. Sampling finds the two keys around the moment, eases the progress
 * between them and blends their values.
 */
#include "engine/time/animation.h"

#include <algorithm>

namespace engine {

namespace {

// A bool keeps the earlier key's value until the next key is reached, and so do two keys of
// different kinds, which cannot be interpolated.
PropertyValue blend(const PropertyValue& a, const PropertyValue& b, double t) {
    return std::visit(
        [&](const auto& from) -> PropertyValue {
            using T = std::decay_t<decltype(from)>;
            const T* to = std::get_if<T>(&b);
            if constexpr (std::is_same_v<T, bool>) {
                return from;
            } else {
                return to ? lerp(from, *to, t) : from;
            }
        },
        a);
}

}  // namespace

ValueTrack& ValueTrack::key(double time, PropertyValue value, Trans trans, Ease ease) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, Keyframe{time, value, trans, ease});
    return *this;
}

PropertyValue ValueTrack::sample(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`; the one before it starts the segment. With keys at 0,
    // 1 and 3, time 2 falls between 1 and 3 and gives t = 0.5.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    double span = b.time - a.time;
    double t = span > 0 ? (time - a.time) / span : 1;
    return blend(a.value, b.value, engine::ease(a.trans, a.ease, t));
}

ValueTrack& Animation::add_track(std::string path, std::string property) {
    tracks.push_back(ValueTrack{std::move(path), std::move(property), {}});
    // The reference points into the vector, so a further add_track may invalidate it.
    return tracks.back();
}

Animation& Animation::add_callback(double time, std::function<void()> fn) {
    return insert_callback(CallbackKey{time, {}, std::move(fn)});
}

Animation& Animation::add_callback(double time, std::string name) {
    return insert_callback(CallbackKey{time, std::move(name), {}});
}

Animation& Animation::insert_callback(CallbackKey key) {
    auto at = std::upper_bound(callbacks.begin(), callbacks.end(), key.time,
                               [](double t, const CallbackKey& k) { return t < k.time; });
    callbacks.insert(at, std::move(key));
    return *this;
}

}  // namespace engine
