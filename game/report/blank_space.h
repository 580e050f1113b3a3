#pragma once
// One answer blank of the report form: a panel with a label that fits its text to
// its width. Writing its text restyles it as filled or empty. Every blank is in the
// group "blanks", through which the selecting controls find the blank for their answer.
// Beside its colours, a blank shows a cross while empty and a check once filled.

#include <memory>
#include <string>

#include "engine/ui/panel.h"
#include "game/records/catalogue_enum.h"
#include "game/records/picture_paths.h"

namespace engine {
class AutoSizeLabel;
class Resources;
class Texture;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class BlankSpace : public engine::Panel {
public:
    static constexpr const char* GROUP = "blanks";
    XENOPSY_ENUM(TYPES, NONE, RACE, LIMB, DAMAGE, CAUSE, TIME, CIRCUM)

    static constexpr int FONT_SIZE = 40;
    // The look of a filled blank and of an empty one.
    static constexpr const char* FILLED_COLOR = "bbf2ff";
    static constexpr const char* FILLED_INNER = "5c979e";
    static constexpr const char* FILLED_TEXT = "5c979e";
    static constexpr const char* EMPTY_COLOR = "ff91b8";
    static constexpr const char* EMPTY_INNER = "9b4170";
    // The fade in: opaque, a dip, opaque again.
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double DIP_SECONDS = 0.05;
    static constexpr float DIP_ALPHA = 0x9e / 255.0f;
    static inline const PicturePath FILLED_MARK{"images/icons/check.png"};
    static inline const PicturePath EMPTY_MARK{"images/icons/cross.png"};

    // Pictures come from `resources` when given.
    BlankSpace(TYPES type, engine::Vec2 size, engine::Resources* resources);

    TYPES blank_type;

    // --- the answer shown
    const std::string& get_answer_text() const { return answer_text_; }
    void set_answer_text(const std::string& text);
    bool is_filled() const { return filled_; }
    // Fades the blank in from clear.
    void fade_in();

    engine::AutoSizeLabel& get_label() const { return *label_; }
    engine::TextureRect& get_mark() const { return *mark_; }

    void enter_tree() override;

private:
    void apply_look(bool filled);

    engine::Panel* inner_;
    engine::AutoSizeLabel* label_;
    engine::TextureRect* mark_;
    std::shared_ptr<engine::Texture> filled_mark_;
    std::shared_ptr<engine::Texture> empty_mark_;
    std::string answer_text_;
    bool filled_ = false;
};

}  // namespace xenopsy
