#pragma once
// The finished default look of every control: font size, text colours and the
// style boxes per control state. The game's theme comes from content/ui/theme.json;
// a control reads the theme of its nearest ancestor that has one, else the tree's.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/ui/style_box.h"

namespace engine {

class SceneTree;

struct Theme {
    int default_font_size = 32;
    int separation = 8;  // between the children of boxes, grids and flows
    float outline_size = 0;

    // --- text colours
    Color font_color = Color::rgba8(0x48, 0xc6, 0xc9);
    Color font_hover_color = Color::rgba8(0xc9, 0xbc, 0x53);
    Color font_pressed_color = Color::rgba8(0xc9, 0xbc, 0x53);
    Color font_disabled_color = Color::rgba8(0x48, 0xc6, 0xc9, 0x70);
    Color font_outline_color = Color::rgba8(0x05, 0x08, 0x12);

    // --- boxes
    StyleBox panel;
    StyleBox button_normal, button_hover, button_pressed, button_disabled, button_focus;
    StyleBox popup, popup_hover;
    StyleBox tooltip;
    StyleBox check_box, check_box_checked;
    StyleBox slider_track, slider_fill, grabber, grabber_hover;
    StyleBox progress_background, progress_fill;
    StyleBox scroll_track, scroll_grabber;

    // The built-in look (the game's palette, for tests and content-less runs).
    static Theme defaults();
    // Where the game's theme lies inside the content folder.
    static constexpr const char* FILE = "ui/theme.json";

    // Fields of `file` (named `label` in faults) over the built-in look.
    static Theme load(const std::filesystem::path& file, const std::string& label, FaultLog& log);

    // The tree's theme, read from ui/theme.json of the resources' content on first use.
    static const Theme& of(SceneTree& tree);
    // For controls outside any tree.
    static const Theme& fallback();
};

}  // namespace engine
