#pragma once
// Makes case files, bodies and whole levels at run time. It reads the species of
// the catalogue once when it starts, so `Data` must be in the tree before it.

#include <vector>

#include "engine/core/node.h"
#include "game/records/alien_params.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class LevelGenerator : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "LevelGenerator";
    static LevelGenerator& of(const engine::Node& from);
    static LevelGenerator& of(const engine::SceneTree& tree);

    // Decoys made for one body.
    static constexpr int CASES_NUMBER = 3;

    LevelGenerator();

    // Every species of the catalogue, in its order: the default species list of a case.
    std::vector<AlienParams::RACES> ALIENS_ARRAY;

    void enter_tree() override;
};

}  // namespace xenopsy
