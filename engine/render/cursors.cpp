/*
 * Switches the mouse pointer to pictures chosen by name, making each SDL cursor the first time it
 * is shown and keeping it until destruction. Hotspots are read once, in the constructor, and
 * looked up when a cursor is made.
 */
#include "engine/render/cursors.h"

#include <cstdio>
#include <filesystem>

#include "engine/content/content_reader.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr const char* FOLDER = "images/cursors/";
// A cursor picture's own pixels: SDL takes the hotspot as whole numbers within it.
constexpr Limits<float> PIXEL{0, 256};
}  // namespace

Cursors::Cursors(ContentPaths paths, bool show) : paths_(std::move(paths)), show_(show) {
    FaultLog log;
    hotspots_ = read_hotspots(paths_, log);
}

std::unordered_map<std::string, Vec2> Cursors::read_hotspots(const ContentPaths& paths, FaultLog& log) {
    std::unordered_map<std::string, Vec2> spots;
    auto file = paths.resolve(HOTSPOTS);
    // Without the file the map stays empty and every cursor points with its top left corner.
    if (!file) return spots;
    ContentReader top(read_content(*file, HOTSPOTS, log), HOTSPOTS, log);
    if (!top.valid()) return spots;
    top.each_field([&](const std::string& name, ContentReader& spot) {
        Vec2 point;
        // A spot that does not read as a valid point is left out, and hotspot then answers with
        // the zero point.
        if (spot.get(point, PIXEL)) spots[name] = point;
    });
    return spots;
}

Cursors::~Cursors() {
    for (auto& [name, cursor] : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
}

Vec2 Cursors::hotspot(const std::string& name) const {
    // Hotspots are keyed without extension, so "hand.svg" finds the entry "hand".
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
    // A null is stored too, so a picture that failed is not loaded and reported again on each
    // switch.
    cursors_[name] = cursor;
    return cursor;
}

void Cursors::set_cursor(const std::string& name) {
    if (name == current_) return;
    current_ = name;
    if (!show_) return;
    SDL_Cursor* cursor = load(name);
    // SDL takes a null cursor as a request to redraw the present one, so a failed load must name
    // the default explicitly.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

}  // namespace engine
