#include "engine/ui/theme.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"

namespace engine {

namespace {
using nlohmann::json;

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

// Reads files with one line per fault, naming the file and the field.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    void fault(const std::string& field, const char* what) const {
        std::fprintf(stderr, "THEME %s: %s %s\n", file_.c_str(), field.c_str(), what);
    }
    bool color(const json& v, const std::string& field, Color& out) const {
        std::optional<Color> c = v.is_string() ? Color::from_hex(v.get<std::string>()) : std::nullopt;
        if (!c) {
            fault(field, "is not a colour");
            return false;
        }
        out = *c;
        return true;
    }
    bool number(const json& v, const std::string& field, float& out) const {
        if (!v.is_number()) {
            fault(field, "is not a number");
            return false;
        }
        out = v.get<float>();
        return true;
    }
    void sides(const json& v, const std::string& field, Sides& out) const {
        float n = 0;
        if (v.is_number()) {
            number(v, field, n);
            out = Sides::all(n);
        } else if (v.is_array() && v.size() == 4) {
            float* parts[4] = {&out.left, &out.top, &out.right, &out.bottom};
            for (size_t i = 0; i < 4; ++i) number(v[i], field, *parts[i]);
        } else {
            fault(field, "is neither a number nor [left, top, right, bottom]");
        }
    }
    void box(const json& v, const std::string& name, StyleBox& out) const {
        if (!v.is_object()) return fault(name, "is not an object");
        for (auto& [key, value] : v.items()) {
            std::string field = name + "." + key;
            if (key == "bg_color") color(value, field, out.bg_color);
            else if (key == "border_color") color(value, field, out.border_color);
            else if (key == "shadow_color") color(value, field, out.shadow_color);
            else if (key == "border") sides(value, field, out.border);
            else if (key == "content_margin") sides(value, field, out.content_margin);
            else if (key == "corner_radius") number(value, field, out.corner_radius);
            else if (key == "shadow_size") number(value, field, out.shadow_size);
            else if (key == "shadow_offset" && value.is_array() && value.size() == 2) {
                number(value[0], field, out.shadow_offset.x);
                number(value[1], field, out.shadow_offset.y);
            } else fault(field, "is unknown");
        }
    }

private:
    std::string file_;
};

StyleBox flat(Color bg, Color border = TRANSPARENT, float border_width = 0, float margin = 12, float radius = 6) {
    StyleBox b;
    b.bg_color = bg;
    b.border_color = border;
    b.border = Sides::all(border_width);
    b.content_margin = {margin * 1.5f, margin / 2, margin * 1.5f, margin / 2};
    b.corner_radius = radius;
    return b;
}
}  // namespace

Theme Theme::defaults() {
    Theme t;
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

Theme Theme::load(const std::filesystem::path& file) {
    Theme t = defaults();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false, true);
    Reader read(file.string());
    if (!in || doc.is_discarded() || !doc.is_object()) {
        read.fault("file", "cannot be read as a JSON object");
        return t;
    }
    for (auto& [key, value] : doc.items()) {
        float n = 0;
        if (key == "default_font_size" && read.number(value, key, n)) t.default_font_size = std::max(1, int(n));
        else if (key == "separation" && read.number(value, key, n)) t.separation = int(n);
        else if (key == "outline_size" && read.number(value, key, n)) t.outline_size = n;
        else if (key == "colors" && value.is_object()) {
            for (auto& [name, c] : value.items()) {
                bool known = false;
                for (auto& [field, member] : COLORS)
                    if (name == field) known = true, read.color(c, "colors." + name, t.*member);
                if (!known) read.fault("colors." + name, "is unknown");
            }
        } else if (key == "styles" && value.is_object()) {
            for (auto& [name, b] : value.items()) {
                bool known = false;
                for (auto& [field, member] : BOXES)
                    if (name == field) known = true, read.box(b, "styles." + name, t.*member);
                if (!known) read.fault("styles." + name, "is unknown");
            }
        } else if (key != "default_font_size" && key != "separation" && key != "outline_size") {
            read.fault(key, "is unknown");
        }
    }
    return t;
}

const Theme& Theme::of(SceneTree& tree) {
    if (const Theme* t = tree.find_service<Theme>()) return *t;
    Theme theme = defaults();
    if (auto* resources = tree.find_service<Resources>()) {
        if (auto file = resources->paths().resolve_or_report("ui/theme.json", {".json"})) theme = load(*file);
    }
    return *tree.add_service(std::make_unique<Theme>(std::move(theme)));
}

const Theme& Theme::fallback() {
    static const Theme theme = defaults();
    return theme;
}

}  // namespace engine
