#pragma once
// The fonts of the game and the fallback between them. SDL_ttf shapes a string
// with a single font, so a line is cut into runs, each set in the first face of
// the chain that has its characters (Latin and Cyrillic, then Japanese or Chinese
// forms by locale, then symbols); the runs share one baseline. Every face, pixel
// size and weight is its own TTF_Font, opened on first use, because changing the
// size or style of a font flushes its glyph cache. Each open font holds a FreeType
// face (~0.3 MiB), so only the fonts used last stay open: a label fitting its size
// tries dozens and shows one.

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_cache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A face of the chain. `locale` marks a face preferred for that language ("ja", "zh").
struct FaceWanted {
    std::string family;
    std::string locale;
};

// Characters [begin, end) of a code-point string set in one face.
struct FaceRun {
    int face = 0;
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const FaceRun&) const = default;
};

struct LineMetrics {
    int ascent = 0;   // baseline below the line's top
    int descent = 0;  // line's bottom below the baseline
    int height() const { return ascent + descent; }
};

struct TextSize {
    int width = 0;
    int height = 0;
};

class FontLibrary {
public:
    static std::vector<FaceWanted> default_faces();

    // Faces that fontconfig cannot find are reported on one line each and left out.
    explicit FontLibrary(std::vector<FaceWanted> faces = default_faces());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // --- faces and the fallback chain
    int face_count() const { return int(faces_.size()); }
    const std::string& face_family(int face) const { return faces_[size_t(face)].wanted.family; }
    // Index of the face of `family`, or -1 when it is not installed.
    int find_face(std::string_view family) const;
    // Puts the faces marked for the locale's language ahead of the other marked faces.
    void set_locale(std::string_view locale);
    const std::vector<int>& chain() const { return chain_; }

    // At most this many fonts stay open besides those with a glyph atlas.
    static constexpr size_t MAX_OPEN_FONTS = 24;

    // --- fonts, opened on first use; null when the face file does not open. A font
    // returned stays open until MAX_OPEN_FONTS other fonts have been asked for.
    TTF_Font* font(int face, int size, bool bold);
    size_t open_font_count() const { return fonts_.size(); }
    LineMetrics face_metrics(int face, int size, bool bold);
    GlyphAtlas* glyph_atlas(int face, int size, bool bold);

    // --- fallback: the face for each character, and the runs of a string
    int face_for(char32_t cp, int size, bool bold, int current = -1);
    std::vector<FaceRun> split_runs(std::u32string_view text, int size, bool bold);
    // Ascent and descent of a line holding `runs`: the first face's, grown by each run's face.
    LineMetrics line_metrics(const std::vector<FaceRun>& runs, int size, bool bold);
    // Width of UTF-8 text in one face.
    int run_width(int face, std::string_view utf8, int size, bool bold);

    // --- one line of text
    TextSize measure(std::string_view text, int size, bool bold = false);
    // Blended RGBA32 picture of the line (null for empty text).
    SurfacePtr render_line(std::string_view text, int size, FontStyle style = {}, Color color = WHITE);
    // The same as a texture through the text cache: an unchanged line is never rendered twice.
    std::shared_ptr<Texture> cached_line(std::string_view text, int size, FontStyle style = {}, Color color = WHITE);
    const TextCache<std::shared_ptr<Texture>>& line_cache() const { return line_cache_; }

private:
    struct Face {
        FaceWanted wanted;
        std::string regular_path;
        int regular_index = 0;
        std::optional<std::string> bold_path;  // no real bold: the regular face emboldened
        int bold_index = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::unique_ptr<GlyphAtlas> atlas;  // its pages are drawn from: never closed
        uint64_t last_use = 0;
        int descent = 0;  // a line's bottom below the baseline
    };
    OpenFont* open(int face, int size, bool bold);
    void close_least_used();
    // The bytes of a font file, read on first use and kept: every size of its faces opens from them.
    const std::vector<char>& file_bytes(const std::string& path);
    TextSize measure_uncached(std::string_view text, int size, bool bold);

    static constexpr int64_t MAX_FONT_FILE_BYTES = 256 << 20;
    // Widths remembered by text, size and weight; forgotten all at once when full.
    static constexpr size_t MAX_MEASURES = 8192;

    std::vector<Face> faces_;
    std::vector<int> chain_;
    // Declared before the fonts, so it outlives them: fonts read their file from it.
    std::map<std::string, std::vector<char>> files_;
    std::unordered_map<std::string, TextSize> measures_;
    std::map<std::tuple<int, int, bool>, OpenFont> fonts_;
    uint64_t uses_ = 0;
    TextCache<std::shared_ptr<Texture>> line_cache_;
};

}  // namespace engine
