#pragma once
// A plain box drawn with a style box (the theme's panel unless given its own).

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace engine {

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    void set_style(StyleBox box) { style_ = box; }
    StyleBox get_style() const;

    void draw(Canvas& canvas) override;

private:
    std::optional<StyleBox> style_;
};

}  // namespace engine
