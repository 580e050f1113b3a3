/*
 * Draws the background, then a fill inset by the left border and one more pixel, as wide as
 * get_as_ratio() says.
 */
#include "engine/ui/progress_bar.h"

#include <cmath>

#include "engine/ui/theme.h"

namespace engine {

void ProgressBar::draw(Canvas& canvas) {
    const Theme& theme = get_theme();
    Rect2 box({0, 0}, get_size());
    theme.progress_background.draw(canvas, box);
    Rect2 inner = box.grow(-theme.progress_background.border.left - 1);
    float width = std::round(inner.size.x * float(get_as_ratio()));
    // A fill that rounds to no width is skipped.
    if (width >= 1) theme.progress_fill.draw(canvas, Rect2(inner.position, {width, inner.size.y}));
}

}  // namespace engine
