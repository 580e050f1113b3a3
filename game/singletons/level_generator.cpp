#include "game/singletons/level_generator.h"

#include <cstdio>

#include "game/singletons/data.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

LevelGenerator* LevelGenerator::of(const engine::Node* from) { return find_singleton<LevelGenerator>(from); }
LevelGenerator* LevelGenerator::of(const engine::SceneTree& tree) { return find_singleton<LevelGenerator>(&tree); }

LevelGenerator::LevelGenerator() : engine::Node(NODE_NAME) {}

void LevelGenerator::enter_tree() {
    const Data* data = Data::of(this);
    if (!data) {
        std::fprintf(stderr, "LEVEL GENERATOR STARTED BEFORE DATA: NO SPECIES TO DRAW FROM\n");
        return;
    }
    ALIENS_ARRAY.clear();
    for (const auto& [race, alien] : data->ALIENS) ALIENS_ARRAY.push_back(race);
}

}  // namespace xenopsy
