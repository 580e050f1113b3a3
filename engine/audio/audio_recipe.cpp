#include "engine/audio/audio_recipe.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

void report(const std::string& label, const std::string& message) {
    std::fprintf(stderr, "AUDIO RECIPE ERROR: %s: %s\n", label.c_str(), message.c_str());
}

// Reads the fields of one JSON object, reporting wrong types and values, and on
// finish() every field that nobody asked for.
class Fields {
public:
    Fields(const json& object, std::string label, std::string prefix = "")
        : object_(object), label_(std::move(label)), prefix_(std::move(prefix)) {}

    const json* get(const char* name) {
        known_.insert(name);
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    void fault(const char* name, const std::string& message) {
        report(label_, "field \"" + prefix_ + name + "\": " + message);
    }
    void number(const char* name, double& target, double lo, double hi) {
        const json* v = get(name);
        if (!v) return;
        if (!v->is_number()) return fault(name, "expected a number");
        double x = v->get<double>();
        if (x < lo || x > hi) {
            std::ostringstream range;
            range << "must lie between " << lo << " and " << hi;
            fault(name, range.str());
            x = std::clamp(x, lo, hi);
        }
        target = x;
    }
    void integer(const char* name, int& target, int lo, int hi) {
        double x = target;
        number(name, x, lo, hi);
        target = int(std::lround(x));
    }
    void seed(const char* name, uint32_t& target) {
        double x = target;
        number(name, x, 0, 4294967295.0);
        target = uint32_t(x);
    }
    void wave(const char* name, Waveform& target, bool allow_noise = true) {
        const json* v = get(name);
        if (!v) return;
        auto w = v->is_string() ? waveform_from_name(v->get<std::string>()) : std::nullopt;
        if (!w || (!allow_noise && *w == Waveform::Noise))
            return fault(name,
                         "expected one of square, saw, sine, triangle" + std::string(allow_noise ? ", noise" : ""));
        target = *w;
    }
    void finish() {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!known_.contains(it.key())) report(label_, "unknown field \"" + prefix_ + it.key() + "\"");
    }
    const std::string& label() const { return label_; }

private:
    const json& object_;
    std::string label_, prefix_;
    std::set<std::string, std::less<>> known_;
};

constexpr double LONG = 60.0;  // seconds: nothing we synthesise is longer

EffectRecipe read_effect(Fields& f) {
    EffectRecipe r;
    f.wave("wave", r.wave);
    f.number("attack", r.attack, 0, LONG);
    f.number("sustain", r.sustain, 0, LONG);
    f.number("punch", r.punch, 0, 1);
    f.number("decay", r.decay, 0, LONG);
    f.number("frequency", r.frequency, 1, 20000);
    f.number("min_frequency", r.min_frequency, 0, 20000);
    f.number("slide", r.slide, -100, 100);
    f.number("delta_slide", r.delta_slide, -1000, 1000);
    f.number("vibrato_depth", r.vibrato_depth, 0, 1);
    f.number("vibrato_speed", r.vibrato_speed, 0, 100);
    f.number("arpeggio", r.arpeggio, 0.05, 20);
    f.number("arpeggio_time", r.arpeggio_time, 0, LONG);
    f.number("duty", r.duty, 0, 1);
    f.number("duty_sweep", r.duty_sweep, -10, 10);
    f.number("lowpass_cutoff", r.lowpass_cutoff, 0, 20000);
    f.number("lowpass_sweep", r.lowpass_sweep, -100, 100);
    f.number("lowpass_resonance", r.lowpass_resonance, 0, 1);
    f.number("highpass_cutoff", r.highpass_cutoff, 0, 20000);
    f.number("highpass_sweep", r.highpass_sweep, -100, 100);
    f.number("flanger_offset", r.flanger_offset, 0, 0.05);
    f.number("flanger_sweep", r.flanger_sweep, -1, 1);
    f.number("repeat", r.repeat, 0, LONG);
    f.number("volume", r.volume, 0, 1);
    f.seed("seed", r.seed);
    return r;
}

// Notes as one string or a list of strings (a bar each, say), every string split at spaces.
std::vector<std::string> note_texts(const json& v) {
    std::vector<std::string> texts;
    auto split = [&](const std::string& text) {
        std::istringstream words(text);
        for (std::string w; words >> w;) texts.push_back(w);
    };
    if (v.is_string()) {
        split(v.get<std::string>());
    } else {
        for (const json& n : v) {
            if (n.is_string())
                split(n.get<std::string>());
            else
                texts.push_back("?");
        }
    }
    return texts;
}

LoopVoice read_voice(const json& object, const std::string& label, const std::string& prefix) {
    Fields f(object, label, prefix);
    LoopVoice v;
    int octave = 4;
    f.wave("wave", v.wave);
    f.integer("octave", octave, 0, 9);
    f.number("volume", v.volume, 0, 1);
    f.number("duty", v.duty, 0, 1);
    f.number("lowpass_cutoff", v.lowpass_cutoff, 0, 20000);
    f.number("attack", v.attack, 0, LONG);
    f.number("decay", v.decay, 0, LONG);
    f.number("sustain", v.sustain, 0, 1);
    f.number("release", v.release, 0, LONG);
    if (const json* notes = f.get("notes")) {
        if (!notes->is_string() && !notes->is_array()) {
            f.fault("notes", "expected a list of notes");
        } else {
            for (const std::string& text : note_texts(*notes)) {
                if (text == ".")
                    v.steps.push_back(LoopVoice::REST);
                else if (text == "-")
                    v.steps.push_back(LoopVoice::HOLD);
                else if (auto midi = parse_note(text, octave))
                    v.steps.push_back(*midi);
                else {
                    f.fault("notes", "\"" + text + "\" is not a note (C, F#5, Bb3, . for a rest, - to hold)");
                    v.steps.push_back(LoopVoice::REST);
                }
            }
        }
    }
    f.finish();
    return v;
}

LoopPartial read_partial(const json& object, const std::string& label, const std::string& prefix) {
    Fields f(object, label, prefix);
    LoopPartial p;
    f.wave("wave", p.wave, false);
    f.number("frequency", p.frequency, 1, 20000);
    f.number("volume", p.volume, 0, 1);
    f.number("wobble_rate", p.wobble_rate, 0, 100);
    f.number("wobble_depth", p.wobble_depth, 0, 1);
    f.finish();
    return p;
}

// Each element of an array field that holds objects, read by `read`.
template <typename T, typename Read>
std::vector<T> read_list(Fields& f, const char* name, Read read) {
    std::vector<T> items;
    const json* list = f.get(name);
    if (!list) return items;
    if (!list->is_array()) {
        f.fault(name, "expected a list");
        return items;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        std::string prefix = std::string(name) + "[" + std::to_string(i) + "].";
        if ((*list)[i].is_object())
            items.push_back(read((*list)[i], f.label(), prefix));
        else
            report(f.label(), "field \"" + prefix.substr(0, prefix.size() - 1) + "\": expected an object");
    }
    return items;
}

LayeredEffect::Layer read_layer(const json& object, const std::string& label, const std::string& prefix) {
    Fields f(object, label, prefix);
    LayeredEffect::Layer layer;
    f.number("delay", layer.delay, 0, LONG);
    layer.effect = read_effect(f);
    f.finish();
    return layer;
}

LayeredEffect read_layers(Fields& f) {
    LayeredEffect r;
    r.layers = read_list<LayeredEffect::Layer>(f, "layers", read_layer);
    return r;
}

LoopRecipe read_loop(Fields& f) {
    LoopRecipe r;
    f.number("tempo", r.tempo, 1, 1000);
    f.integer("steps_per_beat", r.steps_per_beat, 1, 64);
    f.number("length", r.length, 0, LONG);
    f.number("volume", r.volume, 0, 1);
    f.seed("seed", r.seed);
    r.voices = read_list<LoopVoice>(f, "voices", read_voice);
    r.partials = read_list<LoopPartial>(f, "partials", read_partial);
    // The pattern is as long as its longest voice unless the recipe says otherwise.
    int longest = 0;
    for (const LoopVoice& v : r.voices) longest = std::max(longest, int(v.steps.size()));
    r.steps = longest > 0 ? longest : r.steps;
    f.integer("steps", r.steps, 1, 4096);
    return r;
}

}  // namespace

std::optional<AudioRecipe> parse_audio_recipe(const json& j, const std::string& label) {
    if (!j.is_object()) {
        report(label, "expected a JSON object");
        return std::nullopt;
    }
    Fields f(j, label);
    std::string type = "effect";
    if (const json* t = f.get("type")) {
        if (t->is_string() && (*t == "effect" || *t == "layers" || *t == "loop"))
            type = t->get<std::string>();
        else
            f.fault("type", "expected \"effect\", \"layers\" or \"loop\"");
    }
    AudioRecipe recipe = type == "loop"     ? AudioRecipe(read_loop(f))
                         : type == "layers" ? AudioRecipe(read_layers(f))
                                            : AudioRecipe(read_effect(f));
    f.finish();
    return recipe;
}

std::optional<AudioRecipe> read_audio_recipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        report(file.string(), "cannot be read");
        return std::nullopt;
    }
    json j = json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (j.is_discarded()) {
        report(file.string(), "is not valid JSON");
        return std::nullopt;
    }
    return parse_audio_recipe(j, file.string());
}

std::vector<float> synthesize(const AudioRecipe& recipe, int rate) {
    if (auto* e = std::get_if<EffectRecipe>(&recipe)) return synthesize_effect(*e, rate);
    if (auto* l = std::get_if<LayeredEffect>(&recipe)) return synthesize_layers(*l, rate);
    return synthesize_loop(std::get<LoopRecipe>(recipe), rate);
}

bool is_loop(const AudioRecipe& recipe) { return std::holds_alternative<LoopRecipe>(recipe); }

}  // namespace engine
