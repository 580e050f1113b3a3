/*
 * Lays paragraphs out one below the other. Spans are decoded into characters that remember their
 * span and get a face each; words are gathered into lines, and emit_line turns each finished line
 * into runs. Lines start at the left edge and centred ones are shifted at the end, because
 * unwrapped text is centred on its widest line, known only then. Runs sit in one flat list that
 * the lines address by first_run and run_count, and aligns_ grows in step with the lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaking.h"

namespace engine {

namespace {
// span indexes RichText::spans, where the style is read; face stays -1 until lay_paragraph picks
// one.
struct Char {
    char32_t cp;
    size_t span;
    int face;
};

struct Paragraph {
    std::vector<Char> chars;
    TextAlign align = TextAlign::Left;
    bool aligned = false;
};

std::vector<Paragraph> split_paragraphs(const RichText& text) {
    std::vector<Paragraph> paragraphs;
    if (text.spans.empty()) return paragraphs;
    paragraphs.emplace_back();
    for (size_t s = 0; s < text.spans.size(); ++s) {
        for (char32_t cp : utf8_decode(text.spans[s].text)) {
            if (cp == '\n') {
                // Each newline opens another paragraph, even an empty one: "a\n\nb" gives three,
                // and the middle one still takes up a line.
                paragraphs.emplace_back();
                continue;
            }
            Paragraph& p = paragraphs.back();
            // The first character that is not a newline decides the alignment, so the span holding
            // the preceding newline has no say. An empty paragraph stays Left.
            if (!p.aligned) p.align = text.spans[s].align, p.aligned = true;
            p.chars.push_back({cp, s, -1});
        }
    }
    return paragraphs;
}

class Layouter {
public:
    Layouter(const RichText& text, FontLibrary& fonts, const LayoutOptions& options)
        : text_(text), fonts_(fonts), options_(options), size_(options.font_size) {}

    TextLayout run() {
        for (Paragraph& p : split_paragraphs(text_)) lay_paragraph(p);
        align_lines();
        return std::move(out_);
    }

private:
    bool bold(const Char& c) const { return text_.spans[c.span].style.bold; }
    bool wraps() const { return options_.width > 0; }

    // Width of chars [b, e), measured in pieces of one span and one face.
    float width(const std::vector<Char>& chars, size_t b, size_t e) {
        // The pieces are grouped as in emit_line, so a line is measured as the runs it will
        // become.
        float w = 0;
        while (b < e) {
            size_t k = b;
            std::u32string piece;
            while (k < e && chars[k].span == chars[b].span && chars[k].face == chars[b].face) piece += chars[k++].cp;
            w += float(fonts_.run_width(chars[b].face, utf8_encode(piece), size_, bold(chars[b])));
            b = k;
        }
        return w;
    }

    // The end of the longest piece from `b` (one character at least) that fits the width, found by
    // doubling then halving, so that characters of no width cannot make the cut's cost grow with the
    // square of the word's length.
    size_t fitting_end(const std::vector<Char>& chars, size_t b, size_t e) {
        // The first character is accepted unmeasured. Even one wider than the line gets placed,
        // and the cutting loop in lay_paragraph moves forward each time.
        size_t fits = b + 1, step = 1;
        while (fits < e) {
            // Say 5 of 20 characters fit: ends 2 and 4 fit and 8 does not, then halving tries 6,
            // too wide, and 5, which fits, and stops with the bounds 5 and 6 adjacent.
            const size_t next = std::min(e, fits + step);
            if (width(chars, b, next) > options_.width) break;
            fits = next;
            step *= 2;
        }
        // Whatever fits lies below fits + step; halve the distance.
        for (size_t over = std::min(e, fits + step); over - fits > 1;) {
            const size_t mid = fits + (over - fits) / 2;
            (width(chars, b, mid) > options_.width ? over : fits) = mid;
        }
        return fits;
    }

    void lay_paragraph(Paragraph& p) {
        std::vector<Char>& chars = p.chars;
        int current = -1;
        std::u32string cps;
        for (Char& c : chars) {
            // Each choice is handed to the next character's, starting from -1 in every paragraph.
            c.face = current = fonts_.face_for(c.cp, size_, bold(c), current);
            cps += c.cp;
        }
        std::vector<bool> breaks = break_opportunities(cps);

        // The open line is [line_start, line_end) and word is the first character not yet placed.
        // line_width counts the line's trailing spaces, since they matter once another word
        // follows.
        size_t line_start = 0, line_end = 0;
        float line_width = 0;
        size_t word = 0;
        while (word < chars.size()) {
            size_t end = word + 1;
            while (end < chars.size() && !breaks[end]) ++end;
            // Unwrapped text needs no widths here: measuring its one growing line at every word cost
            // the square of its length.
            if (!wraps()) {
                line_end = word = end;
                continue;
            }
            // Spaces after a word are left out of the fit test, so they may hang over the edge;
            // emit_line drops them at the line's end.
            size_t content_end = end;
            while (content_end > word && is_space(chars[content_end - 1].cp)) --content_end;
            float content = width(chars, word, content_end);

            // At width 100, a line of 60 with its space takes a word of 40 but not one of 45. The
            // first test keeps an empty line from being emitted before an overlong word.
            if (line_end > line_start && line_width + content > options_.width) {
                emit_line(chars, line_start, line_end, p.align);
                line_start = line_end = word;
                line_width = 0;
            }
            // A word longer than the whole width is cut where it overflows.
            if (line_end == line_start && content > options_.width) {
                size_t cut_from = word;
                // Each full piece becomes a line of its own; the last piece stays open as the
                // current line, so the following words can join it.
                for (size_t k; (k = fitting_end(chars, cut_from, content_end)) < content_end; cut_from = k)
                    emit_line(chars, cut_from, k, p.align);
                line_start = cut_from;
            }
            // Measured afresh from the line's start instead of summed, because neighbouring words
            // of one span and face form a single piece.
            line_width = width(chars, line_start, end);
            line_end = end;
            word = end;
        }
        // Emits the last open line, all of an unwrapped paragraph, or a line without runs for an
        // empty one.
        emit_line(chars, line_start, line_end, p.align);
    }

    void emit_line(const std::vector<Char>& chars, size_t b, size_t e, TextAlign align) {
        while (e > b && is_space(chars[e - 1].cp)) --e;
        LayoutLine line;
        line.first_run = out_.runs.size();
        // Starting from the chain's first face gives an empty line its height; the runs can only
        // raise the ascent and descent.
        LineMetrics metrics =
            fonts_.chain().empty() ? LineMetrics{} : fonts_.face_metrics(fonts_.chain().front(), size_, false);
        float x = 0;
        while (b < e) {
            size_t k = b;
            std::u32string piece;
            while (k < e && chars[k].span == chars[b].span && chars[k].face == chars[b].face) piece += chars[k++].cp;
            LayoutRun run;
            run.text = utf8_encode(piece);
            run.face = chars[b].face;
            run.span = chars[b].span;
            run.style = text_.spans[run.span].style;
            run.position.x = x;
            run.width = float(fonts_.run_width(run.face, run.text, size_, run.style.bold));
            if (run.style.wave) place_glyphs(run, piece);
            LineMetrics m = fonts_.face_metrics(run.face, size_, run.style.bold);
            metrics.ascent = std::max(metrics.ascent, m.ascent);
            metrics.descent = std::max(metrics.descent, m.descent);
            x += run.width;
            out_.runs.push_back(std::move(run));
            b = k;
        }
        line.run_count = out_.runs.size() - line.first_run;
        line.width = x;
        line.height = float(metrics.height());
        if (!out_.lines.empty()) {
            const LayoutLine& last = out_.lines.back();
            // The first line keeps y 0. After a line at 0 with height 40 and a spacing of 4, the
            // next one starts at 44.
            line.y = last.y + last.height + options_.line_spacing;
        }
        // Runs hang from the common baseline the way their line pictures are drawn.
        for (size_t r = line.first_run; r < out_.runs.size(); ++r) {
            // A second pass, because the line's ascent is final only after all its runs are
            // measured. With y 44, a line ascent of 30 and a picture ascent of 24, the baseline is
            // 74 and the run's top 50.
            LayoutRun& run = out_.runs[r];
            std::u32string cps = utf8_decode(run.text);
            int picture_ascent =
                fonts_.line_metrics(fonts_.split_runs(cps, size_, run.style.bold), size_, run.style.bold).ascent;
            run.baseline = line.y + float(metrics.ascent);
            run.position.y = run.baseline - float(picture_ascent);
        }
        aligns_.push_back(align);
        out_.lines.push_back(line);
    }

    // Pen positions count from the run's left edge, so align_lines can shift the run without
    // touching them. Without an atlas the run keeps an empty glyph list.
    void place_glyphs(LayoutRun& run, const std::u32string& piece) {
        GlyphAtlas* atlas = fonts_.glyph_atlas(run.face, size_, run.style.bold);
        if (!atlas) return;
        float pen = 0;
        for (size_t i = 0; i < piece.size(); ++i) {
            // Kerning moves the pen before the glyph is placed: after an advance of 10, a kerning
            // of -1 puts the second glyph at 9.
            if (i > 0) pen += float(atlas->kerning(piece[i - 1], piece[i]));
            run.glyphs.push_back({piece[i], pen});
            pen += float(atlas->glyph(piece[i]).advance);
        }
    }

    void align_lines() {
        float widest = 0;
        for (const LayoutLine& line : out_.lines) widest = std::max(widest, line.width);
        float box = wraps() ? options_.width : widest;
        for (size_t l = 0; l < out_.lines.size(); ++l) {
            const LayoutLine& line = out_.lines[l];
            if (aligns_[l] != TextAlign::Center) continue;
            // A line of 120 in a box of 200 moves right by 40. The floor of 0 keeps a line wider
            // than the box, such as one oversized character, at the left edge.
            float shift = std::max(0.f, (box - line.width) / 2);
            for (size_t r = line.first_run; r < line.first_run + line.run_count; ++r) out_.runs[r].position.x += shift;
        }
        if (!out_.lines.empty()) out_.size = {widest, out_.lines.back().y + out_.lines.back().height};
    }

    const RichText& text_;
    FontLibrary& fonts_;
    const LayoutOptions& options_;
    int size_;
    std::vector<TextAlign> aligns_;
    TextLayout out_;
};
}  // namespace

TextLayout layout_rich_text(const RichText& text, FontLibrary& fonts, const LayoutOptions& options) {
    return Layouter(text, fonts, options).run();
}

}  // namespace engine
