#pragma once
// The question over the menu's pages before a playthrough is lost: it grows out
// of nothing when asked and shrinks back into nothing on "No".

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace xenopsy {

class ConfirmationPanel : public engine::Panel {
public:
    static constexpr double GROW_SECONDS = 0.5;

    explicit ConfirmationPanel(engine::Rect2 rect);

    engine::Label& get_question() const { return *question_; }
    engine::Button& get_yes_button() const { return *yes_; }
    engine::Button& get_no_button() const { return *no_; }

    // Shows the question's text and grows to full size.
    void ask(const std::string& text_key);
    // Shrinks to nothing, then hides.
    void dismiss();

    engine::Signal<> confirmed;
    engine::Signal<> declined;

private:
    engine::Label* question_;
    engine::Button* yes_;
    engine::Button* no_;
};

}  // namespace xenopsy
