#pragma once
// What the fair bare loop draws for a whole screen of our tree, the cached way: every
// sprite and picture rectangle at the size it is drawn with its tint, every box
// (panel, button) as a ready picture of its look, every label's and button's text as
// one ready texture of its size and colour, in draw order.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "bare_pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/draw_order.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"

namespace bench {

inline constexpr const char* BARE_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A box's look on a clear picture: what a cache of boxes would hold.
inline engine::SurfacePtr box_picture(const engine::StyleBox& style, engine::Vec2 size) {
    engine::SceneTree tree;
    auto renderer = engine::Renderer::create_headless();
    renderer->set_clear_color(engine::TRANSPARENT);
    auto* panel = tree.root()->make_child<engine::Panel>();
    panel->set_style(style);
    panel->set_rect({{}, size});
    tree.step_fixed_frame();
    return engine::SurfacePtr(SDL_DuplicateSurface(renderer->render_region(tree, {{}, size})->surface()));
}

inline std::vector<Picture> screen_pictures(engine::SceneTree& tree, SDL_Renderer* renderer) {
    using namespace engine;
    std::vector<Picture> out;
    TTF_Init();
    auto add = [&](SDL_Surface* pixels, SDL_Rect dest, Color tint) {
        Picture p;
        if (make_picture(renderer, pixels, dest, tint, p)) out.push_back(p);
    };
    auto add_picture = [&](const std::shared_ptr<Texture>& texture, Rect2 local, const DrawEntry& entry) {
        const Vec2 from = entry.transform.xform(local.position);
        const Vec2 size = local.size * entry.transform.scale();
        const int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
        if (w <= 0 || h <= 0) return;
        SurfacePtr pixels = texture->render_region_at({{}, texture->size()}, w, h);
        add(pixels.get(), {int(from.x), int(from.y), w, h}, entry.modulate);
    };
    auto add_text = [&](const std::string& text, int size, Color color, Vec2 at) {
        if (text.empty() || size <= 0) return;
        TTF_Font* font = TTF_OpenFont(BARE_FONT_FILE, size);
        SDL_Surface* pixels = TTF_RenderUTF8_Blended(font, text.c_str(), {color.r8(), color.g8(), color.b8(), 255});
        if (pixels) add(pixels, {int(at.x), int(at.y), pixels->w, pixels->h}, WHITE);
        SDL_FreeSurface(pixels);
        TTF_CloseFont(font);
    };
    auto add_box = [&](const StyleBox& style, Vec2 size, Vec2 at) {
        if (style.is_empty()) return;
        SurfacePtr pixels = box_picture(style, size);
        add(pixels.get(), {int(at.x), int(at.y), pixels->w, pixels->h}, WHITE);
    };
    for (const DrawEntry& entry : collect_draw_order(tree)) {
        const Vec2 at = entry.transform.origin;
        if (auto* sprite = dynamic_cast<Sprite2D*>(entry.item); sprite && sprite->get_texture()) {
            const auto& texture = sprite->get_texture();
            add_picture(texture, {texture->size() * -0.5f, texture->size()}, entry);
        } else if (auto* rect = dynamic_cast<TextureRect*>(entry.item); rect && rect->get_texture()) {
            add_picture(rect->get_texture(), rect->get_draw_rect(), entry);
        } else if (auto* button = dynamic_cast<Button*>(entry.item)) {
            add_box(button->get_style(button->get_look_state()), button->get_size(), at);
            add_text(button->get_shown_text(), button->get_font_size(),
                     button->get_font_color(button->get_look_state()), at + Vec2{24, 8});
        } else if (auto* panel = dynamic_cast<Panel*>(entry.item)) {
            add_box(panel->get_style(), panel->get_size(), at);
        } else if (auto* label = dynamic_cast<Label*>(entry.item)) {
            add_text(label->get_shown_text(), label->get_font_size(), label->get_font_color(), at);
        }
    }
    TTF_Quit();
    drop_covered(out);
    return out;
}

}  // namespace bench
