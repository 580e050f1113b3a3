#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"

namespace fs = std::filesystem;

namespace {

// Every sound the game plays, as the code names it, with the lengths that suit its use.
struct GameSound {
    const char* path;
    double min_seconds, max_seconds;
    bool loops;
};

const GameSound GAME_SOUNDS[] = {
    {"audio/sounds/beam.ogg", 0.3, 1.5, false},
    {"audio/sounds/bone_breaking.wav", 0.15, 0.8, false},
    {"audio/sounds/choice_dark.wav", 0.2, 1.0, false},
    {"audio/sounds/computer_beep.wav", 0.08, 0.4, false},
    {"audio/sounds/computer_beep_1.wav", 0.02, 0.15, false},  // every button's click
    {"audio/sounds/drop_2.wav", 0.08, 0.5, false},
    {"audio/sounds/insides_opened.wav", 0.2, 1.0, false},
    {"audio/sounds/lever_1.wav", 0.15, 0.8, false},
    {"audio/sounds/levitating.wav", 0.6, 2.0, false},
    {"audio/sounds/levitating_1.wav", 0.3, 1.0, false},
    {"audio/sounds/light_start.ogg", 0.5, 1.5, false},  // the light fades for a second after it
    {"audio/sounds/message.mp3", 0.3, 1.2, false},
    {"audio/sounds/pickup.ogg", 0.08, 0.5, false},
    {"audio/sounds/purchase_1.wav", 0.3, 1.2, false},
    {"audio/sounds/purchase_2.wav", 0.3, 1.2, false},
    {"audio/sounds/purchase_3.wav", 0.3, 1.2, false},
    {"audio/sounds/teleport_1.mp3", 0.2, 1.0, false},
    {"audio/sounds/tick.ogg", 0.005, 0.1, false},
    {"audio/sounds/tool_clean_3.mp3", 2.0, 5.0, false},  // cut short when the player lets go
    {"audio/sounds/tool_hum.wav", 0.5, 2.0, false},
    {"audio/sounds/ui_locked.wav", 0.1, 0.5, false},
    {"audio/sounds/woosh-1.ogg", 0.1, 0.5, false},
    {"audio/sounds/triple-beep.wav", 0.15, 0.6, false},
    {"audio/sounds/boop.wav", 0.08, 0.5, false},
    {"audio/sounds/lettering.wav", 0.5, 4.0, true},  // the opening story's typing
    {"audio/sounds/hum_2.wav", 2.0, 20.0, true},
    {"audio/music/music_1.ogg", 20.0, 60.0, true},
};

// The most a sound's mean may be, in full scale (-34 dB). A low tone that dies
// within a few periods keeps a little of its first half-wave; a pulse wave with an
// offset showed 0.035 to 0.10.
constexpr double MAX_MEAN = 0.02;

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

float largest_step(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

// The pitch between two times, estimated from zero crossings.
double frequency_between(const std::vector<float>& s, int rate, double from, double to) {
    size_t a = size_t(from * rate), b = std::min(s.size(), size_t(to * rate)), crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    return b > a ? double(crossings) / 2.0 / (double(b - a) / rate) : 0.0;
}

class GameSounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tree = new engine::SceneTree();
        audio = tree->add_service(std::make_unique<engine::Audio>(XENOPSY_CONTENT_DIR));
    }
    static void TearDownTestSuite() {
        delete tree;
        tree = nullptr;
    }
    static std::shared_ptr<const engine::AudioStream> load(const char* path) { return audio->load(path); }
    static int rate() { return audio->format().rate; }

    static inline engine::SceneTree* tree = nullptr;
    static inline engine::Audio* audio = nullptr;
};

}  // namespace

TEST_F(GameSounds, EveryOneLoadsCleanlyWithALengthAndLevelForItsUse) {
    for (const GameSound& sound : GAME_SOUNDS) {
        SCOPED_TRACE(sound.path);
        testing::internal::CaptureStderr();
        auto stream = load(sound.path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const std::vector<float>& s = stream->samples();
        ASSERT_FALSE(s.empty());
        EXPECT_GE(stream->length_seconds(), sound.min_seconds);
        EXPECT_LE(stream->length_seconds(), sound.max_seconds);
        // Audible, and loud only by its own levels: nothing leans on the limiter.
        EXPECT_GT(peak(s), 0.1f);
        EXPECT_LE(peak(s), 0.95f);
        EXPECT_EQ(stream->loops(), sound.loops);
        if (sound.loops)
            EXPECT_LE(std::abs(s.front() - s.back()), largest_step(s) * 1.01f) << "a seam where the loop restarts";
        else
            EXPECT_LT(std::abs(s.back()), 0.01f) << "stops with a click";
    }
}

TEST_F(GameSounds, TheMusicTrackIsALongLoop) {
    auto track = audio->load_music("audio/music/music_1.ogg");
    EXPECT_GT(track->length_seconds(), 20.0);
}

TEST_F(GameSounds, EverySoundFileInTheContentIsOneTheGameUses) {
    // A recipe under a name the code does not write would never play.
    std::set<std::string> used;
    for (const GameSound& sound : GAME_SOUNDS) used.insert(fs::path(sound.path).replace_extension().string());
    const fs::path root = XENOPSY_CONTENT_DIR;
    for (const char* folder : {"audio/sounds", "audio/music"})
        for (const auto& entry : fs::directory_iterator(root / folder))
            EXPECT_TRUE(used.contains(fs::relative(entry.path(), root).replace_extension().string()))
                << entry.path() << " is not a sound the game plays";
}

TEST_F(GameSounds, NoneCarriesAnOffset) {
    // An offset is inaudible but eats headroom and clicks where the sound starts and stops.
    for (const GameSound& sound : GAME_SOUNDS) {
        const std::vector<float>& s = load(sound.path)->samples();
        double sum = 0;
        for (float x : s) sum += x;
        EXPECT_LT(std::abs(sum / double(s.size())), MAX_MEAN) << sound.path;
    }
}

TEST_F(GameSounds, NoTwoSoundsAreTheSame) {
    std::vector<std::pair<const char*, const std::vector<float>*>> seen;
    for (const GameSound& sound : GAME_SOUNDS) {
        auto stream = load(sound.path);
        for (const auto& [other, samples] : seen)
            EXPECT_FALSE(*samples == stream->samples()) << sound.path << " repeats " << other;
        seen.emplace_back(sound.path, &stream->samples());
    }
}

TEST_F(GameSounds, SoundsOfOneFamilyDifferInLengthAndPitch) {
    auto length = [](const char* path) { return load(path)->length_seconds(); };
    auto start_pitch = [](const char* path) { return frequency_between(load(path)->samples(), rate(), 0.005, 0.05); };
    auto end_pitch = [](const char* path) {
        auto stream = load(path);
        const double end = stream->length_seconds();
        return frequency_between(stream->samples(), rate(), end - 0.25, end - 0.05);
    };

    // The three money chimes: a leap up, a climb that ends higher still, and a fall.
    const char *rent = "audio/sounds/purchase_1.wav", *result = "audio/sounds/purchase_2.wav",
               *debt = "audio/sounds/purchase_3.wav";
    EXPECT_GT(end_pitch(rent), 1.3 * start_pitch(rent));
    EXPECT_GT(end_pitch(result), 1.3 * start_pitch(result));
    EXPECT_GT(end_pitch(result), 1.2 * end_pitch(rent));
    EXPECT_LT(end_pitch(debt), 0.8 * start_pitch(debt));

    // Tick, click and beep: each longer and lower than the one before.
    const char *tick = "audio/sounds/tick.ogg", *click = "audio/sounds/computer_beep_1.wav",
               *beep = "audio/sounds/computer_beep.wav";
    EXPECT_LT(length(tick), length(click));
    EXPECT_LT(length(click), length(beep));
    auto pitch = [](const char* path) {
        auto stream = load(path);
        return frequency_between(stream->samples(), rate(), 0.0, stream->length_seconds());
    };
    EXPECT_GT(pitch(tick), 1.3 * pitch(click));
    EXPECT_GT(pitch(click), 1.3 * pitch(beep));

    // The two swells: the day's last table floats off for longer than an object lifts.
    EXPECT_GT(length("audio/sounds/levitating.wav"), 1.5 * length("audio/sounds/levitating_1.wav"));
    // The two refusals: the lever's is low and long, the locked button's a short buzz.
    EXPECT_GT(length("audio/sounds/choice_dark.wav"), 1.5 * length("audio/sounds/ui_locked.wav"));
}
