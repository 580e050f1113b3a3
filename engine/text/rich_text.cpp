/*
 * Turns markup into spans in one pass while keeping a list of the open tags. A bracketed body goes
 * to apply_tag, which emits a literal bracket, closes an open tag or opens a new one. When it
 * refuses, the '[' is appended as ordinary text and scanning goes on at the next character, so the
 * whole tag shows as written. Each append folds the open tags into a style and an alignment, then
 * extends the last span if both match or starts another.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/named_colors.h"

namespace engine {

namespace {
// One open tag. Styles come from folding the open tags, so closing one out of
// order ("[b][u]x[/b]y[/u]") still leaves the others in force.
struct OpenTag {
    std::string name;
    std::optional<Color> color;
    std::optional<WaveEffect> wave;
};

std::optional<float> parse_number(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text: "5px" stops at the p and is refused, as is empty
    // text.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "amp=50 freq=2" after the tag name; nullopt on an unknown or bad parameter.
std::optional<WaveEffect> parse_wave(std::string_view params) {
    WaveEffect wave;
    while (!params.empty()) {
        size_t space = params.find(' ');
        std::string_view item = params.substr(0, space);
        params = space == std::string_view::npos ? std::string_view{} : params.substr(space + 1);
        // The parameters arrive with their leading space, so the first item is empty; doubled
        // spaces give empty items too.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto value = parse_number(item.substr(eq + 1));
        if (!value) return std::nullopt;
        std::string_view key = item.substr(0, eq);
        if (key == "amp")
            wave.amplitude = *value;
        else if (key == "freq")
            wave.frequency = *value;
        else
            return std::nullopt;
    }
    return wave;
}

// The tag written inside the brackets as an open tag; nullopt when it is not one we know.
std::optional<OpenTag> parse_open_tag(std::string_view body) {
    // The separator stays at the front of rest so that each tag can check it: "color=red" splits
    // into "color" and "=red", "wave amp=50" into "wave" and " amp=50".
    size_t cut = body.find_first_of("= ");
    std::string_view name = body.substr(0, cut);
    std::string_view rest = cut == std::string_view::npos ? std::string_view{} : body.substr(cut);
    OpenTag tag{std::string(name), std::nullopt, std::nullopt};
    if (name == "b" || name == "u" || name == "center") return rest.empty() ? std::optional(tag) : std::nullopt;
    if (name == "color") {
        if (rest.size() < 2 || rest[0] != '=') return std::nullopt;
        tag.color = parse_color(rest.substr(1));
        return tag.color ? std::optional(tag) : std::nullopt;
    }
    if (name == "wave") {
        // A bare [wave] keeps the default amplitude and frequency, while "wave=3" is refused.
        if (!rest.empty() && rest[0] != ' ') return std::nullopt;
        tag.wave = parse_wave(rest);
        return tag.wave ? std::optional(tag) : std::nullopt;
    }
    return std::nullopt;
}

class Parser {
public:
    RichText run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            char c = markup[i];
            if (c == '[') {
                // A second '[' before the ']' means the first one opens no tag. In "[a [b]x" the
                // close is at 5 and the reopen at 3, so "[a " is shown as text and [b] is then
                // read as a tag.
                size_t close = markup.find(']', i + 1);
                size_t reopen = markup.find('[', i + 1);
                if (close != std::string_view::npos && (reopen == std::string_view::npos || close < reopen) &&
                    apply_tag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A longer UTF-8 character passes through byte by byte. None of its bytes equals '['
            // or '\r', so no tag can come between them and they end up in the same span.
            if (c != '\r') append(std::string_view(&markup[i], 1));
            ++i;
        }
        return std::move(out_);
    }

private:
    bool apply_tag(std::string_view body) {
        if (body == "lb" || body == "rb") {
            append(body == "lb" ? "[" : "]");
            return true;
        }
        if (body.starts_with('/')) {
            std::string_view name = body.substr(1);
            // Searched from the innermost tag outwards, so [/color] ends the latest colour and the
            // one around it applies again.
            for (size_t k = open_.size(); k-- > 0;) {
                if (open_[k].name == name) {
                    open_.erase(open_.begin() + std::ptrdiff_t(k));
                    return true;
                }
            }
            return false;
        }
        auto tag = parse_open_tag(body);
        if (tag) open_.push_back(std::move(*tag));
        return bool(tag);
    }

    void append(std::string_view text) {
        SpanStyle style;
        TextAlign align = TextAlign::Left;
        // Goes from the outermost tag to the innermost, so a later colour or wave overrides an
        // earlier one.
        for (const OpenTag& tag : open_) {
            if (tag.name == "b") style.bold = true;
            if (tag.name == "u") style.underline = true;
            if (tag.name == "center") align = TextAlign::Center;
            if (tag.color) style.color = tag.color;
            if (tag.wave) style.wave = tag.wave;
        }
        auto& spans = out_.spans;
        // Tags that change nothing visible do not split the text: "a[b][/b]c" becomes the single
        // span "ac".
        if (!spans.empty() && spans.back().style == style && spans.back().align == align)
            spans.back().text += text;
        else
            spans.push_back({std::string(text), style, align});
    }

    std::vector<OpenTag> open_;
    RichText out_;
};
}  // namespace

std::string RichText::plain_text() const {
    std::string text;
    for (const RichSpan& span : spans) text += span.text;
    return text;
}

RichText parse_rich_text(std::string_view markup) { return Parser().run(markup); }

}  // namespace engine
