#include "app/demos/demos.h"

#include <utility>

namespace app {

namespace {
constexpr std::pair<const char*, void (*)(engine::SceneTree&)> DEMOS[] = {
    {"engine", build_engine_demo},
    {"ui", build_ui_demo},
};
}  // namespace

bool build_demo(const std::string& name, engine::SceneTree& tree) {
    for (auto& [known, build] : DEMOS)
        if (name == known) {
            build(tree);
            return true;
        }
    return false;
}

std::string demo_names() {
    std::string names;
    for (auto& [known, build] : DEMOS) names += (names.empty() ? "" : ", ") + std::string(known);
    return names;
}

}  // namespace app
