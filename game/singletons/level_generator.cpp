#include "game/singletons/level_generator.h"

#include "game/singletons/data.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

LevelGenerator& LevelGenerator::of(const engine::Node& from) { return singleton_of<LevelGenerator>(from.get_tree()); }
LevelGenerator& LevelGenerator::of(const engine::SceneTree& tree) { return singleton_of<LevelGenerator>(&tree); }

LevelGenerator::LevelGenerator() : engine::Node(NODE_NAME) {}

void LevelGenerator::enter_tree() {
    const Data& data = Data::of(*this);
    ALIENS_ARRAY.clear();
    for (const auto& [race, alien] : data.ALIENS) ALIENS_ARRAY.push_back(race);
}

}  // namespace xenopsy
