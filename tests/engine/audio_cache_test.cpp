// Sounds from recipes are kept on disk between runs, and music is made off the main thread.
#include <future>

#include "audio_fixture.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_recipe.h"
#include "engine/audio/music_track.h"
#include "engine/audio/synthesis_cache.h"
#include "engine/content/fault_log.h"
#include "engine/platform/disk_cache.h"

using namespace engine;

namespace {

struct AudioCacheTest : AudioFixture {
    std::filesystem::path cache_dir = dir.string() + "_cache";
    std::shared_ptr<const DiskCache> disk = std::make_shared<const DiskCache>(cache_dir);

    void start_cached() {
        tree.reset();
        tree = std::make_unique<SceneTree>();
        audio = tree->add_service(std::make_unique<Audio>(dir, disk));
    }
    void TearDown() override {
        AudioFixture::TearDown();
        std::filesystem::remove_all(cache_dir);
    }
    size_t entries() const {
        if (!std::filesystem::exists(cache_dir)) return 0;
        return size_t(
            std::distance(std::filesystem::directory_iterator(cache_dir), std::filesystem::directory_iterator()));
    }
};

}  // namespace

TEST_F(AudioCacheTest, ASecondRunReadsTheSameSoundsBackFromDisk) {
    start_cached();
    std::vector<float> tone = audio->load("audio/tone.ogg")->samples();
    double hum_seconds = audio->load_music("audio/hum.ogg")->length_seconds();
    ASSERT_FALSE(tone.empty());
    EXPECT_NEAR(hum_seconds, 0.5, 0.01);
    EXPECT_EQ(entries(), 2u);

    // The next run: a changed recipe is made anew, the others come back as they were.
    write("audio/tone.json", R"({"wave": "sine", "attack": 0, "sustain": 2.0, "decay": 0, "frequency": 440})");
    start_cached();
    EXPECT_NEAR(audio->load("audio/tone.ogg")->length_seconds(), 2.0, 0.01);
    EXPECT_NEAR(audio->load_music("audio/hum.ogg")->length_seconds(), hum_seconds, 1e-9);
    EXPECT_EQ(entries(), 3u);
    write("audio/tone.json", R"({"wave": "sine", "attack": 0, "sustain": 1.0, "decay": 0, "frequency": 440})");
    start_cached();
    EXPECT_EQ(audio->load("audio/tone.ogg")->samples(), tone);
    EXPECT_EQ(entries(), 3u);
}

TEST_F(AudioCacheTest, MusicComesBackAsItsStoredWavUnlessTheEntryIsDamaged) {
    // Music is kept encoded: a later run neither synthesises nor encodes it again.
    constexpr int RATE = 22050;
    const std::filesystem::path file = dir / "audio/hum.json";
    FaultLog log;
    const auto recipe = read_audio_recipe(file, "audio/hum.json", log);
    ASSERT_TRUE(recipe);
    const std::string key = synthesis_key(file, RATE);
    const MusicTrack::Encoded made = encoded_music_cached(*recipe, RATE, disk.get(), key);
    EXPECT_NEAR(made.length_seconds, 0.5, 1e-3);
    EXPECT_EQ(made.bytes, encode_wav(synthesize(*recipe, RATE), 1, RATE));

    // What the cache holds is what comes back: here, ten samples stored in its place.
    const std::vector<uint8_t> stored = encode_wav(std::vector<float>(10, 0.5f), 1, RATE);
    const std::string wav_key = key + " wav";
    disk->write(wav_key, stored.data(), stored.size());
    const MusicTrack::Encoded read = encoded_music_cached(*recipe, RATE, disk.get(), key);
    EXPECT_EQ(read.bytes, stored);
    EXPECT_DOUBLE_EQ(read.length_seconds, 10.0 / RATE);

    // An entry that is not a whole WAV of this rate is made again.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> cut(stored.begin(), stored.end() - 4), other_rate = encode_wav({0.5f, 0.5f}, 1, RATE * 2);
    for (const Case& c : {Case{"cut short", cut}, Case{"another rate", other_rate}, Case{"too short", {'R', 'I'}}}) {
        disk->write(wav_key, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(encoded_music_cached(*recipe, RATE, disk.get(), key).bytes, made.bytes) << c.what;
    }
}

TEST(MusicTrack, AMadeTrackIsReadyOnlyOnceItsWorkerHasFinished) {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    MusicTrack track("audio/music/made.ogg", [released] {
        released.wait();
        return MusicTrack::Encoded{{}, 3.5};
    });
    EXPECT_FALSE(track.is_ready());
    go.set_value();
    // Asking for the length waits for the worker.
    EXPECT_DOUBLE_EQ(track.length_seconds(), 3.5);
    EXPECT_TRUE(track.is_ready());
    EXPECT_EQ(track.music(), nullptr);  // no bytes: nothing for the mixer
}
