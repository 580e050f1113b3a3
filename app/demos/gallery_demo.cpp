// `--demo gallery [--page N]`: every picture of the game and every species' body, a
// page at a time, for looking at the art and the layouts by eye.
#include "app/demos/gallery_demo.h"

#include <cstdio>

#include "app/demos/demos.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/text/font_library.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/records/body_layout.h"
#include "game/records/catalogue_loader.h"

namespace app {

using namespace engine;

namespace gallery {

// The size is taken last because the label's minimum size depends on the text, font size and
// weight set before it.
void add_text(Node* parent, const std::string& text, Vec2 at, int size, Color color, bool bold) {
    auto* label = parent->make_child<Label>("Text", text);
    label->set_font_size(size);
    label->set_font_color(color);
    label->set_bold(bold);
    label->set_position(at);
    label->set_size(label->get_minimum_size());
}

}  // namespace gallery

namespace {

constexpr int SPECIES_PER_PAGE = 2;

// Two tables down the left, each with its caption column to the right.
void build_species_page(Node* page, Resources& resources, const std::vector<const xenopsy::AlienParams*>& species) {
    engine::FaultLog log;
    for (std::size_t i = 0; i < species.size(); ++i) {
        // Each species has a band 534 high: the tops are 13 and 547, the tables centre on y 273
        // and 807, and the captions start at 29 and 563.
        const float top = 13 + float(i) * 534;
        const auto body = xenopsy::load_body_layout(resources.paths(), species[i]->scene, log);
        gallery::build_species(page, resources, *species[i], body, {540, top + 260}, {{1090, top + 16}, {800, 500}});
    }
}

}  // namespace

bool build_gallery_demo(SceneTree& tree, std::optional<int> page) {
    auto& resources = *tree.find_service<Resources>();
    auto& fonts = *tree.find_service<FontLibrary>();
    const auto pictures = gallery::list_pictures(resources);
    const auto picture_pages = gallery::plan_picture_pages(pictures, fonts);
    xenopsy::Catalogue catalogue;
    engine::FaultLog log;
    xenopsy::load_catalogue(resources.paths(), catalogue, log);
    std::vector<const xenopsy::AlienParams*> species;
    // These point into the local catalogue, so they hold only until this function returns; nodes
    // built from them must not keep the pointers.
    for (const auto& [race, alien] : catalogue.ALIENS) species.push_back(&alien);

    // Species follow the pictures, and their page count is rounded up. Ten picture pages and five
    // species put the species on pages 11 to 13, the last with a single one.
    const int first_species = int(picture_pages.size()) + 1;
    const int count = int(picture_pages.size()) + (int(species.size()) + SPECIES_PER_PAGE - 1) / SPECIES_PER_PAGE;
    const int shown = page.value_or(1);
    // The page is checked before any node is made, so a refused demo adds nothing to the tree.
    if (shown < 1 || shown > count) {
        std::fprintf(stderr, "gallery: no page %d; the pages are 1 to %d\n", shown, count);
        return false;
    }
    std::printf("gallery: %d pages: %zu pictures on 1-%zu, %zu species on %d-%d\n", count, pictures.size(),
                picture_pages.size(), species.size(), first_species, count);

    auto* root = tree.root()->make_child<ColorRect>("Gallery", Color::rgba8(0x0b, 0x16, 0x1d));
    root->set_rect({{0, 0}, gallery::PAGE});
    const std::string title = "page " + std::to_string(shown) + " / " + std::to_string(count);
    // The title's width is measured first so that its right edge lands 32 from the page's edge
    // however many digits it has.
    gallery::add_text(root, title, {gallery::PAGE.x - 32 - float(fonts.measure(title, 18).width), 14}, 18,
                      gallery::DIM_TEXT);
    // Pages count from 1 and the vector from 0, hence the subtraction below.
    if (shown < first_species) {
        gallery::build_picture_page(root, picture_pages[size_t(shown - 1)], fonts);
    } else {
        // With species starting on page 11, page 12 begins at index 2.
        const auto from = species.begin() + (shown - first_species) * SPECIES_PER_PAGE;
        build_species_page(root, resources, {from, std::min(from + SPECIES_PER_PAGE, species.end())});
    }
    return true;
}

}  // namespace app
