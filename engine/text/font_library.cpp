/*
 * Measures and draws a line of text as runs of one face each. measure and render_line decode the
 * UTF-8, cut it with split_runs, take a common baseline from line_metrics and advance by
 * run_width. Each TTF_Font they use comes from open, which loads the file through file_bytes,
 * keeps the font in fonts_ and stamps its last use for close_least_used. Sizes in measures_ and
 * pictures in line_cache_ depend on the order in chain_, so set_locale drops both when that order
 * changes.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/utf8.h"
#include "engine/text/font_lookup.h"

namespace engine {

namespace {
constexpr int MAX_SIZE = 1000;

// Spaces and ASCII punctuation stay in the face of the run around them, so that
// "日本語 テキスト" is one run instead of three.
bool is_neutral(char32_t cp) {
    // The no-break space 0xA0 lies outside ASCII and needs its own test.
    if (cp == ' ' || cp == '\t' || cp == 0xA0) return true;
    return cp < 0x80 && !((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'));
}

// SDL_ttf rounds ascent, descent and height each on its own, and draws underscores and
// descenders below both: the line reaches down to the lowest of them, or they lose rows.
int line_descent(TTF_Font* font) {
    // TTF_FontDescent is negative below the baseline, hence the minus. Ascent 15, descent -4 and
    // height 20 give max(4, 20 - 15) = 5; a glyph whose min_y is -6 then raises it to 6.
    int descent = std::max(-TTF_FontDescent(font), TTF_FontHeight(font) - TTF_FontAscent(font));
    for (char32_t cp : std::u32string_view(U"_gjpqyą")) {
        int min_x, max_x, min_y, max_y, advance;
        if (TTF_GlyphIsProvided32(font, cp) &&
            TTF_GlyphMetrics32(font, cp, &min_x, &max_x, &min_y, &max_y, &advance) == 0)
            descent = std::max(descent, -min_y);
    }
    return descent;
}

// Cuts at the first separator: "ja_JP.UTF-8" gives "ja". Without one, cut is npos and substr keeps
// the whole string.
std::string language_of(std::string_view locale) {
    size_t cut = locale.find_first_of("_-.@");
    return std::string(locale.substr(0, cut));
}
}  // namespace

// The order is the fallback order; set_locale moves only the faces that carry a locale.
std::vector<FaceWanted> FontLibrary::default_faces() {
    return {{"DejaVu Sans", ""}, {"Noto Sans CJK JP", "ja"}, {"Noto Sans CJK SC", "zh"}, {"Symbola", ""}};
}

FontLibrary::FontLibrary(std::vector<FaceWanted> faces) {
    TTF_Init();  // counted: each library balances it with TTF_Quit
    for (FaceWanted& wanted : faces) {
        auto regular = find_font_file(wanted.family, false);
        if (!regular) {
            std::fprintf(stderr, "MISSING FONT: %s\n", wanted.family.c_str());
            continue;
        }
        // wanted is moved from here, so the family is read from face.wanted afterwards.
        Face face{std::move(wanted), regular->path, regular->index, std::nullopt, 0};
        if (auto bold = find_font_file(face.wanted.family, true)) {
            face.bold_path = bold->path;
            face.bold_index = bold->index;
        }
        faces_.push_back(std::move(face));
    }
    // Builds the first chain. None of the default faces is marked "en", so they stay in the order
    // given.
    set_locale("en");
}

FontLibrary::~FontLibrary() {
    line_cache_.clear();
    for (auto& [key, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    // Comes after the fonts are closed: the last TTF_Quit shuts down the FreeType library they
    // belong to.
    TTF_Quit();
}

int FontLibrary::find_face(std::string_view family) const {
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].wanted.family == family) return int(i);
    return -1;
}

void FontLibrary::set_locale(std::string_view locale) {
    std::string language = language_of(locale);
    std::vector<int> chain(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) chain[i] = int(i);
    // The slots of marked faces keep their places; the matching faces fill them first.
    std::vector<size_t> slots;
    std::vector<int> marked;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (!faces_[i].wanted.locale.empty()) slots.push_back(i), marked.push_back(int(i));
    // With the default faces and "zh_CN", slots is {1, 2} and marked goes from {1, 2} to {2, 1},
    // so the chain becomes {0, 2, 1, 3}. The partition is stable, so marked faces that do not
    // match keep their order.
    std::stable_partition(marked.begin(), marked.end(),
                          [&](int f) { return faces_[size_t(f)].wanted.locale == language; });
    for (size_t k = 0; k < slots.size(); ++k) chain[slots[k]] = marked[k];
    if (chain != chain_) {
        line_cache_.clear();
        measures_.clear();
    }
    chain_ = std::move(chain);
}

FontLibrary::OpenFont* FontLibrary::open(int face, int size, bool bold) {
    if (face < 0 || face >= face_count()) return nullptr;
    // Clamped before the key is made, so sizes 0 and 1 share one entry and 5000 opens as 1000.
    size = std::clamp(size, 1, MAX_SIZE);
    auto key = std::make_tuple(face, size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.last_use = ++uses_;
        // A font that failed to open keeps its entry with a null pointer, so the failure is
        // neither retried nor printed again while the entry lasts.
        return it->second.font ? &it->second : nullptr;
    }

    // Makes room before the new entry exists, so that entry cannot be the one closed. Map entries
    // do not move, so pointers to the other open fonts stay valid.
    close_least_used();
    const Face& f = faces_[size_t(face)];
    bool real_bold = bold && f.bold_path;
    const std::string& path = real_bold ? *f.bold_path : f.regular_path;
    OpenFont& entry = fonts_[key];
    entry.last_use = ++uses_;
    const std::vector<char>& bytes = file_bytes(path);
    // The stream reads from the vector in files_ without copying it, so those bytes must stay in
    // place and unchanged as long as the font is open.
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The argument 1 hands the stream to SDL_ttf, which closes it with the font or when opening
    // fails.
    entry.font = stream ? TTF_OpenFontIndexRW(stream, 1, size, real_bold ? f.bold_index : f.regular_index) : nullptr;
    if (!entry.font) {
        std::fprintf(stderr, "FONT NOT OPENED: %s (%s)\n", path.c_str(), TTF_GetError());
        return nullptr;
    }
    // Set once, before any glyph is cached: style changes flush the cache.
    if (bold && !real_bold) TTF_SetFontStyle(entry.font, TTF_STYLE_BOLD);
    entry.descent = line_descent(entry.font);
    return &entry;
}

const std::vector<char>& FontLibrary::file_bytes(const std::string& path) {
    // The entry is made before the read. A file that is missing, empty, too large or cut short
    // leaves an empty vector, which is returned from then on without touching the disk, and open
    // takes it as a failure.
    auto [it, fresh] = files_.try_emplace(path);
    if (!fresh) return it->second;
    // Read whole once: a fitting label opens a face at many sizes, and each open from the file seeks and reads it.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Sint64 length = file ? SDL_RWsize(file) : -1;
    // The limit is 268435456 bytes, so the length fits the int that open passes to
    // SDL_RWFromConstMem.
    if (length > 0 && length < MAX_FONT_FILE_BYTES) {
        it->second.resize(size_t(length));
        if (SDL_RWread(file, it->second.data(), 1, size_t(length)) != size_t(length)) it->second.clear();
    }
    if (file) SDL_RWclose(file);
    return it->second;
}

void FontLibrary::close_least_used() {
    // Cached line pictures are textures of their own: closing a font loses none of them.
    size_t closable = 0;
    auto oldest = fonts_.end();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        // The atlas holds the raw font pointer for glyphs it has yet to render, so its font must
        // stay open and does not count towards the limit.
        if (it->second.atlas) continue;
        ++closable;
        if (oldest == fonts_.end() || it->second.last_use < oldest->second.last_use) oldest = it;
    }
    // At 24 closable entries one goes, and open then adds its own, which makes 24 again. Past this
    // line closable is at least 24, so oldest points to an entry.
    if (closable < MAX_OPEN_FONTS) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
}

TTF_Font* FontLibrary::font(int face, int size, bool bold) {
    OpenFont* f = open(face, size, bold);
    return f ? f->font : nullptr;
}

GlyphAtlas* FontLibrary::glyph_atlas(int face, int size, bool bold) {
    OpenFont* f = open(face, size, bold);
    if (!f) return nullptr;
    // Creating the atlas also pins the font: close_least_used skips the entry from now on, so the
    // returned pointer lasts as long as the library.
    if (!f->atlas) f->atlas = std::make_unique<GlyphAtlas>(f->font);
    return f->atlas.get();
}

LineMetrics FontLibrary::face_metrics(int face, int size, bool bold) {
    TTF_Font* f = font(face, size, bold);
    if (!f) return {};
    // font has just opened this entry, so open finds it in the map and does not return null here.
    return {TTF_FontAscent(f), open(face, size, bold)->descent};
}

// A neutral character stays in the current face if that face has it; others search from the head
// of the chain, which may open several faces at this size. When no face has the character, the
// current one is kept and no new run starts; without a current face the result is the chain's
// first, or -1 for an empty chain.
int FontLibrary::face_for(char32_t cp, int size, bool bold, int current) {
    if (current >= 0 && is_neutral(cp)) {
        if (TTF_Font* f = font(current, size, bold); f && TTF_GlyphIsProvided32(f, cp)) return current;
    }
    for (int face : chain_) {
        TTF_Font* f = font(face, size, bold);
        if (f && TTF_GlyphIsProvided32(f, cp)) return face;
    }
    // Nobody has it: the first face draws its missing-glyph box.
    return current >= 0 ? current : (chain_.empty() ? -1 : chain_.front());
}

std::vector<FaceRun> FontLibrary::split_runs(std::u32string_view text, int size, bool bold) {
    std::vector<FaceRun> runs;
    if (chain_.empty()) return runs;
    // No face has index -1, so the first character opens a run and runs.back() has an element
    // later. If face 0 has "ab" and only face 1 has "日", then "ab日" gives {0, 0, 2} and {1, 2, 3}.
    int current = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        int face = face_for(text[i], size, bold, current);
        if (face == current) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({face, i, i + 1});
            current = face;
        }
    }
    return runs;
}

LineMetrics FontLibrary::line_metrics(const std::vector<FaceRun>& runs, int size, bool bold) {
    if (chain_.empty()) return {};
    // Starting from the first face gives empty text a full line height and keeps lines of fallback
    // characters from being lower than ordinary ones.
    LineMetrics m = face_metrics(chain_.front(), size, bold);
    for (const FaceRun& run : runs) {
        LineMetrics r = face_metrics(run.face, size, bold);
        m.ascent = std::max(m.ascent, r.ascent);
        m.descent = std::max(m.descent, r.descent);
    }
    return m;
}

int FontLibrary::run_width(int face, std::string_view utf8, int size, bool bold) {
    TTF_Font* f = font(face, size, bold);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    // TTF_SizeUTF8 needs a terminating zero, which a string_view does not promise.
    std::string text(utf8);
    return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? w : 0;
}

TextSize FontLibrary::measure(std::string_view text, int size, bool bold) {
    // The key for "Hi" at 16 bold is "Hi", a zero byte, then "16b". Without the zero byte "A1" at
    // 6 and "A" at 16 would share a key.
    std::string key(text);
    key += '\0';
    key += std::to_string(size);
    key += bold ? 'b' : 'r';
    if (auto it = measures_.find(key); it != measures_.end()) return it->second;
    if (measures_.size() >= MAX_MEASURES) measures_.clear();
    TextSize out = measure_uncached(text, size, bold);
    measures_.emplace(std::move(key), out);
    return out;
}

TextSize FontLibrary::measure_uncached(std::string_view text, int size, bool bold) {
    std::u32string cps = utf8_decode(text);
    auto runs = split_runs(cps, size, bold);
    TextSize out{0, line_metrics(runs, size, bold).height()};
    for (const FaceRun& run : runs)
        out.width += run_width(run.face, utf8_encode(std::u32string_view(cps).substr(run.begin, run.end - run.begin)),
                               size, bold);
    return out;
}

SurfacePtr FontLibrary::render_line(std::string_view text, int size, FontStyle style, Color color) {
    std::u32string cps = utf8_decode(text);
    auto runs = split_runs(cps, size, style.bold);
    LineMetrics metrics = line_metrics(runs, size, style.bold);

    struct Piece {
        SDL_Surface* surface;
        int x, y;
    };
    // These surfaces have no other owner: each early return below frees them, and the blending
    // loop frees each one after copying it.
    std::vector<Piece> pieces;
    int width = 0;
    for (const FaceRun& run : runs) {
        std::string part = utf8_encode(std::u32string_view(cps).substr(run.begin, run.end - run.begin));
        TTF_Font* f = font(run.face, size, style.bold);
        // Drawn in opaque white because only the alpha is read from it; the colour is applied at
        // the end.
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, part.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!s) continue;
        // Lowers a run with a smaller ascent onto the shared baseline: line ascent 20 and run
        // ascent 16 put its top at row 4.
        pieces.push_back({s, width, metrics.ascent - TTF_FontAscent(f)});
        width += run_width(run.face, part, size, style.bold);
    }
    if (width <= 0 || metrics.height() <= 0) {
        for (Piece& p : pieces) SDL_FreeSurface(p.surface);
        return nullptr;
    }

    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, metrics.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!line) {
        for (Piece& p : pieces) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    // Every pixel has the text colour; coverage is kept as the greater alpha, which
    // merges overhanging glyphs of neighbouring runs exactly.
    std::vector<uint8_t> coverage(size_t(width) * size_t(line->h), 0);
    for (Piece& p : pieces) {
        SDL_LockSurface(p.surface);
        const int ashift = p.surface->format->Ashift;
        for (int y = 0; y < p.surface->h; ++y) {
            int ty = y + p.y;
            if (ty < 0 || ty >= line->h) continue;
            // Rows are found through pitch, in bytes, because a surface may pad its rows beyond w
            // * 4.
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p.surface->pixels) +
                                                          size_t(y) * size_t(p.surface->pitch));
            for (int x = 0; x < p.surface->w; ++x) {
                int tx = x + p.x;
                if (tx < 0 || tx >= width) continue;
                uint8_t& c = coverage[size_t(ty) * size_t(width) + size_t(tx)];
                // Where two runs overlap with 200 and 90 the pixel keeps 200; a sum could overflow
                // the byte.
                c = std::max(c, uint8_t(row[x] >> ashift));
            }
        }
        SDL_UnlockSurface(p.surface);
        SDL_FreeSurface(p.surface);
    }
    if (style.underline) {
        int thickness = std::max(1, size / 16);
        int top = std::min(metrics.ascent + std::max(1, size / 10), line->h - thickness);
        for (int y = top; y < top + thickness; ++y)
            std::fill_n(coverage.begin() + std::ptrdiff_t(size_t(y) * size_t(width)), width, uint8_t(255));
    }

    const SDL_PixelFormat* f = line->format;
    uint32_t rgb =
        (uint32_t(color.r8()) << f->Rshift) | (uint32_t(color.g8()) << f->Gshift) | (uint32_t(color.b8()) << f->Bshift);
    unsigned alpha = color.a8();
    SDL_LockSurface(line);
    for (int y = 0; y < line->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(line->pixels) + size_t(y) * size_t(line->pitch));
        for (int x = 0; x < width; ++x) {
            // Adding 127 rounds to the nearest value: coverage 200 and alpha 200 give 40127 / 255
            // = 157, where plain division gives 156.
            unsigned a = (coverage[size_t(y) * size_t(width) + size_t(x)] * alpha + 127) / 255;
            // Pixels with zero alpha get the text colour too, so filtering a scaled picture brings
            // in no dark fringe.
            row[x] = (a << f->Ashift) | rgb;
        }
    }
    SDL_UnlockSurface(line);
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    return SurfacePtr(line);
}

std::shared_ptr<Texture> FontLibrary::cached_line(std::string_view text, int size, FontStyle style, Color color) {
    // Packed as 0xRRGGBBAA. Alpha belongs in the key because render_line writes it into the
    // pixels.
    uint32_t rgba =
        (uint32_t(color.r8()) << 24) | (uint32_t(color.g8()) << 16) | (uint32_t(color.b8()) << 8) | color.a8();
    return line_cache_.get(TextKey{std::string(text), size, style, rgba},
                           [&] { return Texture::from_surface(render_line(text, size, style, color).release()); });
}

}  // namespace engine
