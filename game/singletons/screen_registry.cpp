/*
 * Maps screen ids to factories and calls the matching one for every request, so each caller gets
 * and owns a new node.
 */
#include "game/singletons/screen_registry.h"

#include <cstdio>

#include "game/singletons/loading_screen.h"

namespace xenopsy {

// Adding an id a second time replaces its factory.
void ScreenRegistry::add(const std::string& id, ScreenFactory factory) { screens_[id] = std::move(factory); }

// The ids come out sorted, not in the order they were added.
std::vector<std::string> ScreenRegistry::ids() const {
    std::vector<std::string> out;
    for (const auto& [id, factory] : screens_) out.push_back(id);
    return out;
}

std::unique_ptr<engine::Node> ScreenRegistry::create(const std::string& id) const {
    const auto found = screens_.find(id);
    if (found == screens_.end()) {
        std::fprintf(stderr, "NO SCREEN FOR SLOT: %s\n", id.c_str());
        return nullptr;
    }
    return found->second();
}

// With no animations the overlay's start_transition returns false, and finishing it removes it
// without a fade.
std::unique_ptr<LoadingScreen> ScreenRegistry::create_overlay() const {
    return overlay_ ? overlay_() : std::make_unique<LoadingScreen>(std::map<std::string, engine::Animation>{});
}

}  // namespace xenopsy
