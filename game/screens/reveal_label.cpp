/*
 * Writes a label's text out over time: reveal() translates and decodes it, process() shows a
 * longer prefix each frame, and `revealed` fires once the whole text is out.
 */
#include "game/screens/reveal_label.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"
#include "engine/text/translation.h"

namespace xenopsy {

RevealLabel::RevealLabel(std::string name) : engine::Label(std::move(name)) {
    set_auto_translate(false);
    set_autowrap(true);
}

void RevealLabel::reveal(const std::string& key, double seconds) {
    const auto* translation = get_tree()->find_service<engine::Translation>();
    full_ = engine::utf8_decode(translation ? translation->tr(key) : key);
    seconds_ = seconds;
    elapsed_ = 0;
    revealing_ = true;
    set_text("");
    set_process(true);
}

void RevealLabel::show_all() {
    revealing_ = false;
    set_text(engine::utf8_encode(full_));
}

void RevealLabel::process(double delta) {
    if (!revealing_) return;
    elapsed_ += delta;
    // Progress is counted in code points, so a multi-byte character is never cut: 10 characters
    // over 2 seconds show 5 after 1 second. A duration of zero gives the whole text on the first
    // frame.
    const double share = seconds_ > 0 ? std::min(1.0, elapsed_ / seconds_) : 1.0;
    const size_t count = std::min(full_.size(), size_t(double(full_.size()) * share));
    set_text(engine::utf8_encode(std::u32string_view(full_).substr(0, count)));
    if (count < full_.size()) return;
    // Cleared before the signal, so a listener may call reveal() again without the new run being
    // switched off here.
    revealing_ = false;
    revealed.emit();
}

}  // namespace xenopsy
