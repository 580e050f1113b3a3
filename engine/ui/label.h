#pragma once
// A text on the interface: one style, wrapped or on one line, aligned in its
// rectangle, optionally outlined, clipped or in capitals. Its lines are laid out and
// rendered only when something about them changes; a still label only copies
// textures. A label showing a translation key follows the locale at once.

#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/text_picture.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Control {
public:
    explicit Label(std::string name = "Label", std::string text = "");

    // --- text
    void set_text(std::string text) { text_.set_text(std::move(text)); }
    // The text as set (the key when auto-translating).
    const std::string& get_text() const { return text_.source(); }
    // Shows the key's text in the current locale and follows the locale from now on.
    void set_text_key(std::string key) { text_.set_key(std::move(key)); }
    void set_auto_translate(bool on) { text_.set_auto_translate(on); }
    bool is_auto_translating() const { return text_.is_auto_translating(); }
    // What is drawn: translated, in capitals when asked.
    const std::string& get_shown_text() const { return text_.shown(); }

    // --- look; unset values come from the theme
    void set_font_size(int size);
    int get_font_size() const;
    void set_font_color(Color color);
    Color get_font_color() const;
    void set_bold(bool bold);
    bool is_bold() const { return bold_; }
    void set_outline(int size, Color color);
    void set_horizontal_alignment(HAlign a);
    HAlign get_horizontal_alignment() const { return h_align_; }
    void set_vertical_alignment(VAlign a);
    void set_autowrap(bool on);
    bool has_autowrap() const { return autowrap_; }
    // Cut the text at the rectangle; the label then needs no width of its own.
    void set_clip_text(bool on);
    bool is_clipping_text() const { return clip_text_; }
    void set_uppercase(bool on) { text_.set_uppercase(on); }
    void set_line_spacing(float pixels);

    // --- layout, brought up to date
    const TextPicture& get_picture() const;
    int get_line_count() const { return int(get_picture().layout().lines.size()); }

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;
    void enter_tree() override;

protected:
    void size_changed() override;
    // The shown text changed (a new text, key or locale).
    virtual void shown_text_changed() {}
    // The text needs laying out again, and maybe a new minimum size.
    void invalidate();

private:
    TextLook look() const;

    ShownText text_;
    int font_size_ = 0;
    std::optional<Color> font_color_;
    bool bold_ = false;
    int outline_size_ = -1;  // -1: the theme's
    Color outline_color_ = BLACK;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
    bool autowrap_ = false;
    bool clip_text_ = false;
    float line_spacing_ = 0;

    mutable TextPicture picture_;
    mutable bool dirty_ = true;
    mutable uint64_t generation_ = 0;
    mutable float laid_width_ = -1;
};

}  // namespace engine
