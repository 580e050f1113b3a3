/*
 * Turns markup into a cached picture. text_ reports changes through the callback, which parses the
 * shown text and marks the layout dirty; get_picture() rebuilds it only when asked. Measuring and
 * drawing both go through get_picture(), so they agree on the layout.
 */
#include "engine/ui/rich_text_label.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"

namespace engine {

RichTextLabel::RichTextLabel(std::string name, std::string markup)
    : Control(std::move(name)), text_(*this, [this] {
          parsed_ = parse_rich_text(text_.shown());
          invalidate();
      }) {
    set_clip_contents(true);
    // The callback writes members constructed after text_, so the first text is set here, when
    // they all exist.
    text_.set_text(std::move(markup));
}

void RichTextLabel::enter_tree() {
    text_.enter_tree();
    // Without a tree the minimum size was empty, so it must be worked out again.
    invalidate();
}

void RichTextLabel::invalidate() {
    dirty_ = true;
    update_minimum_size();
}

void RichTextLabel::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    invalidate();
}

int RichTextLabel::get_font_size() const { return font_size_ > 0 ? font_size_ : get_theme().default_font_size; }

void RichTextLabel::set_default_color(Color color) {
    default_color_ = color;
    dirty_ = true;
}

void RichTextLabel::set_line_spacing(float pixels) {
    line_spacing_ = pixels;
    invalidate();
}

void RichTextLabel::set_fit_content(bool on) {
    if (on == fit_content_) return;
    fit_content_ = on;
    update_minimum_size();
}

const TextPicture& RichTextLabel::get_picture() const {
    if (!get_tree()) return picture_;
    TextTextures& textures = TextTextures::of(*get_tree());
    // A new generation of the textures also outdates the picture, even with the label unchanged.
    if (!dirty_ && generation_ == textures.generation()) return picture_;
    dirty_ = false;
    generation_ = textures.generation();
    laid_width_ = get_size().x;
    TextLook look;
    look.font_size = get_font_size();
    look.color = default_color_.value_or(get_theme().font_color);
    look.line_spacing = line_spacing_;
    picture_.build(parsed_, textures, get_size().x, get_size().x, look);
    return picture_;
}

Vec2 RichTextLabel::get_minimum_size() const {
    if (!fit_content_ || !get_tree()) return {};
    return {0, get_picture().size().y};
}

void RichTextLabel::size_changed() {
    if (get_size().x == laid_width_) return;  // the layout depends on the width alone
    dirty_ = true;
    if (!fit_content_ || !get_tree()) return;
    // The old height must be read before get_picture() rebuilds picture_; an equal height needs no
    // new minimum size.
    float before = picture_.size().y;
    if (get_picture().size().y != before) update_minimum_size();
}

void RichTextLabel::draw(Canvas& canvas) { get_picture().draw(canvas, {}, canvas.time()); }

}  // namespace engine
