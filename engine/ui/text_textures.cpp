/*
 * Makes and remembers the textures and layouts that text is drawn from. of() finds or creates the
 * tree's instance and ties it to the translation as soon as there is one. line() leaves plain text
 * to the font library and composes outlined text itself, glyph_page() recolours atlas pages, and
 * layout() keeps results under a key built from all its inputs. A locale change switches the fonts
 * first, then drops outlined lines and raises the generation.
 */
#include "engine/ui/text_textures.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/texture.h"
#include "engine/text/translation.h"

namespace engine {

namespace {
// Eight bits a channel, so colours that come out as the same four bytes share a cache entry.
// Opaque red is 0xFF0000FF.
uint32_t rgba_key(Color c) { return uint32_t(c.r8()) << 24 | c.g8() << 16 | c.b8() << 8 | c.a8(); }

// Font pictures and atlas pages are RGBA32: alpha is the fourth byte.
uint8_t alpha_at(const SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch, not by width times 4, since SDL may pad them.
    return static_cast<const uint8_t*>(s->pixels)[size_t(y) * size_t(s->pitch) + size_t(x) * 4 + 3];
}

// The alpha written is the argument; the colour's own is ignored, so callers must work it in.
void put(SDL_Surface* s, int x, int y, Color c, unsigned alpha) {
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4;
    p[0] = c.r8(), p[1] = c.g8(), p[2] = c.b8(), p[3] = uint8_t(alpha);
}

// RGBA32 fixes the order of the bytes in memory whatever the machine's endianness, which the byte
// indexing above relies on.
SDL_Surface* rgba_surface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// The line's coverage in `color`, on a border of `outline` pixels painted where the
// coverage spread by that radius reaches.
SDL_Surface* compose(const SDL_Surface* line, Color color, int outline, Color outline_color) {
    // The border goes on both sides: a 100 x 30 line with an outline of 2 becomes 104 x 34.
    int w = line->w + 2 * outline, h = line->h + 2 * outline;
    SDL_Surface* out = rgba_surface(w, h);
    if (!out) return nullptr;
    std::vector<uint8_t> cover(size_t(w) * size_t(h), 0), spread(size_t(w) * size_t(h), 0);
    for (int y = 0; y < line->h; ++y)
        for (int x = 0; x < line->w; ++x)
            cover[size_t(y + outline) * size_t(w) + size_t(x + outline)] = alpha_at(line, x, y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = cover[size_t(y) * size_t(w) + size_t(x)];
            if (!a) continue;
            // Stamps a disc round each covered pixel. The added `outline` in the distance test
            // fills the disc out: at radius 1 the limit is 2 and the diagonals are in, at radius 2
            // it is 6 and the corners, at 8, stay out.
            for (int dy = -outline; dy <= outline; ++dy)
                for (int dx = -outline; dx <= outline; ++dx) {
                    int tx = x + dx, ty = y + dy;
                    if (tx < 0 || ty < 0 || tx >= w || ty >= h || dx * dx + dy * dy > outline * outline + outline)
                        continue;
                    uint8_t& s = spread[size_t(ty) * size_t(w) + size_t(tx)];
                    // The strongest coverage wins; adding up would harden the soft edges where
                    // discs overlap.
                    s = std::max(s, a);
                }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Text over outline, both with their own alpha.
            float ta = cover[size_t(y) * size_t(w) + size_t(x)] / 255.f * color.a;
            float oa = spread[size_t(y) * size_t(w) + size_t(x)] / 255.f * outline_color.a;
            float a = ta + oa * (1 - ta);
            // Also keeps mix() below from dividing by zero.
            if (a <= 0) {
                put(out, x, y, TRANSPARENT, 0);
                continue;
            }
            // Dividing by the total alpha gives the straight, not premultiplied, colour. White
            // text at 0.5 over an opaque black outline comes out as opaque mid grey.
            auto mix = [&](float t, float o) { return (t * ta + o * oa * (1 - ta)) / a; };
            put(out, x, y,
                {mix(color.r, outline_color.r), mix(color.g, outline_color.g), mix(color.b, outline_color.b)},
                unsigned(a * 255 + 0.5f));
        }
    return out;
}
}  // namespace

TextTextures& TextTextures::of(SceneTree& tree) {
    TextTextures* texts = tree.find_service<TextTextures>();
    if (!texts) {
        FontLibrary* fonts = tree.find_service<FontLibrary>();
        if (!fonts) fonts = tree.add_service(std::make_unique<FontLibrary>());
        // The new object keeps a reference to the font library, which must therefore exist first
        // and outlive it.
        texts = tree.add_service(std::make_unique<TextTextures>(*fonts));
    }
    // Tried on each call until it succeeds, since the translation may join the tree after the
    // first text. The flag keeps it to one connection.
    if (!texts->following_)
        if (Translation* translation = tree.find_service<Translation>()) texts->follow(*translation);
    return *texts;
}

void TextTextures::follow(Translation& translation) {
    following_ = true;
    auto apply = [this](const std::string& locale) {
        fonts_.set_locale(locale);
        // The keys of outlined lines say nothing of the locale, so these must go. Layouts can
        // stay: their key holds the fallback chain.
        outlined_.clear();
        ++generation_;
    };
    // Applied once by hand, as the signal reports only later changes.
    apply(translation.get_locale());
    locale_connection_ = translation.locale_changed.connect(apply);
}

std::shared_ptr<Texture> TextTextures::line(std::string_view text, int size, FontStyle style, Color color, int outline,
                                            Color outline_color) {
    if (text.empty()) return nullptr;
    if (outline <= 0) return fonts_.cached_line(text, size, style, color);
    // The outline and its colour pick the cache, and the key within it holds the rest.
    auto& cache = outlined_[{outline, rgba_key(outline_color)}];
    return cache.get(TextKey{std::string(text), size, style, rgba_key(color)}, [&]() -> std::shared_ptr<Texture> {
        // compose() reads only the alpha of this picture and applies the colour, with its
        // translucency, itself.
        SurfacePtr picture = fonts_.render_line(text, size, style, WHITE);
        if (!picture) return nullptr;
        ++lines_made_;
        return Texture::from_surface(compose(picture.get(), color, outline, outline_color));
    });
}

std::shared_ptr<Texture> TextTextures::glyph_page(const std::shared_ptr<Texture>& page, Color color) {
    if (!page) return nullptr;
    Page& entry = pages_[{page->id(), rgba_key(color)}];
    // A new entry has no texture yet, and a differing version means the page has changed since the
    // copy. The copy is then made anew as another texture; pictures built earlier keep theirs
    // alive through their own pointers.
    if (entry.texture && entry.version == page->version()) return entry.texture;
    const SDL_Surface* source = page->surface();
    SDL_Surface* out = rgba_surface(source->w, source->h);
    if (!out) return nullptr;
    for (int y = 0; y < source->h; ++y)
        for (int x = 0; x < source->w; ++x) put(out, x, y, color, unsigned(alpha_at(source, x, y) * color.a + 0.5f));
    entry.texture = Texture::from_surface(out);
    entry.version = page->version();
    ++pages_made_;
    return entry.texture;
}

namespace {
// Takes a length because the data may hold zero bytes.
void add_bytes(std::string& key, const void* data, size_t size) { key.append(static_cast<const char*>(data), size); }
template <typename T>
void add(std::string& key, const T& value) {
    // Appends the raw bytes of the value, which suits only plain values that own nothing
    // elsewhere.
    add_bytes(key, &value, sizeof value);
}
}  // namespace

const TextLayout& TextTextures::layout(const RichText& text, const LayoutOptions& options) {
    std::string key;
    add(key, options.font_size), add(key, options.width), add(key, options.line_spacing);
    for (int face : fonts_.chain()) add(key, face);
    for (const RichSpan& span : text.spans) {
        // The length goes in first, so that where the text ends is never in doubt, whatever bytes
        // it holds.
        add(key, span.text.size());
        key += span.text;
        add(key, span.style.bold), add(key, span.style.underline), add(key, span.align);
        // The flag tells a span without a colour from one set to the default colour.
        add(key, span.style.color.has_value()), add(key, span.style.color.value_or(Color{}));
        add(key, span.style.wave.has_value()), add(key, span.style.wave.value_or(WaveEffect{}));
    }
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    // This ends the life of every layout returned so far, so a caller that keeps one must copy it.
    // Merely adding an entry moves none of the others.
    if (layouts_.size() >= MAX_LAYOUTS) layouts_.clear();
    return layouts_.emplace(std::move(key), layout_rich_text(text, fonts_, options)).first->second;
}

}  // namespace engine
