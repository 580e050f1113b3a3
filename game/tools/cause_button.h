#pragma once
// A control that offers one finding as the cause of death: a unit on the display or
// a row of the computer's diagnostic list. Every one joins the group "cause_btn", so
// choosing a cause anywhere shows exactly the controls of that finding pressed.

namespace xenopsy {

struct Damaged;

class CauseButton {
public:
    static constexpr const char* GROUP = "cause_btn";

    // The finding it offers; null when it offers none (a data file, a plain text).
    virtual const Damaged* get_finding() const = 0;
    // Shows it pressed, or not.
    virtual void set_pressed(bool pressed) = 0;

protected:
    CauseButton() = default;
    ~CauseButton() = default;
};

}  // namespace xenopsy
