#include "engine/render/cursors.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr const char* FOLDER = "images/cursors/";
constexpr const char* HOTSPOTS = "images/cursors/hotspots.json";
}  // namespace

Cursors::Cursors(ContentPaths paths, bool show) : paths_(std::move(paths)), show_(show) {
    auto file = paths_.resolve(HOTSPOTS);
    if (!file) return;
    std::ifstream in(*file);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    if (!doc.is_object()) {
        std::fprintf(stderr, "BAD CONTENT: %s: not a JSON object\n", HOTSPOTS);
        return;
    }
    for (auto& [name, spot] : doc.items()) {
        if (spot.is_array() && spot.size() == 2 && spot[0].is_number() && spot[1].is_number())
            hotspots_[name] = Vec2{spot[0].get<float>(), spot[1].get<float>()};
        else
            std::fprintf(stderr, "BAD CONTENT: %s: %s: expected [x, y]\n", HOTSPOTS, name.c_str());
    }
}

Cursors::~Cursors() {
    for (auto& [name, cursor] : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
}

Vec2 Cursors::hotspot(const std::string& name) const {
    std::string stem = std::filesystem::path(name).stem().string();
    auto found = hotspots_.find(stem);
    return found == hotspots_.end() ? Vec2{} : found->second;
}

SDL_Cursor* Cursors::load(const std::string& name) {
    auto found = cursors_.find(name);
    if (found != cursors_.end()) return found->second;
    SDL_Cursor* cursor = nullptr;
    if (auto file = paths_.resolve_or_report(FOLDER + name, {".svg", ".png"})) {
        auto texture = file->extension() == ".svg" ? Texture::from_svg_file(*file) : Texture::from_image_file(*file);
        if (texture && texture->surface()) {
            Vec2 spot = hotspot(name);
            cursor = SDL_CreateColorCursor(texture->surface(), int(spot.x), int(spot.y));
            if (!cursor) std::fprintf(stderr, "CURSOR: %s: %s\n", name.c_str(), SDL_GetError());
        }
    }
    cursors_[name] = cursor;
    return cursor;
}

void Cursors::set_cursor(const std::string& name) {
    if (name == current_) return;
    current_ = name;
    if (!show_) return;
    SDL_Cursor* cursor = load(name);
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

}  // namespace engine
