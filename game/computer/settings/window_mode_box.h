#pragma once
// The check box for a window (checked) or full screen (unchecked). F11 and
// Alt+Enter switch the same way, and the box follows them.

#include "engine/ui/check_box.h"

namespace xenopsy {

class WindowModeBox : public engine::CheckBox {
public:
    explicit WindowModeBox(std::string name = "WindowMode");

    // Shows the window's mode; without a platform the box keeps its state.
    void ready() override;
    void process(double delta) override;

private:
    void _on_toggled(bool windowed);
};

}  // namespace xenopsy
