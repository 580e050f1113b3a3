#include "engine/video/ogv_decoder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {
const std::filesystem::path SAMPLE = std::filesystem::path(XENOPSY_CONTENT_DIR) / "videos/sample.ogv";

struct Rgb {
    int r, g, b;
};
Rgb pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const uint8_t* p = rgba.data() + (size_t(y) * w + x) * 4;
    return {p[0], p[1], p[2]};
}
}  // namespace

TEST(OgvDecoder, DecodesTheSampleClipFrameByFrame) {
    OgvDecoder video;
    ASSERT_TRUE(video.open(SAMPLE));
    EXPECT_EQ(video.width(), 320);
    EXPECT_EQ(video.height(), 176);
    EXPECT_DOUBLE_EQ(video.frames_per_second(), 24);

    std::vector<uint8_t> frame;
    ASSERT_TRUE(video.next_frame(frame));
    ASSERT_EQ(frame.size(), size_t(320 * 176 * 4));
    // The first frame: dark ground in the middle, the teal ring at its start radius.
    Rgb ground = pixel(frame, 320, 160, 88);
    EXPECT_LT(ground.r + ground.g + ground.b, 90);
    Rgb ring = pixel(frame, 320, 160 + 49, 88);
    EXPECT_GT(ring.g, 150);
    EXPECT_GT(ring.b, 150);
    EXPECT_LT(ring.r, 120);

    int frames = 1;
    while (video.next_frame(frame)) ++frames;
    EXPECT_EQ(frames, 48);

    ASSERT_TRUE(video.rewind());
    EXPECT_TRUE(video.next_frame(frame));
}

TEST(OgvDecoder, RefusesWhatIsNoClipWithOneLine) {
    auto bogus = std::filesystem::temp_directory_path() / "xenopsy_not_a_clip.ogv";
    std::ofstream(bogus) << "OggS but not really";
    for (const auto& path : {bogus, std::filesystem::path("/nonexistent/clip.ogv")}) {
        OgvDecoder video;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(video.open(path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "COULD NOT PLAY VIDEO: " + path.string() + "\n");
        EXPECT_FALSE(video.is_open());
        std::vector<uint8_t> frame;
        EXPECT_FALSE(video.next_frame(frame));
    }
    std::filesystem::remove(bogus);
}
