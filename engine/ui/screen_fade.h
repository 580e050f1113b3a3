#pragma once
// A fade of the whole view towards black, over everything drawn whatever its layer
// (tooltips and popups too); its modulate's alpha says how dark. It costs nothing to
// draw: the renderer darkens the finished frame as it shows it, where a full-screen
// translucent rectangle would blend two million pixels a frame in software.

#include "engine/render/canvas.h"
#include "engine/ui/control.h"

namespace engine {

class ScreenFade : public Control {
public:
    explicit ScreenFade(std::string name = "ScreenFade");

    void draw(Canvas& canvas) override { canvas.fade_view(canvas.modulate().a); }
};

}  // namespace engine
