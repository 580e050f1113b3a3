/*
 * Turns a name and a JSON object into a material. The name picks the class, then each entry of the
 * object is tried in turn and laid over what the constructor set. An unknown name is the one case
 * that yields null; a bad entry costs a line on stderr and the others still apply.
 */
#include "engine/render/materials/make_material.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/materials/hologram_material.h"
#include "engine/render/materials/outline_material.h"
#include "engine/render/materials/teleport_material.h"
#include "engine/render/materials/wind_material.h"

namespace engine {

namespace {

std::shared_ptr<Material> by_name(std::string_view name) {
    if (name == "hologram") return std::make_shared<HologramMaterial>();
    if (name == "teleport") return std::make_shared<TeleportMaterial>();
    if (name == "outline") return std::make_shared<OutlineMaterial>();
    if (name == "wind") return std::make_shared<WindMaterial>();
    return nullptr;
}

// The JSON type alone picks the kind of value set; the key is passed on unchecked. Booleans,
// nulls, nested objects and arrays other than two numbers reach the final false, which makes the
// caller report them.
bool set_from_json(Material& material, const std::string& key, const nlohmann::json& value) {
    if (value.is_number()) {
        material.set_shader_parameter(key, value.get<float>());
        return true;
    }
    if (value.is_string()) {
        // A text that does not parse as a colour leaves the parameter as it was.
        auto colour = Color::from_hex(value.get<std::string>());
        if (colour) material.set_shader_parameter(key, *colour);
        return colour.has_value();
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        material.set_shader_parameter(key, Vec2{value[0].get<float>(), value[1].get<float>()});
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<Material> make_material(std::string_view name) { return make_material(name, nlohmann::json::object()); }

std::shared_ptr<Material> make_material(std::string_view name, const nlohmann::json& parameters) {
    auto material = by_name(name);
    if (!material) {
        // A string_view need not end in a zero byte, so its length is passed along with the
        // pointer.
        std::fprintf(stderr, "UNKNOWN MATERIAL: %.*s\n", int(name.size()), name.data());
        return nullptr;
    }
    // JSON null counts as "no parameters" and stays silent, while any other non-object is
    // reported, though the material is still returned.
    if (parameters.is_null()) return material;
    if (!parameters.is_object()) {
        std::fprintf(stderr, "BAD MATERIAL PARAMETERS: %.*s\n", int(name.size()), name.data());
        return material;
    }
    for (const auto& [key, value] : parameters.items())
        if (!set_from_json(*material, key, value))
            std::fprintf(stderr, "BAD MATERIAL PARAMETER: %.*s.%s\n", int(name.size()), name.data(), key.c_str());
    return material;
}

}  // namespace engine
