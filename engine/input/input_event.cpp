#include "engine/input/input_event.h"

namespace engine {

bool InputEvent::is_action(std::string_view action) const {
    if (type != Type::MouseButton) return false;
    if (action == "left_click") return button == MouseButton::Left;
    if (action == "right_click") return button == MouseButton::Right;
    return false;
}

}  // namespace engine
