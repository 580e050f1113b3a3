#pragma once
// Sound recipes: the JSON files under content/audio/ that stand in for recorded
// sounds (content/audio/README.md documents the format). A fault is one line naming
// the file and the field, and the rest of the recipe still loads; a recipe that would
// last longer than MAX_SYNTH_SECONDS is refused whole.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/effect_synth.h"
#include "engine/audio/loop_synth.h"
#include "engine/content/content_reader.h"

namespace engine {

using AudioRecipe = std::variant<EffectRecipe, LayeredEffect, LoopRecipe>;

// Nothing synthesised is longer: a music loop or a hum repeats well within it.
inline constexpr double MAX_SYNTH_SECONDS = 60.0;

// --- reading: nullopt when the file cannot be read, is not a JSON object or lasts too long
// `label` names the file in faults.
std::optional<AudioRecipe> read_audio_recipe(const std::filesystem::path& file, const std::string& label,
                                             FaultLog& log);
std::optional<AudioRecipe> parse_audio_recipe(ContentReader& recipe);

// --- rendering: mono samples at `rate`; nothing for a recipe longer than MAX_SYNTH_SECONDS
std::vector<float> synthesize(const AudioRecipe& recipe, int rate);
// Loops are meant to repeat (music, hums); effects play once.
bool is_loop(const AudioRecipe& recipe);

}  // namespace engine
