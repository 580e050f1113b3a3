#pragma once
// Sounds made from recipes, kept in the disk cache between runs: a 43 s loop takes
// hundreds of milliseconds to synthesise and milliseconds to read back. The key is
// the recipe file's content, the rate, and the synthesiser's version.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_recipe.h"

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

}  // namespace engine
