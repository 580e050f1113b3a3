#pragma once
// A toggle button drawn as a small box (filled when checked) before its text.

#include "engine/ui/button.h"

namespace engine {

class CheckBox : public Button {
public:
    explicit CheckBox(std::string name = "CheckBox", std::string text = "");

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;

private:
    float box_size() const;
};

}  // namespace engine
