/*
 * Sizes the fade to the whole canvas and makes it ignore the mouse.
 */
#include "engine/ui/screen_fade.h"

#include "engine/render/renderer.h"

namespace engine {

ScreenFade::ScreenFade(std::string name) : Control(std::move(name)) {
    set_size({float(Renderer::WIDTH), float(Renderer::HEIGHT)});
    set_mouse_filter(MouseFilter::Ignore);
}

}  // namespace engine
