#pragma once
// The standard push (or toggle) button: a style box per state from the theme,
// a text that may be a translation key, and an optional icon beside it.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/style_box.h"
#include "engine/ui/text_picture.h"

namespace engine {

class Texture;

// Looks a button can be given, one style box and text colour each.
enum class ButtonState { Normal, Hover, Pressed, Disabled, Focus };

class Button : public BaseButton {
public:
    explicit Button(std::string name = "Button", std::string text = "");

    // --- text
    void set_text(std::string text) { text_.set_text(std::move(text)); }
    const std::string& get_text() const { return text_.source(); }
    void set_text_key(std::string key) { text_.set_key(std::move(key)); }
    void set_auto_translate(bool on) { text_.set_auto_translate(on); }
    const std::string& get_shown_text() const { return text_.shown(); }

    // --- icon, left of the text
    void set_icon(std::shared_ptr<Texture> icon);
    const std::shared_ptr<Texture>& get_icon() const { return icon_; }
    // Scale the icon to the text's height instead of its own size.
    void set_expand_icon(bool on);

    // --- look; unset values come from the theme
    // A flat button draws no box except while hovered or pressed.
    void set_flat(bool flat) { flat_ = flat; }
    bool is_flat() const { return flat_; }
    void set_font_size(int size);
    int get_font_size() const;
    void set_alignment(HAlign a) { align_ = a; }
    void set_style(ButtonState state, StyleBox box) {
        styles_[size_t(state)] = box;
        update_minimum_size();
    }
    // Back to the theme's box for that state.
    void clear_style(ButtonState state) { styles_[size_t(state)].reset(); }
    void set_font_color(ButtonState state, Color color) { colors_[size_t(state)] = color; }
    // The state the button looks in now, and its box and text colour.
    ButtonState get_look_state() const;
    StyleBox get_style(ButtonState state) const;
    Color get_font_color(ButtonState state) const;

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;
    void enter_tree() override;

protected:
    // Drawn text for the current look, laid out on one line.
    const TextPicture& text_picture(Color color) const;
    // Icon size as drawn, for a text of `text_height`.
    Vec2 icon_size(float text_height) const;
    // Draws icon and text in `content`, as the button does.
    void draw_content(Canvas& canvas, Rect2 content, Color color) const;
    float line_height() const;

private:
    void invalidate_text();

    ShownText text_;
    std::shared_ptr<Texture> icon_;
    bool expand_icon_ = false;
    bool flat_ = false;
    int font_size_ = 0;
    HAlign align_ = HAlign::Center;
    std::array<std::optional<StyleBox>, 5> styles_;
    std::array<std::optional<Color>, 5> colors_;

    mutable TextPicture picture_;
    mutable bool dirty_ = true;
    mutable uint64_t generation_ = 0;
    mutable Color built_color_;
};

}  // namespace engine
