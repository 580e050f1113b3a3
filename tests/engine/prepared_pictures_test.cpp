/*
 * Checks that preparing a view makes its sprites' pictures ahead of time when the tree has no
 * renderer or an ordinary one, and makes none when the renderer is marked unseen.
 */
#include "engine/scene2d/prepared_pictures.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"

namespace engine {
namespace {

const char* SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#c04"/></svg>)";

// A view's pictures are made ahead unless the run's frames are never looked at.
TEST(PreparedPictures, PicturesAreMadeAheadOnlyWhereAFrameMayShowThem) {
    struct Case {
        const char* name;
        bool renderer, unseen;
        // Expected count for one sprite; the check doubles it for the two in the view, giving 2, 2
        // and 0.
        size_t prepared;
    } cases[] = {{"no renderer", false, false, 1}, {"seen", true, false, 1}, {"unseen", true, true, 0}};
    for (const Case& c : cases) {
        SceneTree tree;
        if (c.renderer) tree.add_service(Renderer::create_headless())->set_unseen(c.unseen);
        auto* view = tree.root()->make_child<Node2D>("View");
        view->make_child<Sprite2D>()->set_texture(Texture::from_svg_data(SVG));
        // Loaded separately from the same data, yet it counts as a second picture.
        view->make_child<Sprite2D>()->set_texture(Texture::from_svg_data(SVG));
        PreparedPictures prepared;
        prepared.prepare(*view);
        EXPECT_EQ(prepared.count(), c.prepared * 2) << c.name;
    }
}

}  // namespace
}  // namespace engine
