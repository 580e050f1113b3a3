#pragma once
// The Penner easing curves shared by tweens and keyframe animations: a transition
// shape (how the value moves) and an ease (which end of the move the shape is
// applied to). Names are parsed for content ("quad", "in_out").

#include <optional>
#include <string_view>

namespace engine {

enum class Trans { Linear, Quad, Cubic, Circ, Sine, Expo, Back, Elastic, Bounce };
enum class Ease { In, Out, InOut };

// Eased progress for `t` in 0..1 (clamped): 0 at 0 and 1 at 1; back and elastic
// overshoot in between.
double ease(Trans trans, Ease ease, double t);

// --- names as content writes them: "linear" … "bounce", "in", "out", "in_out"
std::optional<Trans> parse_trans(std::string_view name);
std::optional<Ease> parse_ease(std::string_view name);

}  // namespace engine
