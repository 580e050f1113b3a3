#pragma once
// A caption that explains itself while the left button is held on it: the press
// shows the tip through Global's tooltip, the release takes it away.

#include "engine/ui/label.h"
#include "game/records/text_keys.h"

namespace xenopsy {

class HoldTip : public engine::Label {
public:
    // `tip` is one of the keys of the code, which live for the run.
    HoldTip(std::string name, const TextKey& tip);

    const TextKey& get_tip() const { return *tip_; }

    void gui_input(engine::InputEvent& event) override;

private:
    const TextKey* tip_;
    bool holding_ = false;
};

}  // namespace xenopsy
