/*
 * Turns a JSON object of named animations into Animation values. Control descends from the file to
 * the animations, then to their tracks, callbacks and keys, handing a ContentReader down at every
 * step. Reading goes on after a bad entry so that faults in its neighbours are still reported, and
 * an entry that did not read soundly is not added to its parent.
 */
#include "engine/time/animation_json.h"

#include <optional>

namespace engine {

namespace {

// Times and lengths of an animation: an hour is far past any.
constexpr Limits<double> SECONDS{0, 3600};

// The kind follows from the JSON: true/false, a number, [x, y], else a colour.
std::optional<PropertyValue> read_value(ContentReader& v) {
    bool flag = false;
    float number = 0;
    Vec2 point;
    Color color;
    if (v.is_boolean()) return v.get(flag) ? std::optional<PropertyValue>(flag) : std::nullopt;
    if (v.is_number()) return v.get(number) ? std::optional<PropertyValue>(number) : std::nullopt;
    // The element count tells a point from a colour: two make a Vec2, three or four a Color.
    if (v.is_array() && v.size() == 2) return v.get(point) ? std::optional<PropertyValue>(point) : std::nullopt;
    if (v.is_string() || (v.is_array() && (v.size() == 3 || v.size() == 4)))
        return v.get(color) ? std::optional<PropertyValue>(color) : std::nullopt;
    v.fault("expected a bool, number, [x, y], colour array or hex colour");
    return std::nullopt;
}

// An optional field holding a name that `parse` knows; false after a fault.
template <typename T, typename Parse>
bool read_named(ContentReader& k, const char* key, T& out, Parse parse, const char* hint) {
    std::string name;
    // An absent field is fine and leaves the default in `out`; a field that is present but did not
    // read counts as a fault.
    if (!k.read_optional(key, name)) return !k.has(key);
    const auto parsed = parse(name);
    if (!parsed) return k.fault(key, "unknown \"" + name + "\"" + hint), false;
    out = *parsed;
    return true;
}

void read_key(ContentReader& k, ValueTrack& track) {
    double time = 0;
    bool sound = k.read("time", time, SECONDS);
    std::optional<PropertyValue> value;
    if (auto v = k.field("value")) value = read_value(*v);
    // A track without keys has kind -1, so its first accepted key sets the kind that later ones
    // must match.
    if (value && track.kind() >= 0 && int(value->index()) != track.kind()) {
        k.fault("value", "of another kind than the track's first key");
        value.reset();
    }
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
    // The call stands before `&& sound` so that it runs even after an earlier fault; the other way
    // round, short-circuiting would skip this field's check.
    sound = read_named(k, "trans", trans, parse_trans, "") && sound;
    sound = read_named(k, "ease", ease, parse_ease, " (in, out, in_out)") && sound;
    if (sound && value) track.key(time, *value, trans, ease);
}

void read_track(ContentReader& t, Animation& animation) {
    ValueTrack track;
    track.path = "..";
    t.read_optional("path", track.path);
    // Without a property name the track is given up before its keys are read.
    if (!t.read("property", track.property)) return;
    t.each("keys", [&](ContentReader& key) { read_key(key, track); });
    if (!track.keys.empty()) animation.tracks.push_back(std::move(track));
}

}  // namespace

std::map<std::string, Animation> parse_animations(ContentReader& data) {
    std::map<std::string, Animation> out;
    data.each_field([&](const std::string& name, ContentReader& a) {
        Animation animation;
        const bool timed = a.read("length", animation.length, SECONDS);
        a.read_optional("loop", animation.loop);
        a.each(
            "tracks", [&](ContentReader& track) { read_track(track, animation); }, {}, false);
        a.each(
            "callbacks",
            [&](ContentReader& c) {
                double time = 0;
                std::string callback;
                const bool timed_callback = c.read("time", time, SECONDS);
                // The name is read before `timed_callback` is tested, so a bad time does not hide
                // a bad name.
                if (c.read("name", callback) && timed_callback) animation.add_callback(time, callback);
            },
            {}, false);
        // Faults inside were reported; one without a length is left out whole.
        if (timed) out[name] = std::move(animation);
    });
    return out;
}

std::map<std::string, Animation> load_animations_file(const std::filesystem::path& path, const std::string& label,
                                                      FaultLog& log) {
    ContentReader data(read_content(path, label, log), label, log);
    if (!data.valid()) return {};
    return parse_animations(data);
}

}  // namespace engine
