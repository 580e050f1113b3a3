/*
 * Turns a JSON object into one of three kinds of recipe and renders a recipe to samples. Fields
 * wraps a ContentReader so that the read functions can state a field's name, target and range in
 * one line. parse_audio_recipe picks the read function by the "type" field, then checks the length
 * of the finished recipe, because ranges on single fields cannot bound their sum. synthesize
 * repeats that check and hands the recipe to the synth for the type it holds.
 */
#include "engine/audio/audio_recipe.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

// The fields of one recipe object, by the content reader.
class Fields {
public:
    explicit Fields(ContentReader& reader) : reader_(reader) {}

    void number(const char* name, double& target, double lo, double hi) {
        reader_.read_optional(name, target, between(lo, hi));
    }
    void integer(const char* name, int& target, int lo, int hi) {
        reader_.read_optional(name, target, between(lo, hi));
    }
    void seed(const char* name, uint32_t& target) { reader_.read_optional(name, target); }
    // Leaves `target` as it was when the field is absent, is not text or names no permitted wave.
    // With `allow_noise` false, noise is refused like an unknown name and the fault does not offer
    // it.
    void wave(const char* name, Waveform& target, bool allow_noise = true) {
        auto value = reader_.field(name, false);
        std::string text;
        if (!value || !value->get(text)) return;
        auto w = waveform_from_name(text);
        if (!w || (!allow_noise && *w == Waveform::Noise))
            return value->fault("expected one of square, saw, sine, triangle" +
                                std::string(allow_noise ? ", noise" : ""));
        target = *w;
    }
    ContentReader& reader() { return reader_; }

private:
    ContentReader& reader_;
};

// Starts from the struct's own defaults. Each time is limited to MAX_SYNTH_SECONDS by itself; the
// total is checked later, in parse_audio_recipe.
EffectRecipe read_effect(Fields& f) {
    EffectRecipe r;
    f.wave("wave", r.wave);
    f.number("attack", r.attack, 0, MAX_SYNTH_SECONDS);
    f.number("sustain", r.sustain, 0, MAX_SYNTH_SECONDS);
    f.number("punch", r.punch, 0, 1);
    f.number("decay", r.decay, 0, MAX_SYNTH_SECONDS);
    f.number("frequency", r.frequency, 1, 20000);
    f.number("min_frequency", r.min_frequency, 0, 20000);
    f.number("slide", r.slide, -100, 100);
    f.number("delta_slide", r.delta_slide, -1000, 1000);
    f.number("vibrato_depth", r.vibrato_depth, 0, 1);
    f.number("vibrato_speed", r.vibrato_speed, 0, 100);
    // A frequency multiplier, so its range stays above zero: 1.5 takes 440 Hz to 660 Hz, and 1
    // means no jump.
    f.number("arpeggio", r.arpeggio, 0.05, 20);
    f.number("arpeggio_time", r.arpeggio_time, 0, MAX_SYNTH_SECONDS);
    f.number("duty", r.duty, 0, 1);
    f.number("duty_sweep", r.duty_sweep, -10, 10);
    // A cutoff of 0 is in range because synthesize_effect takes it as leaving the filter out; the
    // same holds for highpass_cutoff.
    f.number("lowpass_cutoff", r.lowpass_cutoff, 0, 20000);
    f.number("lowpass_sweep", r.lowpass_sweep, -100, 100);
    f.number("lowpass_resonance", r.lowpass_resonance, 0, 1);
    f.number("highpass_cutoff", r.highpass_cutoff, 0, 20000);
    f.number("highpass_sweep", r.highpass_sweep, -100, 100);
    // The 0.05 s limit matches the flanger's delay line, which holds a twentieth of a second; a
    // longer delay would be clamped there.
    f.number("flanger_offset", r.flanger_offset, 0, 0.05);
    f.number("flanger_sweep", r.flanger_sweep, -1, 1);
    f.number("repeat", r.repeat, 0, MAX_SYNTH_SECONDS);
    f.number("volume", r.volume, 0, 1);
    f.seed("seed", r.seed);
    return r;
}

// Notes as one string or a list of strings (a bar each, say), every string split at spaces.
void read_notes(ContentReader& notes, int octave, LoopVoice& v) {
    std::vector<std::string> bars;
    if (notes.is_string()) {
        // A single string becomes a list of one bar, so both forms share the loop below.
        bars.emplace_back();
        notes.get(bars.back());
    } else if (!notes.get(bars)) {
        return;
    }
    for (const std::string& bar : bars) {
        std::istringstream words(bar);
        for (std::string text; words >> text;) {
            if (text == ".")
                v.steps.push_back(LoopVoice::REST);
            else if (text == "-")
                v.steps.push_back(LoopVoice::HOLD);
            else if (auto midi = parse_note(text, octave))
                v.steps.push_back(*midi);
            else {
                notes.fault("\"" + text + "\" is not a note (C, F#5, Bb3, . for a rest, - to hold)");
                // A bad word still takes up its step, as a rest, so the notes after it keep their
                // place against the other voices.
                v.steps.push_back(LoopVoice::REST);
            }
        }
    }
}

LoopVoice read_voice(ContentReader& reader) {
    Fields f(reader);
    LoopVoice v;
    int octave = 4;
    f.wave("wave", v.wave);
    // Has to be read before the notes: the octave is not stored in the voice and only serves to
    // parse them.
    f.integer("octave", octave, 0, 9);
    f.number("volume", v.volume, 0, 1);
    f.number("duty", v.duty, 0, 1);
    f.number("lowpass_cutoff", v.lowpass_cutoff, 0, 20000);
    f.number("attack", v.attack, 0, MAX_SYNTH_SECONDS);
    f.number("decay", v.decay, 0, MAX_SYNTH_SECONDS);
    f.number("sustain", v.sustain, 0, 1);
    f.number("release", v.release, 0, MAX_SYNTH_SECONDS);
    if (auto notes = reader.field("notes", false)) read_notes(*notes, octave, v);
    return v;
}

LoopPartial read_partial(ContentReader& reader) {
    Fields f(reader);
    LoopPartial p;
    // Passing false refuses noise here, unlike for effects and voices.
    f.wave("wave", p.wave, false);
    f.number("frequency", p.frequency, 1, 20000);
    f.number("volume", p.volume, 0, 1);
    f.number("wobble_rate", p.wobble_rate, 0, 100);
    f.number("wobble_depth", p.wobble_depth, 0, 1);
    return p;
}

// Collects the layers in the order they are listed; a recipe without any gives an empty one, whose
// length is 0.
LayeredEffect read_layers(Fields& f) {
    LayeredEffect r;
    f.reader().each(
        "layers",
        [&](ContentReader& reader) {
            Fields layer_fields(reader);
            LayeredEffect::Layer layer;
            layer_fields.number("delay", layer.delay, 0, MAX_SYNTH_SECONDS);
            // Reads from the same object as the delay, so a layer is written as an effect's fields
            // with "delay" beside them.
            layer.effect = read_effect(layer_fields);
            r.layers.push_back(layer);
        },
        {}, false);
    return r;
}

LoopRecipe read_loop(Fields& f) {
    LoopRecipe r;
    f.number("tempo", r.tempo, 1, 1000);
    f.integer("steps_per_beat", r.steps_per_beat, 1, 64);
    f.number("length", r.length, 0, MAX_SYNTH_SECONDS);
    f.number("volume", r.volume, 0, 1);
    f.seed("seed", r.seed);
    f.reader().each(
        "voices", [&](ContentReader& voice) { r.voices.push_back(read_voice(voice)); }, {}, false);
    f.reader().each(
        "partials", [&](ContentReader& partial) { r.partials.push_back(read_partial(partial)); }, {}, false);
    // The pattern is as long as its longest voice unless the recipe says otherwise.
    int longest = 0;
    for (const LoopVoice& v : r.voices) longest = std::max(longest, int(v.steps.size()));
    // Without any notes the struct's default stands. Voices of 16 and 12 steps give 16, which an
    // explicit "steps" of 32 then replaces; this is why the voices are read first and "steps"
    // last.
    r.steps = longest > 0 ? longest : r.steps;
    f.integer("steps", r.steps, 1, 4096);
    return r;
}

// Works through std::visit, so every type in AudioRecipe must offer length_seconds().
double recipe_seconds(const AudioRecipe& recipe) {
    return std::visit([](const auto& r) { return r.length_seconds(); }, recipe);
}

}  // namespace

std::optional<AudioRecipe> parse_audio_recipe(ContentReader& reader) {
    if (!reader.is_object()) {
        // Only a valid value of the wrong kind is reported here; an invalid reader returns nullopt
        // with no further fault.
        if (reader.valid()) reader.fault("expected a JSON object");
        return std::nullopt;
    }
    Fields f(reader);
    // The default both for a missing "type" and for one that is not recognised: the latter is
    // reported, and the object is then read as an effect.
    std::string type = "effect";
    if (auto t = reader.field("type", false)) {
        std::string text;
        if (t->get(text) && (text == "effect" || text == "layers" || text == "loop"))
            type = text;
        else
            t->fault("expected \"effect\", \"layers\" or \"loop\"");
    }
    AudioRecipe recipe = type == "loop"     ? AudioRecipe(read_loop(f))
                         : type == "layers" ? AudioRecipe(read_layers(f))
                                            : AudioRecipe(read_effect(f));
    // Every length is bounded, so nothing asks for hours of samples.
    const double seconds = recipe_seconds(recipe);
    // Written as a negated <= so that NaN is refused too. A layer with a delay of 50 s and an
    // effect of 20 s passes each field's range but ends at 70 s, and is refused here.
    if (!(seconds <= MAX_SYNTH_SECONDS)) {
        std::ostringstream text;
        text << "lasts " << seconds << " s; a synthesised sound lasts at most " << MAX_SYNTH_SECONDS << " s";
        reader.fault(text.str());
        return std::nullopt;
    }
    return recipe;
}

std::optional<AudioRecipe> read_audio_recipe(const std::filesystem::path& file, const std::string& label,
                                             FaultLog& log) {
    ContentReader reader(read_content(file, label, log), label, log);
    if (!reader.valid()) return std::nullopt;
    return parse_audio_recipe(reader);
}

std::vector<float> synthesize(const AudioRecipe& recipe, int rate) {
    // A recipe can also be built in code without passing through the parser, so the length is
    // checked again. The rate must be positive because the synths divide by it, and its cap bounds
    // the buffer: 60 s at 384000 is 23,040,000 samples.
    if (!(recipe_seconds(recipe) <= MAX_SYNTH_SECONDS) || rate <= 0 || rate > 384000) return {};
    if (auto* e = std::get_if<EffectRecipe>(&recipe)) return synthesize_effect(*e, rate);
    if (auto* l = std::get_if<LayeredEffect>(&recipe)) return synthesize_layers(*l, rate);
    // std::get cannot throw here, as the two other alternatives have been ruled out above.
    return synthesize_loop(std::get<LoopRecipe>(recipe), rate);
}

bool is_loop(const AudioRecipe& recipe) { return std::holds_alternative<LoopRecipe>(recipe); }

}  // namespace engine
