// Pages of pictures: every file under content/images/, grouped by folder, each over a
// checkerboard (so white pictures made for tinting and dark keylines both read) with
// its path as code writes it and its size under it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/demos/gallery_demo.h"
#include "engine/render/canvas.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/node2d.h"
#include "engine/text/font_library.h"
#include "engine/ui/color_rect.h"

namespace app::gallery {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The work runs in three stages. Listing walks the image folders into a sorted vector with a
// texture loaded for each entry, planning measures the texts and turns that vector into pages of
// rectangles and text positions, and building makes the nodes of one planned page. Planned pages
// hold pointers into the listed vector, so it must stay alive and unmoved while its pages are in
// use. Planning measures with the same size constants that building draws with, and changing only
// one side would misplace headings and captions.
constexpr float MARGIN = 32;
constexpr float TOP = 56;  // below the page title
constexpr float GAP = 22;
constexpr float FOLDER_GAP = 56;
constexpr int HEADING_SIZE = 24;
constexpr float HEADING_HEIGHT = 38;
constexpr int PATH_SIZE = 15, SIZE_SIZE = 13;
// Holds two lines: the path starts 4 below the picture and the size 18 below that, so the second
// line begins at 22.
constexpr float CAPTION_HEIGHT = 40;
// Big pictures are fitted into this; small ones drawn twice as large to be judged.
constexpr Vec2 FIT{880, 400};
constexpr float SMALL = 72;

// The order the brief of the art reads in; unknown folders come last, by name.
constexpr const char* FOLDER_ORDER[] = {
    "images/icons",         "images/icons/colors",
    "images/icons/heights", "images/icons/occupations",
    "images/level",         "images/tools",
    "images/drops",         "images/tags",
    "images/computer",      "images/report",
    "images/insides",       "images/organs",
    "images/organs/icons",  "images/damages",
    "images/diseases",      "images/features",
    "images/skins",         "images/items",
    "images/limbs",         "images/aliens",
    "images/cursors",       "images",
    "images/demo",
};

// Species' limb folders follow the photos.
std::pair<int, std::string> folder_rank(const std::string& folder) {
    const auto known = std::find(std::begin(FOLDER_ORDER), std::end(FOLDER_ORDER), folder);
    // Positions are doubled to leave an odd rank free after each known folder. The folder string
    // stays empty here because the rank alone tells known folders apart.
    if (known != std::end(FOLDER_ORDER)) return {int(known - std::begin(FOLDER_ORDER)) * 2, ""};
    // 19 is the position of "images/aliens" in FOLDER_ORDER, so its subfolders get 39, between the
    // photos at 38 and the cursors at 40. Inserting a folder before it in the list means changing
    // this number too.
    if (folder.starts_with("images/aliens/")) return {19 * 2 + 1, folder};
    return {1000, folder};
}

float scale_for(Vec2 size) {
    // The longer side decides: 72 is drawn at 144, while 73 keeps its own size. Past that the
    // picture only shrinks, by the tighter of the two limits, so 1760 by 400 gets 0.5 and becomes
    // 880 by 200.
    if (std::max(size.x, size.y) <= SMALL) return 2;
    return std::min({1.f, FIT.x / size.x, FIT.y / size.y});
}

std::string size_text(const PlacedPicture& placed) {
    const Vec2 size = placed.picture->texture ? placed.picture->texture->size() : Vec2{};
    std::string text = std::to_string(int(size.x)) + "×" + std::to_string(int(size.y));
    // The exact comparison holds because scale_for returns a literal 2 for small pictures and at
    // most 1 for the others.
    if (placed.scale == 2) return text + " drawn ×2";
    if (placed.scale < 1) return text + " drawn ×" + std::to_string(int(std::round(placed.scale * 100))) + "%";
    return text;
}

// The picture over a checkerboard the size it is drawn at.
class PictureCell : public Node2D {
public:
    PictureCell(std::shared_ptr<Texture> texture, Vec2 size) : texture_(std::move(texture)), size_(size) {}

    void draw(Canvas& canvas) override {
        constexpr float SQUARE = 16;
        canvas.draw_rect({{0, 0}, size_}, Color::rgba8(0x1e, 0x28, 0x2e));
        // Only the lighter squares are drawn, over the dark base. Odd rows start one square in,
        // and the last square of a row or column is cut at the edge: at a width of 40 the one
        // starting at 32 is 8 wide.
        for (float y = 0; y < size_.y; y += SQUARE)
            for (float x = int((y / SQUARE)) % 2 ? SQUARE : 0; x < size_.x; x += 2 * SQUARE)
                canvas.draw_rect({{x, y}, {std::min(SQUARE, size_.x - x), std::min(SQUARE, size_.y - y)}},
                                 Color::rgba8(0x2a, 0x37, 0x3f));
        canvas.draw_texture(texture_, {{0, 0}, size_});
        // The outline lies one unit outside the picture, so it covers none of its edge pixels.
        canvas.draw_rect({{-1, -1}, size_ + Vec2{2, 2}}, Color::rgba8(0x3d, 0x5f, 0x6c), false, 1);
    }

private:
    std::shared_ptr<Texture> texture_;
    Vec2 size_;
};

}  // namespace

std::vector<Picture> list_pictures(Resources& resources) {
    const fs::path root = resources.paths().root();
    // The map does the sorting: by folder rank, then by path. The folder is kept as the value
    // because the key has an empty string in its place for known folders.
    std::map<std::pair<std::pair<int, std::string>, std::string>, std::string> found;  // (rank, stem) to folder
    for (auto it = fs::recursive_directory_iterator(root / "images"); it != fs::recursive_directory_iterator(); ++it) {
        // Has to be called before the iterator advances, since it cancels only the descent into
        // the current directory.
        if (it->is_directory() && it->path().filename() == "src") it.disable_recursion_pending();  // the scripts
        const auto extension = it->path().extension();
        if (!it->is_regular_file() || (extension != ".svg" && extension != ".png")) continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        const std::string folder = it->path().parent_path().lexically_relative(root).generic_string();
        const std::string stem = relative.substr(0, relative.size() - extension.string().size());
        // An .svg and a .png with the same stem share a key, so the second one found is dropped
        // and the picture is listed once.
        found.emplace(std::pair{folder_rank(folder), stem}, folder);
    }
    std::vector<Picture> pictures;
    for (const auto& [key, folder] : found) {
        // The path ends in .png even where only an .svg was found.
        Picture picture{key.second + ".png", folder, nullptr};
        picture.texture = resources.load_texture(picture.path);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Lays out in two passes, because whether a row needs a "continued" heading is known only once it
// has landed on a page. An empty list still gives one empty page.
std::vector<PicturePage> plan_picture_pages(const std::vector<Picture>& pictures, FontLibrary& fonts) {
    std::map<std::string, int> counts;
    for (const Picture& picture : pictures) ++counts[picture.folder];
    auto heading_text = [&](const std::string& folder, bool continued) {
        return (folder == "images" ? "images (brand)" : folder) + "  (" + std::to_string(counts[folder]) + ")" +
               (continued ? "  continued" : "");
    };

    // Rows first: folders share a row, each heading over its folder's first picture and
    // never over the one before; a row opening inside a folder keeps room for "continued".
    struct Row {
        std::vector<PlacedPicture> pictures;  // x set, y from the row's top
        std::vector<std::pair<std::string, float>> headings;
        std::vector<float> dividers;
        float height = 0;
        std::string continued;  // the heading the row gets at the top of a page
    };
    std::vector<Row> rows(1);
    float x = MARGIN, heading_end = 0;
    std::string folder;
    for (const Picture& picture : pictures) {
        // A picture without a texture is laid out as 64 by 64, which scale_for doubles to 128.
        const Vec2 size = picture.texture ? picture.texture->size() : Vec2{64, 64};
        PlacedPicture placed{&picture, {}, scale_for(size), {}};
        const Vec2 drawn = size * placed.scale;
        const float caption_width = float(fonts.measure(picture.path, PATH_SIZE).width);
        const Vec2 cell{std::max(drawn.x, caption_width), drawn.y + CAPTION_HEIGHT};
        const bool starts_folder = picture.folder != folder;
        folder = picture.folder;
        const float row_end = x;
        // x already includes GAP after the last cell, so GAP is taken off to leave FOLDER_GAP in
        // all. A heading wider than its pictures pushes the next folder further right.
        if (starts_folder && x > MARGIN) x = std::max(x + FOLDER_GAP - GAP, heading_end + FOLDER_GAP);
        if (x + cell.x > PAGE.x - MARGIN) {
            rows.emplace_back();
            x = MARGIN, heading_end = 0;
        } else if (starts_folder && x > MARGIN) {
            // Midway between the last cell's right edge and the new folder: with the edge at 132
            // and the folder at 356, the divider stands at 244.
            rows.back().dividers.push_back((row_end - GAP + x) / 2);
        }
        Row& row = rows.back();
        if (starts_folder || row.pictures.empty()) {
            const std::string text = heading_text(folder, !starts_folder);
            if (starts_folder)
                row.headings.push_back({text, x});
            else
                row.continued = text;
            heading_end = x + float(fonts.measure(text, HEADING_SIZE, true).width);
        }
        // The cell is as wide as the picture or its path, whichever is wider, and both are centred
        // in it.
        placed.rect = {{x + (cell.x - drawn.x) / 2, 0}, drawn};
        placed.caption = {x + cell.x / 2, drawn.y + 4};
        row.pictures.push_back(placed);
        row.height = std::max(row.height, cell.y);
        x += cell.x + GAP;
    }

    // Then pages: rows down the page, with a band over a row that has headings.
    std::vector<PicturePage> pages(1);
    float y = TOP;
    for (Row& row : rows) {
        const float band = row.headings.empty() ? 0 : HEADING_HEIGHT;
        // A row too tall for any page is still placed on an empty one, which avoids adding blank
        // pages before it.
        if (y + band + row.height > PAGE.y - MARGIN && !pages.back().pictures.empty()) {
            pages.emplace_back();
            y = TOP;
        }
        // Goes in front of the row's other headings, and must come before the loop below and the
        // height test, which both read the list.
        if (!row.continued.empty() && pages.back().pictures.empty())
            row.headings.insert(row.headings.begin(), {row.continued, MARGIN});
        for (const auto& [text, at] : row.headings) pages.back().headings.push_back({text, {at, y}});
        // Two wide around its centre, and 4 short of the row at both ends.
        for (float at : row.dividers) pages.back().dividers.push_back({{at - 1, y + 4}, {2, band + row.height - 8}});
        if (!row.headings.empty()) y += HEADING_HEIGHT;
        for (PlacedPicture placed : row.pictures) {
            placed.rect.position.y += y;
            placed.caption.y += y;
            pages.back().pictures.push_back(placed);
        }
        y += row.height + GAP;
    }
    return pages;
}

// Every position comes from the plan. Here the captions are only shifted left by half their
// measured width, as the plan stores their centre.
void build_picture_page(Node* parent, const PicturePage& page, FontLibrary& fonts) {
    for (const auto& [text, at] : page.headings) add_text(parent, text, at, HEADING_SIZE, HEADING, true);
    for (const Rect2& divider : page.dividers)
        parent->make_child<ColorRect>("Divider", Color::rgba8(0x2a, 0x44, 0x50))->set_rect(divider);
    for (const PlacedPicture& placed : page.pictures) {
        auto* cell = parent->make_child<PictureCell>(placed.picture->texture, placed.rect.size);
        cell->set_position(placed.rect.position);
        // Captions centred under the picture.
        const std::string size = size_text(placed);
        add_text(parent, placed.picture->path,
                 placed.caption - Vec2{fonts.measure(placed.picture->path, PATH_SIZE).width / 2.f, 0}, PATH_SIZE, TEXT);
        add_text(parent, size, placed.caption + Vec2{-fonts.measure(size, SIZE_SIZE).width / 2.f, 18}, SIZE_SIZE,
                 DIM_TEXT);
    }
}

}  // namespace app::gallery
