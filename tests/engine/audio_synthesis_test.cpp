/*
 * Turns recipes into samples and judges them by measurement: length, peak, steepest step and zero
 * crossings, or a hash where exact repetition matters. The helpers in front read JSON into an
 * AudioRecipe and reduce a buffer to one of those numbers. The tests go from single effects
 * through layers and loops to the faults a recipe can raise and the limit on length, then use the
 * Audio service to see which file it picks for a path. The last one puts the demo recipes from the
 * content folder through the same measurements.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio_fixture.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_recipe.h"

using namespace engine;

namespace {
// Two buffers hash alike when their samples match bit for bit, with no tolerance, so even a
// rounding difference shows. Bytes are taken from the lowest up by shifting, which makes the
// result independent of the machine's byte order.
uint64_t hash_pcm(const std::vector<float>& samples) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the raw bytes
    for (float s : samples) {
        uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
    return h;
}
// The largest magnitude on either side of zero; an empty buffer gives 0.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}
// The biggest jump between neighbouring samples. It serves as the yardstick for a loop's seam:
// going from the last sample back to the first should be no rougher than the steps inside the
// sound.
float largest_step(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}
// Empty when the recipe is refused as a whole. A fault in a single field goes to the log and still
// leaves a recipe.
std::optional<AudioRecipe> parse_logged(const std::string& text, FaultLog& log) {
    ContentReader reader(parse_content(text, "test.json", log), "test.json", log);
    return parse_audio_recipe(reader);
}
// Dereferences without a check, so use it with text that yields a recipe; text that may be refused
// goes through parse_logged.
AudioRecipe parse(const std::string& text, FaultLog& log) { return *parse_logged(text, log); }
// For recipes whose faults don't matter to the test: the log is quiet and thrown away on return.
AudioRecipe parse(const std::string& text) {
    FaultLog log(FaultLog::Echo::quiet);
    return parse(text, log);
}
// "field: problem" of each fault.
std::vector<std::string> lines(const FaultLog& log) {
    std::vector<std::string> out;
    for (const ContentFault& f : log.faults()) out.push_back(f.field + ": " + f.problem);
    return out;
}
}  // namespace

TEST(EffectSynthesis, SeededNoiseRepeatsExactlyAndTheSeedMatters) {
    EffectRecipe noise;
    noise.wave = Waveform::Noise;
    noise.frequency = 2000;
    noise.lowpass_cutoff = 3000;
    noise.lowpass_resonance = 0.5;
    noise.flanger_offset = 0.001;
    noise.seed = 7;
    const uint64_t first = hash_pcm(synthesize_effect(noise, 44100));
    EXPECT_EQ(hash_pcm(synthesize_effect(noise, 44100)), first);
    // The seed is the one thing changed, so a different hash can come from nothing else.
    noise.seed = 8;
    EXPECT_NE(hash_pcm(synthesize_effect(noise, 44100)), first);
}

TEST(EffectSynthesis, LengthComesFromTheEnvelopeAndPeaksStayInRange) {
    struct Case {
        double attack, sustain, decay;
        int rate;
    };
    for (Case c : {Case{0.0, 0.1, 0.2, 44100}, {0.05, 0.0, 0.5, 48000}, {0.01, 0.333, 0.0, 22050}}) {
        EffectRecipe r;
        r.attack = c.attack, r.sustain = c.sustain, r.decay = c.decay;
        // The total is rounded to the nearest sample, not cut off: 0.01 + 0.333 + 0 seconds at
        // 22050 is 7563.15, so 7563 samples.
        EXPECT_EQ(synthesize_effect(r, c.rate).size(), size_t(std::lround((c.attack + c.sustain + c.decay) * c.rate)));
    }
    // Everything turned up: full volume, full punch, a ringing filter and a flanger.
    EffectRecipe loud;
    loud.wave = Waveform::Saw;
    loud.volume = 1.0;
    loud.punch = 1.0;
    loud.frequency = 300;
    loud.lowpass_cutoff = 600;
    loud.lowpass_resonance = 1.0;
    loud.flanger_sweep = 0.01;
    auto s = synthesize_effect(loud, 44100);
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_GT(peak(s), 0.5f);
    // The decay ends in silence, so the sound never stops with a click.
    EXPECT_LT(std::abs(s.back()), 0.01f);
}

TEST(EffectSynthesis, PitchMotionShowsInTheWaveform) {
    // Zero crossings over a window estimate the frequency.
    auto frequency_at = [](const std::vector<float>& s, double from, double to, int rate) {
        // A cycle crosses zero twice: 200 Hz over 0.05 s gives 20 crossings, and 20 / 2 / 0.05 =
        // 200. One crossing more or less shifts that by 10 Hz, which is why the short windows
        // below have wide tolerances. The loop starts at a + 1 because it looks back one sample.
        size_t a = size_t(from * rate), b = size_t(to * rate), crossings = 0;
        for (size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
        return double(crossings) / 2.0 / (to - from);
    };
    auto slide =
        std::get<EffectRecipe>(parse(R"({"wave": "sine", "frequency": 200, "slide": 1, "sustain": 1, "decay": 0})"));
    auto s = synthesize_effect(slide, 44100);
    // The pitch is already moving inside the window: a slide of one octave a second brings 200 Hz
    // to about 207 by 0.05 s.
    EXPECT_NEAR(frequency_at(s, 0.0, 0.05, 44100), 205, 15);
    EXPECT_NEAR(frequency_at(s, 0.95, 1.0, 44100), 395, 20);  // one octave up after a second
    auto arp = std::get<EffectRecipe>(parse(
        R"({"wave": "sine", "frequency": 400, "arpeggio": 1.5, "arpeggio_time": 0.5, "sustain": 1, "decay": 0})"));
    s = synthesize_effect(arp, 44100);
    // Both windows keep clear of the jump at 0.5 s, where the pitch is multiplied by 1.5, from 400
    // to 600 Hz. A window across it would measure a mix of the two.
    EXPECT_NEAR(frequency_at(s, 0.1, 0.4, 44100), 400, 10);
    EXPECT_NEAR(frequency_at(s, 0.6, 0.9, 44100), 600, 10);
}

TEST(LayeredSynthesis, LayersStartAtTheirDelayAndTheLastOneSetsTheLength) {
    FaultLog log(FaultLog::Echo::quiet);
    auto recipe = parse(R"({"type": "layers", "layers": [
        {"wave": "sine", "attack": 0, "sustain": 0.1, "decay": 0, "volume": 0.8},
        {"delay": 0.3, "wave": "square", "attack": 0, "sustain": 0.05, "decay": 0.15, "volume": 0.8, "frequncy": 9},
        {"delay": 0.35, "wave": "square", "attack": 0, "sustain": 0.1, "decay": 0, "volume": 0.8}]})",
                        log);
    // The misspelt field is named by its layer, counted from zero, and the layer itself still
    // plays with its other values.
    EXPECT_EQ(lines(log), std::vector<std::string>{"layers[1].frequncy: unknown field"});
    // At 10000 samples a second the times read straight off as indices: the first layer fills 0 to
    // 1000, the second 3000 to 5000 and the third 3500 to 4500.
    auto s = synthesize(recipe, 10000);
    ASSERT_EQ(s.size(), 5000u);  // the second layer ends last, at 0.5 s
    EXPECT_GT(peak({s.begin(), s.begin() + 1000}), 0.3f);
    EXPECT_EQ(peak({s.begin() + 1000, s.begin() + 3000}), 0.0f);  // the gap before the second
    EXPECT_GT(peak({s.begin() + 3000, s.begin() + 3100}), 0.3f);
    // Two loud layers in step add up, and the sum is scaled down rather than clipped.
    EXPECT_FLOAT_EQ(peak({s.begin() + 3500, s.begin() + 3600}), 1.0f);
    EXPECT_LE(peak(s), 1.0f);
}

TEST(LoopSynthesis, LoopsMeetThemselvesWithoutASeam) {
    // 50.3 Hz does not fit a one-second loop; tuned to 50 it does.
    auto hum = parse(R"({"type": "loop", "length": 1.0,
        "partials": [{"frequency": 50.3, "volume": 0.5, "wobble_rate": 0.7, "wobble_depth": 0.5}, {"frequency": 151}]})");
    auto s = synthesize(hum, 44100);
    ASSERT_EQ(s.size(), 44100u);
    // The jump over the seam is held to the steepest step inside the loop, with one percent to
    // spare. With 50.3 cycles in the second the wave would break off partway through a cycle and
    // click on each round.
    EXPECT_LE(std::abs(s.front() - s.back()), largest_step(s) * 1.01f);
    EXPECT_LE(peak(s), 1.0f);

    // A note on the last step rings on into the start of the loop.
    auto pattern = parse(R"({"type": "loop", "tempo": 120, "steps_per_beat": 4,
        "voices": [{"wave": "sine", "release": 0.1, "notes": ". . . A"}]})");
    s = synthesize(pattern, 48000);
    // At 120 beats a minute a beat lasts 0.5 s and a quarter of it 0.125 s, so four steps make
    // 24000 samples.
    ASSERT_EQ(s.size(), size_t(4 * 0.125 * 48000));
    // The note starts on the fourth step, at sample 18000. Sound this early can only be its
    // release, 0.1 s or 4800 samples long, wrapped round from the end of the loop.
    EXPECT_GT(peak({s.begin(), s.begin() + 2400}), 0.01f);
    EXPECT_EQ(peak({s.begin() + 6000, s.begin() + 17000}), 0.0f);  // the rests between
    EXPECT_LE(std::abs(s.front() - s.back()), largest_step(s) * 1.01f);
}

TEST(LoopSynthesis, AVoiceLowPassDarkensItsNotes) {
    auto crossings = [](const std::vector<float>& s) {
        // The count of sign changes stands for brightness: a low-pass removes the fast ones.
        size_t n = 0;
        for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    // The filter text is spliced in between two fields, so it must be empty or end with a comma
    // for the JSON to stay valid.
    auto hit = [](const std::string& filter) {
        std::string text = R"({"type": "loop", "voices": [{"wave": "noise", "sustain": 1, )" + filter;
        return parse((text + R"("notes": "C7 - . ."}]})").c_str());
    };
    auto open = synthesize(hit(""), 44100), muffled = synthesize(hit(R"("lowpass_cutoff": 400,)"), 44100);
    ASSERT_EQ(open.size(), muffled.size());
    EXPECT_GT(crossings(open), 5 * crossings(muffled));
    // Silence would have few crossings as well, so this makes sure the muffled notes can still be
    // heard.
    EXPECT_GT(peak(muffled), 0.02f);
}

TEST(LoopSynthesis, NotesAreReadByName) {
    struct Case {
        const char* text;
        int midi;
    };
    // The second argument is the octave for names without one. C in octave 4 is 60, so C#5 is 60 +
    // 12 + 1 = 73 and e2 is 60 - 24 + 4 = 40; lower-case letters are read too.
    for (Case c : {Case{"A4", 69}, {"C", 60}, {"C#5", 73}, {"Bb3", 58}, {"e2", 40}})
        EXPECT_EQ(parse_note(c.text, 4), c.midi) << c.text;
    for (const char* bad : {"", "H", "C10", "Cx", "#"}) EXPECT_FALSE(parse_note(bad, 4)) << bad;
    EXPECT_DOUBLE_EQ(note_frequency(69), 440.0);
    // A list of bars reads as the steps of its strings one after another.
    auto bars = parse(R"({"type": "loop", "voices": [{"notes": ["A - . C", "D"]}, {"notes": ["E", "F"]}]})");
    EXPECT_EQ(std::get<LoopRecipe>(bars).voices.at(0).steps,
              (std::vector<int>{69, LoopVoice::HOLD, LoopVoice::REST, 60, 62}));
    // The loop takes its length from the longest voice: the first has 4 + 1 steps, the second 1 +
    // 1.
    EXPECT_EQ(std::get<LoopRecipe>(bars).steps, 5);
}

TEST(AudioRecipes, FaultsNameTheFileAndFieldAndTheRestLoads) {
    FaultLog log(FaultLog::Echo::quiet);
    auto recipe = parse(R"({"wave": "square", "frequncy": 900, "decay": 0.5, "sustain": -1, "attack": "fast"})", log);
    const std::vector<std::string> effect_faults = lines(log);
    EXPECT_EQ(effect_faults.size(), 3u);
    // The faults are looked up one by one, so the test doesn't depend on the order in which fields
    // are read.
    for (const char* expected : {"frequncy: unknown field", "sustain: expected a number from 0 to 60, found -1",
                                 "attack: expected a number from 0 to 60, found \"fast\""})
        EXPECT_NE(std::find(effect_faults.begin(), effect_faults.end(), expected), effect_faults.end()) << expected;
    for (const ContentFault& f : log.faults()) EXPECT_EQ(f.file, "test.json");
    const auto& e = std::get<EffectRecipe>(recipe);
    EXPECT_EQ(e.decay, 0.5);
    // A value out of range is dropped, not clamped: the field keeps its default, while the good
    // decay beside it is taken.
    EXPECT_EQ(e.sustain, EffectRecipe{}.sustain);
    EXPECT_EQ(e.frequency, EffectRecipe{}.frequency);

    FaultLog loop_log(FaultLog::Echo::quiet);
    auto loop = parse(R"({"type": "loop", "voices": [{"wave": "sqare", "pitch": 2, "notes": "C D Q"}],
                          "partials": [{"wave": "noise"}]})",
                      loop_log);
    std::string all;
    // Joined into one text because some expected strings are just the start of a line, which a
    // search for a whole line would miss.
    for (const std::string& line : lines(loop_log)) all += line + "\n";
    for (const char* expected : {"voices[0].wave: expected one of", "voices[0].pitch: unknown field",
                                 "voices[0].notes: \"Q\" is not a note", "partials[0].wave: expected one of"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    // The unreadable note still takes up its step, so one typing error doesn't shift the rhythm of
    // the notes after it.
    EXPECT_EQ(std::get<LoopRecipe>(loop).voices.at(0).steps.size(), 3u);
}

// A loop of 4096 steps at 1 beat a minute would be 68 hours (47 GB of samples).
TEST(AudioRecipes, NothingLongerThanAMinuteIsSynthesised) {
    // The limit applies to the whole sound. In the second recipe each stage is within its own
    // range of 0 to 60, but together they last 180 s; in the third the delay of 50 s counts, which
    // makes at least 70.
    const char* too_long[] = {
        R"({"type": "loop", "tempo": 1, "steps_per_beat": 1, "steps": 4096, "voices": [{"notes": "C"}]})",
        R"({"attack": 60, "sustain": 60, "decay": 60})",
        R"({"type": "layers", "layers": [{"delay": 50, "sustain": 20}]})",
    };
    for (const char* text : too_long) {
        FaultLog log(FaultLog::Echo::quiet);
        EXPECT_FALSE(parse_logged(text, log)) << text;
        ASSERT_EQ(log.size(), 1u) << text;
        // No single field is to blame, so the fault carries an empty field name.
        EXPECT_EQ(log.faults()[0].field, "");
        EXPECT_NE(log.faults()[0].problem.find("a synthesised sound lasts at most 60 s"), std::string::npos);
    }
    // A recipe built in code never passes the parser, so synthesize has to keep the limit itself;
    // it answers with an empty buffer.
    LoopRecipe built;
    built.tempo = 1;
    built.steps_per_beat = 1;
    built.steps = 4096;
    EXPECT_TRUE(synthesize(AudioRecipe(built), 44100).empty());
}

TEST_F(AudioFixture, ARecordedFileWinsOverItsRecipe) {
    write("audio/sounds/beam.json", R"({"attack": 0, "sustain": 0.5, "decay": 0})");
    write("audio/sounds/chime.json", R"({"attack": 0, "sustain": 0.5, "decay": 0})");
    // A quarter-second recording dropped next to the beam's recipe.
    auto wav = encode_wav(std::vector<float>(11025, 0.25f), 1, 44100);
    // Binary mode keeps the bytes as they are. The stream is a temporary, closed at the end of the
    // statement, so the file is complete before start() lets the service look for it.
    std::ofstream(dir / "audio/sounds/beam.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    start();
    ASSERT_TRUE(audio->is_open());
    auto beam = audio->load("audio/sounds/beam.ogg");
    auto chime = audio->load("audio/sounds/chime.ogg");
    EXPECT_NEAR(beam->length_seconds(), 0.25, 1e-3);
    // The recording has one channel, but a loaded sound has the channel count of the service's
    // format. Its 11025 frames at 44100 stay a quarter of a second.
    EXPECT_EQ(beam->channels(), audio->format().channels);
    EXPECT_NEAR(beam->samples().at(100), 0.25f, 1e-3);
    EXPECT_NEAR(chime->length_seconds(), 0.5, 1e-3);
    EXPECT_EQ(audio->load("audio/sounds/beam.ogg"), beam);  // cached by path
}

TEST_F(AudioFixture, SynthesisIsTheSameInEveryFreshService) {
    write("audio/crackle.json", R"({"wave": "noise", "frequency": 3000, "seed": 42, "sustain": 0.2})");
    start();
    const uint64_t first = hash_pcm(audio->load("audio/crackle.wav")->samples());
    start();
    EXPECT_EQ(hash_pcm(audio->load("audio/crackle.wav")->samples()), first);
    // The expected length leaves out the attack, so it holds only while the default attack is
    // zero. Frames are counted once for all channels, unlike samples.
    EXPECT_EQ(audio->load("audio/crackle.wav")->frames(),
              size_t(std::lround((0.2 + EffectRecipe{}.decay) * audio->format().rate)));
}

TEST(DemoRecipes, LoadCleanlyWithSensibleLevelsAndLengths) {
    struct Case {
        const char* file;
        double min_seconds, max_seconds;
    };
    for (Case c :
         {Case{"click", 0.01, 0.08}, {"beam", 0.3, 1.5}, {"chime", 0.3, 2.0}, {"loop", 1.0, 8.0}, {"hum", 1.0, 8.0}}) {
        FaultLog log;
        auto recipe = read_audio_recipe(
            std::filesystem::path(XENOPSY_CONTENT_DIR) / "audio/demo" / (std::string(c.file) + ".json"), c.file, log);
        EXPECT_TRUE(log.empty()) << c.file;
        ASSERT_TRUE(recipe) << c.file;
        auto s = synthesize(*recipe, 44100);
        double seconds = double(s.size()) / 44100;
        EXPECT_GE(seconds, c.min_seconds) << c.file;
        EXPECT_LE(seconds, c.max_seconds) << c.file;
        EXPECT_GT(peak(s), 0.2f) << c.file;
        // A sum that grows too loud is scaled to a peak of 1.0, so a demo recipe that reaches this
        // bound is too loud, even though no sample leaves the range.
        EXPECT_LT(peak(s), 0.99f) << c.file << " clips";
        // A loop is judged at its seam, since it never has to fall silent; a single sound must end
        // near zero or it would click.
        if (is_loop(*recipe))
            EXPECT_LE(std::abs(s.front() - s.back()), largest_step(s) * 1.01f) << c.file;
        else
            EXPECT_LT(std::abs(s.back()), 0.01f) << c.file;
    }
}
