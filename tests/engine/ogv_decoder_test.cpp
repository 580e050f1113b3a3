/*
 * Checks a video decoder against a real sample clip and against input it has to refuse. The sample
 * is read to its end through one reused RGBA buffer and then rewound. The refused inputs are a
 * short text file, a missing path and a copy of the sample with a patched header; for these, open
 * must return false and print exactly one line on stderr.
 */
#include "engine/video/ogv_decoder.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {
const std::filesystem::path SAMPLE = std::filesystem::path(XENOPSY_CONTENT_DIR) / "videos/sample.ogv";

struct Rgb {
    int r, g, b;
};
Rgb pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    // Rows are packed without padding at four bytes a pixel, so (160, 88) in a frame 320 wide
    // starts at byte (88 * 320 + 160) * 4 = 113280.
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

    // Starts at 1 for the frame already read above. The loop relies on next_frame returning false
    // at the end of the clip; 48 frames at 24 per second make two seconds.
    int frames = 1;
    while (video.next_frame(frame)) ++frames;
    EXPECT_EQ(frames, 48);

    ASSERT_TRUE(video.rewind());
    EXPECT_TRUE(video.next_frame(frame));
}

TEST(OgvDecoder, RefusesWhatIsNoClipWithOneLine) {
    auto bogus = std::filesystem::temp_directory_path() / "xenopsy_not_a_clip.ogv";
    // The text begins with Ogg's own capture pattern, so looking at the first four bytes would not
    // be enough to refuse it. The unnamed stream closes at the end of this statement, which puts
    // the bytes on disk before open runs.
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

// A clip whose header claims a 65536 x 65536 frame is refused before the decoder
// allocates for it.
TEST(OgvDecoder, RefusesAFrameLargerThanItsBoundBeforeAllocating) {
    std::ifstream in(SAMPLE, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The identification header opens the first page: 0x80 "theora", version, then the
    // frame in macroblocks (16 bits each) and the picture in pixels (24 bits each).
    const unsigned char magic[] = {0x80, 't', 'h', 'e', 'o', 'r', 'a'};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(magic), std::end(magic));
    ASSERT_NE(at, bytes.end());
    unsigned char* header = &*at;
    // 0x1000 is 4096 macroblocks of 16 pixels, which gives 65536 a side; the picture size 0x010000
    // is the same 65536 in three bytes.
    const unsigned char huge[] = {0x10, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00};
    // Skips the 7 bytes of the magic and 3 of the version.
    std::memcpy(header + 10, huge, sizeof huge);
    // The page's checksum follows its new bytes.
    ogg_page page;
    page.header = bytes.data();
    page.header_len = 27 + bytes[26];
    page.body = bytes.data() + page.header_len;
    long body = 0;
    // An Ogg page header is 27 bytes plus one length byte for each segment, with the segment count
    // in byte 26. The body's size is the sum of those length bytes.
    for (int i = 0; i < bytes[26]; ++i) body += bytes[27 + i];
    page.body_len = body;
    // libogg discards a page whose checksum does not match, so without this the patched sizes
    // would not get as far as the size check.
    ogg_page_checksum_set(&page);
    const auto path = std::filesystem::temp_directory_path() / ("xenopsy_huge_" + std::to_string(::getpid()) + ".ogv");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    OgvDecoder video;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(video.open(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "COULD NOT PLAY VIDEO: " + path.string() + ": frame 65536x65536 is larger than 4096x4096\n");
    std::filesystem::remove(path);
}
