#pragma once
// The inline markup of the game's texts: [center]…[/center], [b], [u],
// [color=yellow] / [color=#48c6c9] / [color=48c6c9], [wave] with optional
// amp= and freq=, [lb] and [rb] for literal brackets, and line breaks. Parsing
// gives styled spans; a tag that is unknown, malformed or closes nothing open is
// shown as it is written, so a typo in content stays visible instead of eating text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center };

// Glyphs bob on a sine. The values are the markup's own (amp=, freq=); the control
// that animates the span turns them into pixels and speed.
struct WaveEffect {
    float amplitude = 20;
    float frequency = 5;
    bool operator==(const WaveEffect&) const = default;
};

struct SpanStyle {
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;  // unset: the control's own colour
    std::optional<WaveEffect> wave;
    bool operator==(const SpanStyle&) const = default;
};

// Text in one style; may hold line breaks. A paragraph takes the alignment of its first span.
struct RichSpan {
    std::string text;
    SpanStyle style;
    TextAlign align = TextAlign::Left;
};

struct RichText {
    std::vector<RichSpan> spans;
    // The text without markup.
    std::string plain_text() const;
};

RichText parse_rich_text(std::string_view markup);

}  // namespace engine
