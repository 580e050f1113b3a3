#pragma once
// Showcase scenes picked with --demo NAME, for looking at engine features by eye.

#include <string>

namespace engine {
class SceneTree;
}

namespace app {

// Builds the named demo into the tree; false for an unknown name.
bool build_demo(const std::string& name, engine::SceneTree& tree);
// The known names, for the error line.
std::string demo_names();

// --- the demos
void build_engine_demo(engine::SceneTree& tree);
void build_ui_demo(engine::SceneTree& tree);

}  // namespace app
