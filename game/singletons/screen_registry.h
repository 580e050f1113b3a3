#pragma once
// The screens the game manager can open, by the ids the screen slots of the content
// name, and the fade overlay it puts over a switch. Screens are built in code; a
// factory reads whatever layout data its screen needs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace xenopsy {

class LoadingScreen;

class ScreenRegistry {
public:
    using ScreenFactory = std::function<std::unique_ptr<engine::Node>()>;
    using OverlayFactory = std::function<std::unique_ptr<LoadingScreen>()>;

    // --- screens
    void add(const std::string& id, ScreenFactory factory);
    bool has(const std::string& id) const { return screens_.contains(id); }
    std::vector<std::string> ids() const;
    // A new screen; null (after one line naming the id) when none is registered.
    std::unique_ptr<engine::Node> create(const std::string& id) const;

    // --- the overlay
    void set_overlay(OverlayFactory factory) { overlay_ = std::move(factory); }
    // A new overlay; one without animations when none was set.
    std::unique_ptr<LoadingScreen> create_overlay() const;

private:
    std::map<std::string, ScreenFactory> screens_;
    OverlayFactory overlay_;
};

}  // namespace xenopsy
