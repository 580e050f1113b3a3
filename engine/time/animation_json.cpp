#include "engine/time/animation_json.h"

#include <cstdio>
#include <fstream>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

// Names the place of a fault for the error line: "file: anim.tracks[0].keys[1]".
struct Where {
    std::string_view source;
    std::string field;

    void report(const char* what) const {
        std::fprintf(stderr, "ANIMATION CONTENT %.*s: %s: %s\n", int(source.size()), source.data(), field.c_str(),
                     what);
    }
};

std::optional<PropertyValue> parse_value(const json& v) {
    if (v.is_boolean()) return PropertyValue(v.get<bool>());
    if (v.is_number()) return PropertyValue(v.get<float>());
    if (v.is_string()) {
        if (auto c = Color::from_hex(v.get<std::string>())) return PropertyValue(*c);
        return std::nullopt;
    }
    if (!v.is_array()) return std::nullopt;
    for (auto& n : v)
        if (!n.is_number()) return std::nullopt;
    if (v.size() == 2) return PropertyValue(Vec2{v[0].get<float>(), v[1].get<float>()});
    if (v.size() == 3) return PropertyValue(Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    if (v.size() == 4)
        return PropertyValue(Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    return std::nullopt;
}

bool read_key(const json& k, const Where& where, ValueTrack& track) {
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value")) {
        where.report("a key needs a number \"time\" and a \"value\"");
        return false;
    }
    std::optional<PropertyValue> value = parse_value(k["value"]);
    if (!value) {
        where.report("\"value\" is not a bool, number, [x, y], colour array or hex colour");
        return false;
    }
    if (track.kind() >= 0 && int(value->index()) != track.kind()) {
        where.report("\"value\" is of another kind than the track's first key");
        return false;
    }
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
    if (k.contains("trans")) {
        auto t = k["trans"].is_string() ? parse_trans(k["trans"].get<std::string>()) : std::nullopt;
        if (!t) {
            where.report("unknown \"trans\"");
            return false;
        }
        trans = *t;
    }
    if (k.contains("ease")) {
        auto e = k["ease"].is_string() ? parse_ease(k["ease"].get<std::string>()) : std::nullopt;
        if (!e) {
            where.report("unknown \"ease\" (in, out, in_out)");
            return false;
        }
        ease = *e;
    }
    track.key(k["time"].get<double>(), *value, trans, ease);
    return true;
}

void read_tracks(const json& tracks, const Where& where, Animation& animation) {
    if (!tracks.is_array()) {
        where.report("\"tracks\" is not an array");
        return;
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const json& t = tracks[i];
        Where at{where.source, where.field + ".tracks[" + std::to_string(i) + "]"};
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string() || !t.contains("keys") ||
            !t["keys"].is_array() || (t.contains("path") && !t["path"].is_string())) {
            at.report("a track needs a string \"property\", a \"keys\" array and a string \"path\" if any");
            continue;
        }
        ValueTrack track;
        track.path = t.value("path", std::string(".."));
        track.property = t["property"].get<std::string>();
        for (size_t k = 0; k < t["keys"].size(); ++k)
            read_key(t["keys"][k], Where{where.source, at.field + ".keys[" + std::to_string(k) + "]"}, track);
        if (!track.keys.empty()) animation.tracks.push_back(std::move(track));
    }
}

void read_callbacks(const json& callbacks, const Where& where, Animation& animation) {
    if (!callbacks.is_array()) {
        where.report("\"callbacks\" is not an array");
        return;
    }
    for (size_t i = 0; i < callbacks.size(); ++i) {
        const json& c = callbacks[i];
        if (!c.is_object() || !c.contains("time") || !c["time"].is_number() || !c.contains("name") ||
            !c["name"].is_string()) {
            Where{where.source, where.field + ".callbacks[" + std::to_string(i) + "]"}.report(
                "a callback needs a number \"time\" and a string \"name\"");
            continue;
        }
        animation.add_callback(c["time"].get<double>(), c["name"].get<std::string>());
    }
}

}  // namespace

std::map<std::string, Animation> parse_animations(const json& data, std::string_view source) {
    std::map<std::string, Animation> out;
    if (!data.is_object()) {
        Where{source, "(top)"}.report("not an object of named animations");
        return out;
    }
    for (auto& [name, a] : data.items()) {
        Where where{source, name};
        if (!a.is_object() || !a.contains("length") || !a["length"].is_number() || a["length"].get<double>() < 0 ||
            (a.contains("loop") && !a["loop"].is_boolean())) {
            where.report("an animation needs a \"length\" of zero or more seconds and a bool \"loop\" if any");
            continue;
        }
        Animation animation;
        animation.length = a["length"].get<double>();
        animation.loop = a.value("loop", false);
        if (a.contains("tracks")) read_tracks(a["tracks"], where, animation);
        if (a.contains("callbacks")) read_callbacks(a["callbacks"], where, animation);
        out[name] = std::move(animation);
    }
    return out;
}

std::map<std::string, Animation> load_animations_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string source = path.string();
    if (!in) {
        Where{source, "(file)"}.report("cannot be read");
        return {};
    }
    try {
        return parse_animations(json::parse(in, nullptr, true, true), source);
    } catch (const json::exception& e) {
        Where{source, "(file)"}.report(e.what());
        return {};
    }
}

}  // namespace engine
