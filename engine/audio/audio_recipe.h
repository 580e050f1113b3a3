#pragma once
// Sound recipes: the JSON files under content/audio/ that stand in for recorded
// sounds (content/audio/README.md documents the format). A fault prints one line
// naming the file and the field, and the rest of the recipe still loads.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/effect_synth.h"
#include "engine/audio/loop_synth.h"

namespace engine {

using AudioRecipe = std::variant<EffectRecipe, LayeredEffect, LoopRecipe>;

// --- reading: nullopt only when the file cannot be read or is not a JSON object
std::optional<AudioRecipe> read_audio_recipe(const std::filesystem::path& file);
// `label` names the file in error lines.
std::optional<AudioRecipe> parse_audio_recipe(const nlohmann::json& json, const std::string& label);

// --- rendering: mono samples at `rate`
std::vector<float> synthesize(const AudioRecipe& recipe, int rate);
// Loops are meant to repeat (music, hums); effects play once.
bool is_loop(const AudioRecipe& recipe);

}  // namespace engine
