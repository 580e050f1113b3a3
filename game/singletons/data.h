#pragma once
// The catalogue singleton: the tables and display helpers of the fixed game data,
// loaded once before any screen opens. Its texts go through the engine's
// translation, so they follow the player's language.

#include "engine/core/node.h"
#include "game/records/catalogue.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class Data : public engine::Node, public Catalogue {
public:
    static constexpr const char* NODE_NAME = "Data";
    static Data& of(const engine::Node& from);
    static Data& of(const engine::SceneTree& tree);

    explicit Data(Catalogue catalogue);

    // Takes the tree's translation for the display texts.
    void enter_tree() override;
};

}  // namespace xenopsy
