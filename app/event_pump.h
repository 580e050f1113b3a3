#pragma once
// Where SDL's events enter the game: every event of a frame passes through here.

namespace engine {
class Renderer;
class SceneTree;
}  // namespace engine

namespace app {

void pump_events(engine::SceneTree& tree, engine::Renderer& renderer);

}  // namespace app
