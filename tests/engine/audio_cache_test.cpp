// Sounds from recipes are kept on disk between runs, and music is made off the main thread.
#include <future>

#include "audio_fixture.h"
#include "engine/audio/music_track.h"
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
