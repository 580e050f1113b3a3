#pragma once
// The engine's services, installed on a tree the way the game runs with them:
// resources, cursors, the renderer (a window, or a surface when headless), the
// platform, sound, fonts and translation.

#include "app/options.h"

namespace engine {
class Renderer;
class SceneTree;
}  // namespace engine

namespace app {

// Also seeds the tree's random source. The renderer, or null (after one error line) when SDL refuses one.
engine::Renderer* add_engine_services(engine::SceneTree& tree, const Options& options);

}  // namespace app
