#pragma once
// Showcase scenes picked with --demo NAME, for looking at engine features by eye.

#include <optional>
#include <string>

#include "app/options.h"

namespace engine {
class SceneTree;
}

namespace app {

enum class DemoBuild { Built, Unknown, Refused };
// Builds the demo the options name into the tree. Refused: the demo has printed why
// (a page it does not have).
DemoBuild build_demo(const Options& options, engine::SceneTree& tree);
// The known names, for the error line.
std::string demo_names();

// --- the demos
void build_engine_demo(engine::SceneTree& tree);
void build_ui_demo(engine::SceneTree& tree);
// Prints its page count; false (after one line) when `page` is not one of them.
bool build_gallery_demo(engine::SceneTree& tree, std::optional<int> page);
// The case-files tab with the first body's cards of `--day`; false (after one line)
// when the content has no such day.
bool build_case_files_demo(engine::SceneTree& tree, const Options& options);
bool build_day_end_demo(engine::SceneTree& tree, const Options& options);
bool build_endings_demo(engine::SceneTree& tree, const Options& options);

}  // namespace app
