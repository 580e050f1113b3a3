/*
 * Finds the builder for a demo name in one table and runs it on the tree. The lookup and the list
 * of names both read that table, so a new row makes a demo known to both.
 */
#include "app/demos/demos.h"

#include <utility>

namespace app {

namespace {
using engine::SceneTree;
// The lambdas give builders of different shapes one signature. Those that return nothing report
// true through the comma operator, so they cannot end as Refused.
constexpr std::pair<const char*, bool (*)(SceneTree&, const Options&)> DEMOS[] = {
    {"engine", [](SceneTree& tree, const Options&) { return build_engine_demo(tree), true; }},
    {"ui", [](SceneTree& tree, const Options&) { return build_ui_demo(tree), true; }},
    {"gallery", [](SceneTree& tree, const Options& options) { return build_gallery_demo(tree, options.page); }},
    {"cases", [](SceneTree& tree, const Options& options) { return build_case_files_demo(tree, options); }},
    {"endings", [](SceneTree& tree, const Options& options) { return build_endings_demo(tree, options); }},
    {"dayend", [](SceneTree& tree, const Options& options) { return build_day_end_demo(tree, options); }},
};
}  // namespace

DemoBuild build_demo(const Options& options, SceneTree& tree) {
    for (auto& [known, build] : DEMOS)
        if (options.demo == known) return build(tree, options) ? DemoBuild::Built : DemoBuild::Refused;
    return DemoBuild::Unknown;
}

std::string demo_names() {
    std::string names;
    for (auto& [known, build] : DEMOS) names += (names.empty() ? "" : ", ") + std::string(known);
    return names;
}

}  // namespace app
