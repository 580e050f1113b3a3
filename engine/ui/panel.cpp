/*
 * Resolves the style box anew on each draw, so set_style() takes effect at the next one.
 */
#include "engine/ui/panel.h"

#include "engine/ui/theme.h"

namespace engine {

StyleBox Panel::get_style() const { return style_ ? *style_ : get_theme().panel; }

void Panel::draw(Canvas& canvas) { get_style().draw(canvas, Rect2({0, 0}, get_size())); }

}  // namespace engine
