// Every limb picture of every species, drawn at the size the table shows it: nothing
// drawn may reach the picture's edge, where its own bounds would cut it off.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/texture.h"
#include "game/records/body_layout.h"
#include "game/records/catalogue_loader.h"
#include "planted_content.h"

using namespace xenopsy;

namespace {

// How many pixels of the picture's outermost ring are not fully transparent.
int opaque_border_pixels(engine::Texture& picture) {
    SDL_Surface* pixels = picture.surface();
    int opaque = 0;
    for (int y = 0; y < pixels->h; ++y) {
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // through a byte pointer and only then read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            // Skips the inside. A corner lies on two edges but is visited once, so it counts once.
            if (y != 0 && y != pixels->h - 1 && x != 0 && x != pixels->w - 1) continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], pixels->format, &r, &g, &b, &a);
            if (a != 0) ++opaque;
        }
    }
    return opaque;
}

}  // namespace

TEST(LimbPictures, ABorderCheckFindsAShapeThatTouchesTheEdge) {
    // The circle spans 12 to 28 across and 7 to 23 down, well inside 40 by 30.
    const auto clear = engine::Texture::from_svg_data(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><circle cx="20" cy="15" r="8"/></svg>)");
    // Here the circle would reach 36 + 8 = 44, past the width of 40, so the right edge cuts it.
    const auto cut = engine::Texture::from_svg_data(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><circle cx="36" cy="15" r="8"/></svg>)");
    ASSERT_TRUE(clear && cut);
    EXPECT_EQ(opaque_border_pixels(*clear), 0);
    EXPECT_GT(opaque_border_pixels(*cut), 0);
}

TEST(LimbPictures, NoneIsCutByItsOwnBounds) {
    engine::ContentPaths paths(content_root);
    engine::FaultLog log;
    Catalogue catalogue;
    load_catalogue(paths, catalogue, log);
    // Stops here if species are missing, as the loop below would otherwise pass without looking at
    // them.
    ASSERT_EQ(catalogue.ALIENS.size(), 20u);
    int pictures = 0;
    for (const auto& [race, alien] : catalogue.ALIENS) {
        const BodyLayout body = load_body_layout(paths, alien.scene, log);
        for (const LimbLayout& limb : body.limbs) {
            // The layout's image name is resolved against both extensions, and the file found
            // decides which loader draws it.
            const auto file = paths.resolve(limb.image, {".svg", ".png"});
            ASSERT_TRUE(file) << limb.image;
            const auto picture = file->extension() == ".svg" ? engine::Texture::from_svg_file(*file)
                                                             : engine::Texture::from_image_file(*file);
            ASSERT_TRUE(picture) << limb.image;
            EXPECT_EQ(opaque_border_pixels(*picture), 0) << limb.image << " is drawn up to its edge";
            ++pictures;
        }
    }
    EXPECT_TRUE(log.empty()) << describe(log);
    // Guards against layouts that load without limbs, for which the inner loop checks nothing.
    EXPECT_GE(pictures, 20);
}
