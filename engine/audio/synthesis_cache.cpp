/*
 * Makes sounds from recipes, by way of the disk cache when there is one. synthesis_key turns a
 * recipe file into a key; synthesize_cached keeps raw float samples under it, and
 * encoded_music_cached keeps a whole WAV under the key with a suffix. Both check what they read
 * back, and synthesise and write again when it does not fit.
 */
#include "engine/audio/synthesis_cache.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_format.h"
#include "engine/platform/disk_cache.h"

namespace engine {

std::string synthesis_key(const std::filesystem::path& recipe_file, int rate) {
    std::ifstream in(recipe_file, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = std::move(bytes).str();
    // An edited recipe or another rate gives a new key, so the old entry is no longer found. The
    // path is not part of it: two files with the same bytes share an entry.
    return "synthesis " + std::to_string(SYNTHESIS_VERSION) + " " + std::to_string(content_hash(data)) + " " +
           std::to_string(data.size()) + " " + std::to_string(rate);
}

std::vector<float> synthesize_cached(const AudioRecipe& recipe, int rate, const DiskCache* disk,
                                     const std::string& key) {
    const bool cached = disk && disk->enabled() && !key.empty();
    if (cached) {
        // The entry is bare floats in the machine's own layout, so its size is all that can be
        // checked; one that is no multiple of a float counts as a miss.
        if (auto bytes = disk->read(key); bytes && bytes->size() % sizeof(float) == 0) {
            std::vector<float> samples(bytes->size() / sizeof(float));
            std::memcpy(samples.data(), bytes->data(), bytes->size());
            return samples;
        }
    }
    std::vector<float> samples = synthesize(recipe, rate);
    if (cached) disk->write(key, samples.data(), samples.size() * sizeof(float));
    return samples;
}

namespace {

constexpr size_t WAV_HEADER = 44;

uint32_t le32(const uint8_t* p) {
    // Built byte by byte, so the result does not depend on the machine's byte order or on
    // alignment.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Only what encode_wav writes counts: mono, 16 bits, this rate, and as many bytes as it says.
bool is_our_wav(const std::vector<uint8_t>& bytes, int rate) {
    // Must come first, as the checks below read up to byte 43. An odd remainder would split a
    // 16-bit sample.
    if (bytes.size() < WAV_HEADER || (bytes.size() - WAV_HEADER) % 2 != 0) return false;
    const uint8_t* p = bytes.data();
    // Byte 22 holds the channels, 24 the rate, 34 the bits per sample. The sizes at 4 and 40 must
    // match the real length, which turns away a file that was cut short.
    return std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVEfmt ", 8) == 0 && p[22] == 1 && p[23] == 0 &&
           le32(p + 24) == uint32_t(rate) && p[34] == 16 && std::memcmp(p + 36, "data", 4) == 0 &&
           le32(p + 40) == bytes.size() - WAV_HEADER && le32(p + 4) == bytes.size() - 8;
}

}  // namespace

MusicTrack::Encoded encoded_music_cached(const AudioRecipe& recipe, int rate, const DiskCache* disk,
                                         const std::string& key) {
    const bool cached = disk && disk->enabled() && !key.empty();
    // Keeps the WAV apart from the float samples under the plain key.
    const std::string wav_key = key + " wav";
    std::vector<uint8_t> wav;
    if (auto bytes = cached ? disk->read(wav_key) : std::nullopt; bytes && is_our_wav(*bytes, rate)) {
        wav = std::move(*bytes);
    } else {
        wav = encode_wav(synthesize(recipe, rate), 1, rate);
        if (cached) disk->write(wav_key, wav.data(), wav.size());
    }
    // Worked out before the move below empties `wav`: 88244 bytes at 44100 Hz are 88200 / 2 /
    // 44100 = 1 s.
    const double seconds = double(wav.size() - WAV_HEADER) / 2 / rate;
    return {std::move(wav), seconds};
}

}  // namespace engine
