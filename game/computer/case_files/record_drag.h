#pragma once
// A record dragged from the computer (a case card, a finding's data): no panel takes
// it yet, so a drag that lands nowhere must lose nothing and show the player so. While
// it runs the grab cursor shows where it cannot land; when it ends the engine's own
// cursor comes back and its marker fades where it was let go. It outlives the control
// that started it.

#include <any>
#include <memory>

namespace engine {
class Control;
class Texture;
}  // namespace engine

namespace xenopsy {

struct RecordDrag {
    static constexpr const char* REFUSED_CURSOR = "grab.png";
    static constexpr double MARKER_FADE_SECONDS = 0.25;
};

// Starts the drag of `data` from `from` at once, `marker` following the pointer.
void start_record_drag(engine::Control& from, std::any data, std::unique_ptr<engine::Control> marker);

}  // namespace xenopsy
