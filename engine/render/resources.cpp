/*
 * Turns a picture path into a shared texture, keyed by the exact string asked for, so two
 * spellings of one path are loaded separately.
 */
#include "engine/render/resources.h"

#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Texture> Resources::load_texture(std::string_view path) {
    std::string key(path);
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<Texture> texture;
    if (auto file = paths_.resolve_or_report(path, {".svg", ".png"}))
        texture = file->extension() == ".svg" ? Texture::from_svg_file(*file, disk_) : Texture::from_image_file(*file);
    // Stored even when null, so the next call returns at the lookup above without resolving again.
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::vector<std::string> Resources::loaded_paths() const {
    std::vector<std::string> out;
    for (const auto& [path, texture] : textures_) out.push_back(path);
    return out;
}

}  // namespace engine
