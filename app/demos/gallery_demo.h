#pragma once
// The pieces of the gallery demo: pages of every picture under content/images/, and
// pages of every species laid out on the table with its spots, areas and joints.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class FontLibrary;
class Node;
class Resources;
class Texture;
}  // namespace engine

namespace xenopsy {
struct AlienParams;
struct BodyLayout;
}  // namespace xenopsy

namespace app::gallery {

inline constexpr engine::Vec2 PAGE{1920, 1080};
inline constexpr engine::Color TEXT = engine::Color::rgba8(0x48, 0xc6, 0xc9);
inline constexpr engine::Color DIM_TEXT = engine::Color::rgba8(0x5c, 0x97, 0x9e);
inline constexpr engine::Color HEADING = engine::Color::rgba8(0xc9, 0xbc, 0x53);

// A text on the page, its top left at `at`.
void add_text(engine::Node* parent, const std::string& text, engine::Vec2 at, int size, engine::Color color,
              bool bold = false);

// --- pictures
// One picture under content/images/, named as code names it ("images/icons/check.png").
struct Picture {
    std::string path;
    std::string folder;  // "images/icons"
    std::shared_ptr<engine::Texture> texture;
};

struct PlacedPicture {
    const Picture* picture = nullptr;
    engine::Rect2 rect;  // where the picture is drawn
    float scale = 1;
    engine::Vec2 caption;  // centre top of its caption
};

struct PicturePage {
    std::vector<std::pair<std::string, engine::Vec2>> headings;
    std::vector<PlacedPicture> pictures;
    std::vector<engine::Rect2> dividers;  // between folders sharing a row
};

// Every picture, grouped by folder in the gallery's order.
std::vector<Picture> list_pictures(engine::Resources& resources);
// Pages that together hold every picture once.
std::vector<PicturePage> plan_picture_pages(const std::vector<Picture>& pictures, engine::FontLibrary& fonts);
void build_picture_page(engine::Node* parent, const PicturePage& page, engine::FontLibrary& fonts);

// --- species
// One species on the table centred at `centre`, its caption in the `caption` column.
void build_species(engine::Node* parent, engine::Resources& resources, const xenopsy::AlienParams& alien,
                   const xenopsy::BodyLayout& body, engine::Vec2 centre, engine::Rect2 caption);

}  // namespace app::gallery
