#pragma once
// One result on the display that the player can press: a finding, which becomes the
// cause of death, or a data file found on the body, which is uploaded to the computer
// once a day. A unit of the current cause shows pressed.

#include <string>
#include <variant>

#include "engine/ui/button.h"
#include "game/tools/cause_button.h"

namespace engine {
class AutoSizeLabel;
}  // namespace engine

namespace xenopsy {

struct ItemParams;

class DisplayUnit : public engine::Button, public CauseButton {
public:
    static constexpr int FONT_SIZE = 40;
    static constexpr int SHARED_FONT_SIZE = 32;
    static constexpr int SECOND_LINE_FONT_SIZE = 22;

    // The finding, or the data file, or nothing for a plain text.
    using Scanned = std::variant<std::monostate, const Damaged*, const ItemParams*>;

    // `second_line`, when given, goes under the content in smaller type.
    DisplayUnit(Scanned scanned, std::string content, std::string second_line, engine::Vec2 size);

    // --- what it shows
    std::string content;
    Scanned scanned_data;
    // The day it appeared; a file counts as uploaded when that day's list holds it.
    int item_date = 0;
    engine::AutoSizeLabel& get_label() const { return *label_; }

    const Damaged* get_finding() const override;
    void set_pressed(bool pressed) override { engine::Button::set_pressed(pressed); }

    void enter_tree() override;
    void ready() override;

protected:
    void on_pressed() override;

private:
    void upload(const ItemParams& file);
    void show_uploaded();
    void recolour();

    engine::AutoSizeLabel* label_;
    engine::AutoSizeLabel* second_line_ = nullptr;
    bool entered_ = false;
};

}  // namespace xenopsy
