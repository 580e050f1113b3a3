/*
 * Checks DiskCache on real files, first alone and then underneath Texture, which keeps SVG sizes
 * and rasters in it. The fixture gives each test a folder of its own, which the cache fills and
 * the tests then inspect or damage directly. Two ideas run through the tests: an entry that cannot
 * be used counts as absent, and a texture made from the same bytes takes its results from disk
 * instead of working them out again.
 */
#include "engine/platform/disk_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/texture.h"

using namespace engine;

namespace {

class DiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests apart. The
        // folder is removed first in case a run with the same id left it behind.
        folder =
            std::filesystem::temp_directory_path() / ("xenopsy-cache-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Gives a definite answer just when the folder holds one entry. With several it returns
    // whichever the iterator visits last, and with none an empty path, so call it right after a
    // single write.
    std::filesystem::path only_file() const {
        std::filesystem::path found;
        for (auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
        return found;
    }
    std::filesystem::path folder;
};

}  // namespace

TEST(DiskCacheFolder, FollowsXdgAndNeverFallsBackToASharedFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        // No value means that there is no folder to use. A relative XDG path is ignored in favour
        // of .cache under home, and if home is empty, relative or unset as well, nothing is left
        // to fall back to.
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"/x/cache", "/home/u", "/x/cache/app"},     {"relative", "/home/u", "/home/u/.cache/app"},
        {nullptr, "/home/u", "/home/u/.cache/app"},  {"", "", std::nullopt},
        {"relative", "also-relative", std::nullopt}, {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // The checks for null are needed because building a std::string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DiskCache::user_folder(c.xdg, c.home, "app"), c.folder);
    }
    EXPECT_FALSE(DiskCache().enabled());
    DiskCache().write("key", "data", 4);  // keeps nothing, and says nothing
    EXPECT_FALSE(DiskCache().read("key"));
}

TEST_F(DiskCacheTest, ReadsBackWhatItWroteUnderThatKeyOnly) {
    DiskCache cache(folder);
    const std::string data = "pixels of a picture";
    cache.write("raster a 10x10", data.data(), data.size());
    auto back = cache.read("raster a 10x10");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), data);
    EXPECT_FALSE(cache.read("raster a 20x20"));
    // A second writer of the same entry replaces it whole.
    cache.write("raster a 10x10", "new", 3);
    EXPECT_EQ(cache.read("raster a 10x10")->size(), 3u);
    // One file after two writes: the second took the place of the first and left no temporary file
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(DiskCacheTest, ATruncatedOrForeignFileCountsAsAbsent) {
    DiskCache cache(folder);
    const std::string data(1000, 'x');
    cache.write("k", data.data(), data.size());
    // 500 bytes are fewer than the 1000 that were stored, as if writing had stopped halfway.
    std::filesystem::resize_file(only_file(), 500);
    EXPECT_FALSE(cache.read("k"));
    std::ofstream(only_file(), std::ios::binary | std::ios::trunc) << "not a cache entry at all";
    EXPECT_FALSE(cache.read("k"));
}

TEST_F(DiskCacheTest, SvgRastersComeBackFromTheCacheWithoutParsing) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                            R"(<circle cx="20" cy="15" r="12" fill="#ff0000"/></svg>)";
    // Shared, because both textures use the same cache.
    auto disk = std::make_shared<const DiskCache>(folder);
    auto first = Texture::from_svg_data(svg, disk);
    ASSERT_TRUE(first);
    SDL_Surface* drawn = first->raster(Texture::scale_bucket(2));
    ASSERT_TRUE(drawn);
    // The parsed document goes once a raster is made; the bytes stay for later sizes.
    EXPECT_FALSE(first->holds_document());

    auto second = Texture::from_svg_data(svg, disk);
    ASSERT_TRUE(second);
    // Its size was kept too: it is not even parsed.
    EXPECT_FALSE(second->holds_document());
    EXPECT_EQ(second->size(), first->size());
    // A texture of the same bytes finds the raster on disk: nothing is rendered again.
    const uint64_t renders = Texture::svg_render_count();
    SDL_Surface* read = second->raster(Texture::scale_bucket(2));
    ASSERT_TRUE(read);
    EXPECT_EQ(Texture::svg_render_count(), renders);
    EXPECT_FALSE(second->holds_document());
    // Equal sizes have to be certain before the pixels are compared, or the loop could run past
    // the end of the smaller surface.
    ASSERT_EQ(read->w, drawn->w);
    ASSERT_EQ(read->h, drawn->h);
    // Compared row by row over w * 4 bytes, because the pitch may include padding that is not part
    // of the picture.
    for (int y = 0; y < read->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(read->pixels) + y * read->pitch,
                              static_cast<uint8_t*>(drawn->pixels) + y * drawn->pitch, size_t(read->w) * 4),
                  0);
    // Another picture, or another size, is not taken for it.
    auto other = Texture::from_svg_data(svg + "<!-- changed -->", disk);
    ASSERT_TRUE(other && other->raster(Texture::scale_bucket(2)));
    ASSERT_TRUE(second->raster(Texture::scale_bucket(1)));
    // One render for the changed text and one for scale 1 of the old text.
    EXPECT_EQ(Texture::svg_render_count(), renders + 2);
}

// The size entry is read back from a file anyone could change: a size no picture has
// is taken as absent, and the picture is measured again.
TEST_F(DiskCacheTest, ABadPictureSizeEntryCountsAsAbsent) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"/>)";
    // One size for each way to be wrong: not a number, far too large, negative, and without
    // height.
    for (const Vec2 bad : {Vec2{std::nanf(""), 30}, Vec2{1e30f, 30}, Vec2{-5000, 30}, Vec2{40, 0}}) {
        // The folder is emptied on each turn so that only_file() below finds the new size entry
        // and nothing else.
        std::filesystem::remove_all(folder);
        auto disk = std::make_shared<const DiskCache>(folder);
        ASSERT_TRUE(Texture::from_svg_data(svg, disk));
        // The entry's last bytes are the size it holds.
        const std::filesystem::path entry = only_file();
        // Opening for reading as well as writing keeps the existing content; writing alone would
        // empty the file.
        std::fstream file(entry, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(std::streamoff(std::filesystem::file_size(entry) - sizeof bad));
        file.write(reinterpret_cast<const char*>(&bad), sizeof bad);
        // Closing flushes the new bytes, which must be on disk before the next texture reads the
        // entry.
        file.close();
        auto again = Texture::from_svg_data(svg, disk);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->size(), (Vec2{40, 30})) << bad.x << " x " << bad.y;
    }
}
