#pragma once
// Materials by the names content gives them, with parameters from content JSON:
// make_material("hologram", {{"alpha", 0.4}, {"color1", "43c9fe"}}). A number sets a
// float, a colour text ("rrggbb", "#rrggbbaa") a colour, a pair of numbers a vector.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/render/material.h"

namespace engine {

// A fresh material: "hologram", "teleport", "outline" or "wind". An unknown name
// prints "UNKNOWN MATERIAL: <name>" and gives null; a parameter that is none of the
// above prints "BAD MATERIAL PARAMETER: <name>.<parameter>" and is skipped.
std::shared_ptr<Material> make_material(std::string_view name);
// Passing parameters needs the JSON header where they are written.
std::shared_ptr<Material> make_material(std::string_view name, const nlohmann::json& parameters);

}  // namespace engine
