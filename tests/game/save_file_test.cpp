// The save file keeps what the player played: every field comes back, a damaged file
// is kept aside and never overwritten, and no kill, full disk or read-only folder
// leaves anything but the old or the new file.

#include "game/records/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "save_fixture.h"

namespace {

using namespace xenopsy;
namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, which then fails a comparison with real content.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes straight to the path, past SaveFile, to plant a file. The stream is a temporary and
// closes at the end of the statement, so the bytes are there for the next call.
void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct SaveFileTest : testing::Test {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("xenopsy_save_" + std::to_string(::getpid()) + "_" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
    ItemTable items = save_fixture::items();

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The tests compare files with a fresh call of this, so the same number of days must give the
    // same bytes each time.
    std::string encoded(int days) { return encode_save(save_fixture::playthrough(days, items)); }
    // Searches by the start of the name, so that a second file set aside under another ending
    // would be counted too.
    std::vector<fs::path> set_aside_files() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with(SaveFile::SET_ASIDE_STEM)) found.push_back(entry.path());
        return found;
    }
};

TEST_F(SaveFileTest, EveryFieldOfEverySnapshotComesBack) {
    const SaveData original = save_fixture::playthrough(4, items);
    std::string problem;
    auto back = decode_save(encode_save(original), items, problem);
    ASSERT_TRUE(back) << problem;
    save_fixture::expect_same(original, *back);
    // Through the file as well, where a second load reads the first one's bytes.
    SaveFile file(dir);
    // write() returns an error or nothing, so false is success here and in the tests below.
    ASSERT_FALSE(file.write(encode_save(original)));
    SaveFile::Loaded loaded = SaveFile(dir).load(items);
    ASSERT_TRUE(loaded.data);
    EXPECT_FALSE(loaded.set_aside);
    save_fixture::expect_same(original, *loaded.data);
}

TEST_F(SaveFileTest, NoFileIsNoDataAndNoNotice) {
    SaveFile::Loaded loaded = SaveFile(dir).load(items);
    EXPECT_FALSE(loaded.data);
    EXPECT_FALSE(loaded.set_aside);
}

TEST_F(SaveFileTest, EachWriteKeepsThePreviousGoodFileAsTheBackup) {
    SaveFile file(dir);
    ASSERT_FALSE(file.write(encoded(1)));
    EXPECT_FALSE(fs::exists(file.backup_path())) << "a backup of nothing";
    ASSERT_FALSE(file.write(encoded(2)));
    // After three writes the file holds the third and the backup the second. The first is gone,
    // since there is a single backup.
    ASSERT_FALSE(file.write(encoded(3)));
    EXPECT_EQ(slurp(file.path()), encoded(3));
    EXPECT_EQ(slurp(file.backup_path()), encoded(2));
}

// Each kind of damage: the file is kept aside byte for byte, the backup is used when
// it reads, and the next write leaves the kept file alone.
TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndTheBackupTakesItsPlace) {
    const std::string good = encoded(2);
    std::string wrong_version = good;
    // The 12 is the length of the text searched for, and the replacements below count in the same
    // way. If the encoding were laid out differently, find() would return npos and replace() would
    // throw, so a change of format shows up here.
    wrong_version.replace(wrong_version.find("\"version\": 1"), 12, "\"version\": 7");
    // Cuts from the language key to the end and closes the object again, so the text still parses
    // and the fault is the lost key.
    std::string no_language = good.substr(0, good.rfind(",\n \"language\"")) + "\n}\n";
    std::string credits_out_of_range = good;
    // 1e300 is a valid JSON number and fits a double, but it is far beyond any integer type.
    credits_out_of_range.replace(credits_out_of_range.find("\"CREDITS\": -150"), 15, "\"CREDITS\": 1e300");
    std::string day_key_mismatch = good;
    day_key_mismatch.replace(day_key_mismatch.find("\"1\": {"), 6, "\"9\": {");
    const struct {
        const char* name;
        // A std::string, because two rows contain zero bytes and are built with an explicit
        // length. Taken as a plain literal they would end at the first zero.
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"corrupt", std::string(good).replace(good.size() / 3, 8, "\x01\xff{]]\"\x00x", 8)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"not an object", "[1, 2, 3]"},
        {"wrong version", wrong_version},
        {"lacks a key", no_language},
        {"a number out of range", credits_out_of_range},
        {"a snapshot under another day", day_key_mismatch},
        {"huge", std::string(SaveFile::MAX_BYTES + 1, ' ')},
    };
    for (bool with_backup : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (with_backup ? ", with a backup" : ", without a backup"));
            // Each case starts from an empty folder, otherwise the count of files set aside would
            // include those of earlier cases.
            fs::remove_all(dir);
            fs::create_directories(dir);
            if (with_backup) put(dir / SaveFile::BACKUP_NAME, encoded(1));
            put(dir / SaveFile::FILE_NAME, c.bytes);

            SaveFile file(dir);
            SaveFile::Loaded loaded = file.load(items);
            ASSERT_TRUE(loaded.set_aside);
            EXPECT_FALSE(loaded.problem.empty());
            EXPECT_EQ(slurp(*loaded.set_aside), c.bytes) << "kept whole";
            EXPECT_FALSE(fs::exists(file.path()));
            EXPECT_EQ(loaded.from_backup, with_backup);
            EXPECT_EQ(bool(loaded.data), with_backup);
            if (with_backup) {
                // The backup was made from one day and most of the damaged files from two, so a
                // single snapshot shows where the data came from.
                EXPECT_EQ(loaded.data->progress.size(), 1u);
            }

            // Play goes on and saves: the kept file and the backup stay as they were.
            ASSERT_FALSE(file.write(encoded(3)));
            EXPECT_EQ(slurp(*loaded.set_aside), c.bytes);
            EXPECT_EQ(set_aside_files().size(), 1u);
            if (with_backup) {
                EXPECT_EQ(slurp(file.backup_path()), encoded(1));
            }
        }
    }
}

TEST_F(SaveFileTest, AnUnknownItemMakesTheFileUnreadableRatherThanDroppingTheUpload) {
    std::string problem;
    ItemTable fewer = items;
    fewer.erase("old_chip");
    EXPECT_FALSE(decode_save(encoded(1), fewer, problem));
    // The message must name the missing item's id.
    EXPECT_NE(problem.find("old_chip"), std::string::npos) << problem;
}

// A writer killed at any moment leaves the old file or the new one, and a backup that
// is one of them; what it left half-written is cleared by the next load.
TEST_F(SaveFileTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewFile) {
    const std::string a = encoded(2), b = encoded(3);
    // Puts a whole file in place first, so that even a child killed before its first write leaves
    // something to check.
    ASSERT_FALSE(SaveFile(dir).write(a));
    // The seed is fixed, so the delays repeat from run to run. Where in a write the signal lands
    // still depends on scheduling.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> delay_us(0, 1500);
    constexpr int KILLS = 1000;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile file(dir);
            file.load(items);
            // Alternates the two contents until it is killed. The child leaves by itself only when
            // a write fails, with code 3, and _exit keeps it from running the parent's cleanup.
            for (;;) {
                if (file.write(b) || file.write(a)) ::_exit(3);
            }
        }
        ::usleep(useconds_t(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // True only for a child ended by a signal, so an exit with code 3 is caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own at kill " << kill;

        // Read before load(), which clears leftovers, to see just what the kill left. A missing
        // file reads as empty and matches neither content.
        const std::string main = slurp(dir / SaveFile::FILE_NAME);
        ASSERT_TRUE(main == a || main == b) << "kill " << kill << " left " << main.size() << " bytes";
        if (fs::exists(dir / SaveFile::BACKUP_NAME)) {
            const std::string backup = slurp(dir / SaveFile::BACKUP_NAME);
            ASSERT_TRUE(backup == a || backup == b) << "kill " << kill;
        }
        SaveFile::Loaded loaded = SaveFile(dir).load(items);
        ASSERT_TRUE(loaded.data && !loaded.set_aside) << "kill " << kill;
    }
    // The last load has run by now, so no half-written file may remain beside these two.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_TRUE(entry.path().filename() == SaveFile::FILE_NAME || entry.path().filename() == SaveFile::BACKUP_NAME)
            << entry.path();
}

// A small filesystem of our own, for the disk that fills up and the folder that turns
// read-only. Mounting needs the right to; without it the tests say so and skip.
struct SmallDisk : SaveFileTest {
    fs::path mount_point = dir / "disk";
    bool mounted = false;

    void SetUp() override {
        SaveFileTest::SetUp();
        fs::create_directories(mount_point);
        if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a small filesystem here (" << std::strerror(errno) << ")";
        mounted = true;
    }
    void TearDown() override {
        // Must come before the base TearDown, because a folder that is still a mount point cannot
        // be removed. It also runs after a skipped SetUp, which is why the flag is checked.
        // MNT_DETACH lets go even if something is still using the disk.
        if (mounted) ::umount2(mount_point.c_str(), MNT_DETACH);
        SaveFileTest::TearDown();
    }
    // Fills the disk to its last byte.
    void fill() {
        const int fd = ::open((mount_point / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        // Whole blocks first for speed, then single bytes to use up what a block no longer fits
        // into.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
};

TEST_F(SmallDisk, AFullDiskLeavesTheOldFileAndItsBackup) {
    SaveFile file(mount_point);
    ASSERT_FALSE(file.write(encoded(1)));
    ASSERT_FALSE(file.write(encoded(2)));
    fill();
    const std::string big = encode_save(save_fixture::playthrough(20, items, 6));
    ASSERT_GT(big.size(), 4096u);
    auto error = file.write(big);
    ASSERT_TRUE(error);
    // The system's own error code must come through.
    EXPECT_EQ(error->code, ENOSPC) << error->what;
    EXPECT_EQ(slurp(file.path()), encoded(2));
    EXPECT_EQ(slurp(file.backup_path()), encoded(1));
    for (const auto& entry : fs::directory_iterator(mount_point))
        EXPECT_FALSE(entry.path().filename().string().find(".tmp") != std::string::npos) << entry.path();
}

TEST_F(SmallDisk, AReadOnlyFolderLeavesTheOldFileAndAnUnreadableOneInPlace) {
    SaveFile file(mount_point);
    ASSERT_FALSE(file.write(encoded(1)));
    ASSERT_FALSE(file.write(encoded(2)));
    // Remounts in place, so the files written before stay readable.
    const auto read_only = [&] {
        return ::mount("tmpfs", mount_point.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
    };
    ASSERT_TRUE(read_only()) << std::strerror(errno);
    auto error = file.write(encoded(3));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, EROFS) << error->what;
    EXPECT_EQ(slurp(file.path()), encoded(2));

    // An unreadable file that cannot be moved aside is read from its backup and never written over.
    ASSERT_EQ(::mount("tmpfs", mount_point.c_str(), "tmpfs", MS_REMOUNT, "size=256k"), 0);
    put(file.path(), "{ broken");
    ASSERT_TRUE(read_only());
    // A new object, so that its load() is the first to meet the broken file.
    SaveFile again(mount_point);
    SaveFile::Loaded loaded = again.load(items);
    EXPECT_FALSE(loaded.set_aside);
    EXPECT_FALSE(loaded.problem.empty());
    EXPECT_TRUE(loaded.from_backup);
    ASSERT_EQ(::mount("tmpfs", mount_point.c_str(), "tmpfs", MS_REMOUNT, "size=256k"), 0);
    // The folder is writable again, so this error is not the disk's: write() refuses while the
    // unreadable file still sits at its path.
    EXPECT_TRUE(again.write(encoded(3)));
    EXPECT_EQ(slurp(file.path()), "{ broken");
}

}  // namespace
