#pragma once
// One body's line on the day end: the species photo, the chosen name and cause with
// their marks, the memo icons of the day's duties with a cross over a wrong one, and
// the income with its breakdown. Every text is the element's tooltip, also on press.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "game/end_day/day_pay.h"

namespace engine {
class Resources;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class PressTooltip;

// What a row needs besides its pay: the duties in force and where its pictures are.
struct BodyResultStyle {
    int day = 0;
    int cleaning_memo_day = 0;
    int util_memo_day = 0;
    int item_memo_day = 0;
    engine::Vec2 size{1200, 96};
    engine::Color panel{0.05f, 0.09f, 0.12f};
    int font_size = 30;
    std::string check_icon = "images/icons/check.png";
    std::string cross_icon = "images/icons/cross.png";
    std::string cleaning_icon = "images/tools/cleaning.png";
    std::string disposal_icon = "images/tags/toe_tag.png";
    std::string destination_icon = "images/tools/extraction.png";
};

class BodyResult : public engine::Control {
public:
    static constexpr engine::Color RIGHT{0x48 / 255.0f, 0xc6 / 255.0f, 0xc9 / 255.0f};
    static constexpr engine::Color INDIRECT{0xfe / 255.0f, 0xbe / 255.0f, 0x90 / 255.0f};
    static constexpr engine::Color WRONG{0xe6 / 255.0f, 0x33 / 255.0f, 0x63 / 255.0f};

    using Tr = std::function<std::string(const std::string&)>;
    BodyResult(const BodyPay& pay, const BodyResultStyle& style, Tr tr, engine::Resources* resources);

    engine::Vec2 get_minimum_size() const override { return size_; }

    PressTooltip& get_name_line() const { return *name_; }
    PressTooltip& get_cause_line() const { return *cause_; }
    PressTooltip& get_income_label() const { return *income_; }
    // The memo icon of a duty ("Cleaning", "Disposal", "Destination"); null when not in force.
    PressTooltip* get_memo(const std::string& duty) const;
    bool is_memo_wrong(const std::string& duty) const;
    // The breakdown, line by line.
    static std::string str_breakdown(const BodyPay& pay, const BodyResultStyle& style, const Tr& tr);

private:
    engine::TextureRect* picture(const std::string& name, const std::string& path, engine::Rect2 rect);
    void add_memo(const std::string& duty, const std::string& icon, bool right, const std::string& tooltip, float x);

    engine::Resources* resources_;
    engine::Vec2 size_;
    int font_size_;
    PressTooltip* name_;
    PressTooltip* cause_;
    PressTooltip* income_;
};

}  // namespace xenopsy
