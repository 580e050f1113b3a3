#pragma once
// The burst of hologram sparks where something teleports in or out: a one-shot,
// additive particle effect in the look the content gives.

#include <memory>

namespace engine {
class Particles2D;
}

namespace xenopsy {

struct HoloSplashLook;

// Not yet emitting: the caller places it and starts it once it is in the tree.
std::unique_ptr<engine::Particles2D> make_holo_splash(const HoloSplashLook& look);

}  // namespace xenopsy
