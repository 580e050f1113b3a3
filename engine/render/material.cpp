/*
 * Stores an effect's named parameters and tells the subclass when one really changes. All typed
 * setters end in set(), and the typed getters share one lookup.
 */
#include "engine/render/material.h"

namespace engine {

void Material::set(const std::string& name, ShaderValue value) {
    auto found = parameters_.find(name);
    // Setting an equal value again does not notify, so a subclass is spared repeating its
    // precomputation.
    if (found != parameters_.end() && found->second == value) return;
    parameters_[name] = value;
    parameter_changed(name);
}

std::optional<ShaderValue> Material::get_shader_parameter(const std::string& name) const {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

namespace {
template <typename T>
T read(const std::unordered_map<std::string, ShaderValue>& parameters, const std::string& name, T fallback) {
    auto found = parameters.find(name);
    if (found == parameters.end()) return fallback;
    // The stored type must match exactly: a Color read through get_float() yields the fallback,
    // with no conversion and no exception.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}
}  // namespace

float Material::get_float(const std::string& name, float fallback) const { return read(parameters_, name, fallback); }
Color Material::get_color(const std::string& name, Color fallback) const { return read(parameters_, name, fallback); }
Vec2 Material::get_vec2(const std::string& name, Vec2 fallback) const { return read(parameters_, name, fallback); }

}  // namespace engine
