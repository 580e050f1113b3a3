/*
 * Checks the mouse cursors against the real content folder: their pictures, their hotspots and the
 * name that Cursors remembers. The second constructor argument tells whether cursors are really
 * shown. With false no SDL video is started, so the first two tests run without it, while the last
 * one starts the video subsystem itself.
 */
#include "engine/render/cursors.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/resources.h"
#include "engine/render/texture.h"

using namespace engine;

TEST(Cursors, EveryNamedCursorHasAPictureAndAHotspotInsideIt) {
    Resources resources{ContentPaths(XENOPSY_CONTENT_DIR)};
    Cursors cursors{ContentPaths(XENOPSY_CONTENT_DIR), false};
    for (const char* name : {"mouse.png", "hover.png", "grab.png", "cursor.png"}) {
        auto picture = resources.load_texture(std::string("images/cursors/") + name);
        ASSERT_TRUE(picture) << name;
        ASSERT_TRUE(picture->surface()) << name;
        Vec2 spot = cursors.hotspot(name);
        // The rectangle starts at the origin and has the picture's size, so the hotspot is in
        // picture pixels.
        EXPECT_TRUE((Rect2{{}, picture->size()}.has_point(spot))) << name;
    }
    // The grabbing hand holds at its centre.
    EXPECT_EQ(cursors.hotspot("grab.png"), (Vec2{24, 24}));
}

TEST(Cursors, HeadlessRemembersTheNameItWasGiven) {
    Cursors cursors{ContentPaths(XENOPSY_CONTENT_DIR), false};
    EXPECT_EQ(cursors.current(), "");
    cursors.set_cursor("hover.png");
    EXPECT_EQ(cursors.current(), "hover.png");
    cursors.set_cursor("grab.png");
    EXPECT_EQ(cursors.current(), "grab.png");
}

TEST(Cursors, ShownCursorWithoutPictureReportsOnceAndKeepsTheName) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the cursors before the video subsystem they use is shut down.
        Cursors cursors{ContentPaths(XENOPSY_CONTENT_DIR), true};
        ::testing::internal::CaptureStderr();
        cursors.set_cursor("nothing.png");
        // Changing to another cursor in between makes the second "nothing.png" a real change and
        // not a repeat of the current name.
        cursors.set_cursor("mouse.png");
        cursors.set_cursor("nothing.png");
        std::string err = ::testing::internal::GetCapturedStderr();
        // (The dummy video driver has no cursors of its own, which it may also say.)
        std::string line = "MISSING RESOURCE: images/cursors/nothing.png\n";
        // First and last position agree when the line occurs once, but also when it is absent, so
        // the next check is needed too.
        EXPECT_EQ(err.find(line), err.rfind(line));
        EXPECT_NE(err.find(line), std::string::npos);
        EXPECT_EQ(cursors.current(), "nothing.png");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
