#pragma once
// The report form of the desk: the tool on the desk raises and lowers the form, whose
// two holders, `Identity` and `Cause`, show the player's answers for the body on the
// table, each as one blank. It makes the answers record of the level manager when a
// body starts and clears it when the body leaves; the level screen calls it around
// those two signals, so that every other listener finds the answers in place.
// Besides colour, each holder's indicator carries a cross while its answer is
// missing and a check once given. The raised form lowers by its own close control
// or by Escape, which it takes before the computer does.

#include <memory>
#include <string>

#include "engine/core/node_ref.h"
#include "engine/ui/control.h"
#include "game/records/picture_paths.h"
#include "game/records/text_keys.h"
#include "game/report/blank_space.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class Button;
class Label;
class Resources;
class Texture;
class TextureRect;
}  // namespace engine

namespace xenopsy {

struct ReportParams;

namespace keys {
inline const TextKey REPORT{"REPORT"};
inline const TextKey IDENTITY{"IDENTITY"};
inline const TextKey CAUSE_OF_DEATH{"CAUSE_OF_DEATH"};
}  // namespace keys

class ReportTool : public engine::Control {
public:
    static constexpr const char* MISSING_TINT = "ff91b8";
    static constexpr const char* MISSING_TITLE = "ffcfdd";
    static constexpr const char* GIVEN_TINT = "baf1ff";
    static constexpr const char* GIVEN_TITLE = "bbf2ff";
    static constexpr double SLIDE_SECONDS = 0.3;
    static inline const PicturePath GIVEN_MARK{"images/icons/check.png"};
    static inline const PicturePath MISSING_MARK{"images/icons/cross.png"};

    // One answer: its title, its indicator and the blank it holds.
    struct Holder {
        engine::Control* root = nullptr;
        engine::Label* title = nullptr;
        engine::TextureRect* indicator = nullptr;
        engine::TextureRect* mark = nullptr;
        engine::Rect2 blank_rect;
        engine::NodeRef<BlankSpace> blank;
    };

    // Builds the holders inside `panel`, the form that slides (`Report` of the level's ui).
    ReportTool(const ReportLayout& layout, engine::Control* panel, engine::Resources* resources);

    // --- the form
    bool shown = false;
    engine::Control& get_panel() const { return *panel_; }
    engine::Button& get_close() const { return *close_; }
    // Lowers the raised form.
    void _on_close_pressed();
    const Holder& get_identity() const { return identity_; }
    const Holder& get_cause() const { return cause_; }

    // --- a body starts and leaves; the level screen calls these
    void _on_level_started();
    void _on_level_finished();

    void ready() override;
    void gui_input(engine::InputEvent& event) override;
    void input(engine::InputEvent& event) override;

private:
    Holder make_holder(const char* name, const char* indicator_name, const TextKey& title,
                       const ReportHolderLayout& layout);
    // A new blank in the holder: the preset answer's text, or empty of `type`.
    void fill_holder(Holder& holder, const std::string* preset, BlankSpace::TYPES type);
    void tint_holder(Holder& holder, bool given);
    void clear_holder(Holder& holder);
    void slide_panel();

    ReportLayout layout_;
    engine::Control* panel_;
    engine::Resources* resources_;
    engine::Button* close_ = nullptr;
    std::shared_ptr<engine::Texture> given_mark_;
    std::shared_ptr<engine::Texture> missing_mark_;
    Holder identity_;
    Holder cause_;
};

}  // namespace xenopsy
