/*
 * Keeps blobs of bytes on disk, one file per key, and hands them back only if the whole file
 * checks out. An entry holds the magic, the key's length, the key, the data's length and the data;
 * write lays them down in that order and read tests them in the same order, so a change to one
 * must be made in the other. Any mismatch or failure reads as a missing entry, which the caller
 * handles by making the data again.
 */
#include "engine/platform/disk_cache.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace engine {

namespace {

// Bumped whenever the layout of an entry file changes.
constexpr char MAGIC[8] = {'X', 'C', 'A', 'C', 'H', 'E', '0', '1'};
// Checked on both sides: write drops a longer key and read refuses it.
constexpr uint64_t MAX_KEY = 4096;

// Shared by all caches in the process, and atomic because writers may fail on several threads at
// once.
std::atomic<bool> write_failure_reported{false};

void put_u64(std::ofstream& out, uint64_t v) {
    unsigned char b[8];
    // Lowest byte first whatever the machine's own order: 0x0102 is stored as 02 01 and six zeros,
    // and get_u64 shifts it back.
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    out.write(reinterpret_cast<const char*>(b), 8);
}

bool get_u64(std::ifstream& in, uint64_t& v) {
    unsigned char b[8];
    if (!in.read(reinterpret_cast<char*>(b), 8)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(b[i]) << (8 * i);
    return true;
}

}  // namespace

uint64_t content_hash(std::string_view bytes, uint64_t seed) {
    uint64_t h = seed;
    // The unsigned type matters: a negative char would be sign-extended and flip the upper bits of
    // the hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::optional<std::filesystem::path> DiskCache::user_folder(const char* xdg_cache_home, const char* home,
                                                            std::string_view app) {
    // The XDG rule: a relative XDG_CACHE_HOME is invalid and ignored.
    if (xdg_cache_home && *xdg_cache_home && std::filesystem::path(xdg_cache_home).is_absolute())
        return std::filesystem::path(xdg_cache_home) / app;
    // An empty, unset or relative home is passed over too, so the cache never lands relative to
    // the working folder.
    if (home && *home && std::filesystem::path(home).is_absolute()) return std::filesystem::path(home) / ".cache" / app;
    return std::nullopt;
}

DiskCache::DiskCache(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

std::filesystem::path DiskCache::file_of(std::string_view key) const {
    char name[40];
    // Two hashes of the same key from different seeds give 32 hex digits, which fit the buffer
    // with their terminator.
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(content_hash(key)),
                  static_cast<unsigned long long>(content_hash(key, 0x84222325cbf29ce4ull)));
    // Dereferences the folder unchecked, so callers must first make sure there is one.
    return *folder_ / name;
}

std::optional<std::vector<uint8_t>> DiskCache::read(std::string_view key) const {
    if (!folder_) return std::nullopt;
    std::ifstream in(file_of(key), std::ios::binary);
    if (!in) return std::nullopt;
    char magic[sizeof MAGIC];
    uint64_t key_size = 0, data_size = 0;
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0) return std::nullopt;
    // The length is compared before the string is allocated, so a damaged length field cannot ask
    // for a huge buffer.
    if (!get_u64(in, key_size) || key_size != key.size() || key_size > MAX_KEY) return std::nullopt;
    std::string stored(key_size, '\0');
    if (!in.read(stored.data(), std::streamsize(key_size)) || stored != key) return std::nullopt;
    if (!get_u64(in, data_size)) return std::nullopt;
    // The size must match the file, so a truncated or padded entry is refused before allocating.
    std::error_code ec;
    auto file_size = std::filesystem::file_size(file_of(key), ec);
    // The 16 covers the two length fields: a key of 10 bytes with 100 bytes of data needs a file
    // of 134.
    if (ec || file_size != sizeof MAGIC + 16 + key_size + data_size) return std::nullopt;
    std::vector<uint8_t> data(data_size);
    if (!in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data_size))) return std::nullopt;
    return data;
}

void DiskCache::write(std::string_view key, const void* data, size_t size) const {
    if (!folder_ || key.size() > MAX_KEY) return;
    std::error_code ec;
    // The error is not tested here: without the folder the temporary cannot be opened, and that
    // ends in the failure branch below.
    std::filesystem::create_directories(*folder_, ec);
    const std::filesystem::path target = file_of(key);
    // A name of its own per writer: two threads or runs may write the same entry at once.
    thread_local std::mt19937_64 names{std::random_device{}()};
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(names());
    bool ok = false;
    {
        // The inner block closes the stream before the rename, so the file is complete when it
        // takes its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(MAGIC, sizeof MAGIC);
            put_u64(out, key.size());
            out.write(key.data(), std::streamsize(key.size()));
            put_u64(out, size);
            out.write(static_cast<const char*>(data), std::streamsize(size));
            // Buffered bytes may meet a full disk only when flushed, so the stream's state is read
            // after this.
            out.flush();
            ok = bool(out);
        }
    }
    if (ok) std::filesystem::rename(temp, target, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        // The exchange returns the old value, so of several threads failing together just one
        // prints.
        if (!write_failure_reported.exchange(true))
            std::fprintf(stderr, "CACHE NOT WRITTEN IN %s: later runs will make it again\n", folder_->c_str());
    }
}

}  // namespace engine
