#pragma once
// Sounds made from recipes, kept in the disk cache between runs: a 43 s loop takes
// hundreds of milliseconds to synthesise and milliseconds to read back. The key is
// the recipe file's content, the rate, and the synthesiser's version. Music is kept
// as the WAV the mixer streams, so a later run neither synthesises nor encodes it.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_recipe.h"
#include "engine/audio/music_track.h"

namespace engine {

class DiskCache;

// Bumped whenever synthesis changes what a recipe sounds like, so old entries are not used.
inline constexpr int SYNTHESIS_VERSION = 1;

// The key of a recipe file's sound at `rate`; empty when the file cannot be read.
std::string synthesis_key(const std::filesystem::path& recipe_file, int rate);
// The recipe's samples, from `disk` under `key` when there, else synthesised and stored.
// Safe on a worker thread. `disk` may be null and `key` empty: then it only synthesises.
std::vector<float> synthesize_cached(const AudioRecipe& recipe, int rate, const DiskCache* disk,
                                     const std::string& key);
// The recipe's music at `rate` as a mono 16-bit WAV, from `disk` when a whole one is
// there, else synthesised, encoded and stored. Safe on a worker thread.
MusicTrack::Encoded encoded_music_cached(const AudioRecipe& recipe, int rate, const DiskCache* disk,
                                         const std::string& key);

}  // namespace engine
