#pragma once
// Text with the game's markup ([center], [b], [u], [color=…], [wave], line breaks),
// wrapped at its width. With fit-content on, its height follows the text. Bobbing
// glyphs move with the game clock; everything else is drawn from cached pictures.

#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/text_picture.h"

namespace engine {

class RichTextLabel : public Control {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel", std::string markup = "");

    // --- text
    void set_text(std::string markup) { text_.set_text(std::move(markup)); }
    const std::string& get_text() const { return text_.source(); }
    void set_text_key(std::string key) { text_.set_key(std::move(key)); }
    void set_auto_translate(bool on) { text_.set_auto_translate(on); }
    // The text without markup, as shown.
    std::string get_parsed_text() const { return parsed_.plain_text(); }

    // --- look; unset values come from the theme
    void set_font_size(int size);
    int get_font_size() const;
    void set_default_color(Color color);
    void set_line_spacing(float pixels);
    // The height follows the content (the minimum height is the text's).
    void set_fit_content(bool on);
    bool is_fit_content() const { return fit_content_; }

    // --- layout, brought up to date
    const TextPicture& get_picture() const;
    float get_content_height() const { return get_picture().size().y; }
    int get_line_count() const { return int(get_picture().layout().lines.size()); }

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;
    void enter_tree() override;

protected:
    void size_changed() override;

private:
    void invalidate();

    ShownText text_;
    RichText parsed_;
    int font_size_ = 0;
    std::optional<Color> default_color_;
    float line_spacing_ = 0;
    bool fit_content_ = false;

    mutable TextPicture picture_;
    mutable bool dirty_ = true;
    mutable uint64_t generation_ = 0;
    mutable float laid_width_ = -1;
};

}  // namespace engine
