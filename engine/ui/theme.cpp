/*
 * Builds the theme in code and then lays the fields of a JSON file over it. Two tables pair each
 * name a file may use with a member of Theme; read_named walks the file's maps and writes through
 * the matching member pointer, so a field the file leaves out keeps its built-in value. Theme::of
 * does this once per tree and registers the result as a service, which later calls return.
 * Theme::fallback needs no tree and holds the built-in look alone.
 */
#include "engine/ui/theme.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"

namespace engine {

namespace {

// Only names listed here can be set from the "colors" map: a colour added to Theme but not to this
// table is reported as an unknown field when a file uses it.
constexpr std::pair<const char*, Color Theme::*> COLORS[] = {
    {"font_color", &Theme::font_color},
    {"font_hover_color", &Theme::font_hover_color},
    {"font_pressed_color", &Theme::font_pressed_color},
    {"font_disabled_color", &Theme::font_disabled_color},
    {"font_outline_color", &Theme::font_outline_color},
};

constexpr std::pair<const char*, StyleBox Theme::*> BOXES[] = {
    {"panel", &Theme::panel},
    {"button_normal", &Theme::button_normal},
    {"button_hover", &Theme::button_hover},
    {"button_pressed", &Theme::button_pressed},
    {"button_disabled", &Theme::button_disabled},
    {"button_focus", &Theme::button_focus},
    {"popup", &Theme::popup},
    {"popup_hover", &Theme::popup_hover},
    {"tooltip", &Theme::tooltip},
    {"check_box", &Theme::check_box},
    {"check_box_checked", &Theme::check_box_checked},
    {"slider_track", &Theme::slider_track},
    {"slider_fill", &Theme::slider_fill},
    {"grabber", &Theme::grabber},
    {"grabber_hover", &Theme::grabber_hover},
    {"progress_background", &Theme::progress_background},
    {"progress_fill", &Theme::progress_fill},
    {"scroll_track", &Theme::scroll_track},
    {"scroll_grabber", &Theme::scroll_grabber},
};

// Sizes of the look: far past any real one, never a wild number.
constexpr Limits<float> LENGTH{0, 1000};
// Offsets may be negative, unlike lengths, since a shadow can fall to the left or upwards.
constexpr Limits<float> OFFSET{-1000, 1000};

// A number for every side, or [left, top, right, bottom].
void read_sides(ContentReader& box, const char* key, Sides& out) {
    auto value = box.field(key, false);
    if (!value) return;
    float all = 0;
    std::vector<float> parts;
    if (value->is_number()) {
        if (value->get(all, LENGTH)) out = Sides::all(all);
    } else if (value->is_array() && value->size() == 4) {
        // The parsed list is measured again because parts is indexed up to 3.
        if (value->get(parts, LENGTH) && parts.size() == 4) out = {parts[0], parts[1], parts[2], parts[3]};
    } else {
        value->fault("expected a number or [left, top, right, bottom]");
    }
}

// Each field is read over what `out` already holds, so a style that names only "bg_color" keeps
// the border, margins and radius that defaults() gave it.
void read_box(ContentReader& box, StyleBox& out) {
    box.read_optional("bg_color", out.bg_color);
    box.read_optional("border_color", out.border_color);
    box.read_optional("shadow_color", out.shadow_color);
    read_sides(box, "border", out.border);
    read_sides(box, "content_margin", out.content_margin);
    box.read_optional("corner_radius", out.corner_radius, LENGTH);
    box.read_optional("shadow_size", out.shadow_size, LENGTH);
    box.read_optional("shadow_offset", out.shadow_offset, OFFSET);
}

// A map of names to members of the theme, each read by `read`.
template <typename Member, std::size_t N, typename Read>
void read_named(ContentReader& top, const char* key, const std::pair<const char*, Member Theme::*> (&members)[N],
                Theme& t, Read read) {
    auto map = top.field(key, false);
    if (!map) return;
    map->each_field([&](const std::string& name, ContentReader& value) {
        // The return leaves the lambda at the first match, so the fault below is reached only when
        // no table entry has this name.
        for (auto& [field, member] : members)
            if (name == field) return read(value, t.*member);
        value.fault("unknown field");
    });
}

StyleBox flat(Color bg, Color border = TRANSPARENT, float border_width = 0, float margin = 12, float radius = 6) {
    StyleBox b;
    b.bg_color = bg;
    b.border_color = border;
    b.border = Sides::all(border_width);
    // Wider at the sides than above and below: the default 12 gives 18 left and right, 6 at the
    // top and bottom.
    b.content_margin = {margin * 1.5f, margin / 2, margin * 1.5f, margin / 2};
    b.corner_radius = radius;
    return b;
}
}  // namespace

Theme Theme::defaults() {
    Theme t;
    // The accents are copied from the default text colours, so changing those initialisers
    // recolours the boxes too. A font colour from a theme file does not, because load() runs this
    // first.
    const Color panel = Color::rgba8(0x0b, 0x12, 0x20, 0xf2), cyan = t.font_color, gold = t.font_hover_color;
    t.panel = flat(panel, cyan.with_alpha(0.35f), 2, 16, 8);
    t.button_normal = flat(Color::rgba8(0x10, 0x1b, 0x2e), cyan.with_alpha(0.6f), 2);
    t.button_hover = flat(Color::rgba8(0x17, 0x25, 0x3b), gold, 2);
    t.button_pressed = flat(Color::rgba8(0x06, 0x0c, 0x16), gold, 2);
    t.button_disabled = flat(Color::rgba8(0x0d, 0x13, 0x1e), cyan.with_alpha(0.2f), 2);
    t.button_focus = flat(TRANSPARENT, gold.with_alpha(0.7f), 2, 12, 9);
    t.popup = flat(Color::rgba8(0x08, 0x0e, 0x1a), cyan, 2, 8, 6);
    t.popup_hover = flat(Color::rgba8(0x1d, 0x2c, 0x44), TRANSPARENT, 0, 12, 4);
    t.tooltip = flat(Color::rgba8(0x05, 0x08, 0x12, 0xf0), gold, 1, 10, 4);
    t.check_box = flat(Color::rgba8(0x06, 0x0c, 0x16), cyan, 2, 0, 4);
    t.check_box_checked = flat(gold, gold, 2, 0, 4);
    t.slider_track = flat(Color::rgba8(0x06, 0x0c, 0x16), cyan.with_alpha(0.5f), 1, 0, 4);
    t.slider_fill = flat(cyan.with_alpha(0.8f), TRANSPARENT, 0, 0, 4);
    t.grabber = flat(cyan, TRANSPARENT, 0, 0, 10);
    t.grabber_hover = flat(gold, TRANSPARENT, 0, 0, 10);
    t.progress_background = flat(Color::rgba8(0x06, 0x0c, 0x16), cyan.with_alpha(0.5f), 2, 0, 4);
    t.progress_fill = flat(cyan, TRANSPARENT, 0, 0, 4);
    t.scroll_track = flat(Color::rgba8(0x06, 0x0c, 0x16, 0xa0), TRANSPARENT, 0, 0, 4);
    t.scroll_grabber = flat(cyan.with_alpha(0.7f), TRANSPARENT, 0, 0, 4);
    return t;
}

Theme Theme::load(const std::filesystem::path& file, const std::string& label, FaultLog& log) {
    Theme t = defaults();
    ContentReader top(read_content(file, label, log), label, log);
    // Without valid content the caller still gets the complete built-in look.
    if (!top.valid()) return t;
    top.read_optional("default_font_size", t.default_font_size, between(1, 1000));
    top.read_optional("separation", t.separation, between(0, 1000));
    top.read_optional("outline_size", t.outline_size, LENGTH);
    read_named(top, "colors", COLORS, t, [](ContentReader& value, Color& out) { value.get(out); });
    read_named(top, "styles", BOXES, t, [](ContentReader& value, StyleBox& out) { read_box(value, out); });
    return t;
}

const Theme& Theme::of(SceneTree& tree) {
    if (const Theme* t = tree.find_service<Theme>()) return *t;
    // This look stays when the tree has no Resources service or the file does not resolve.
    // Whatever comes out is registered below, so a Resources service added after the first call
    // does not change it.
    Theme theme = defaults();
    if (auto* resources = tree.find_service<Resources>()) {
        FaultLog log;
        if (auto file = resources->paths().resolve_or_report(FILE, {".json"})) theme = load(*file, FILE, log);
    }
    return *tree.add_service(std::make_unique<Theme>(std::move(theme)));
}

// Built on the first call and shared by all callers from then on; no theme file affects it.
const Theme& Theme::fallback() {
    static const Theme theme = defaults();
    return theme;
}

}  // namespace engine
