#include "game/singletons/level_generator.h"

#include "engine/core/scene_tree.h"
#include "game/body/body.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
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

GenerationContext LevelGenerator::context() const {
    const Data& data = Data::of(*this);
    const GameManager& manager = GameManager::of(*this);
    GenerationContext made(data, get_tree()->random());
    made.current_day = manager.CURRENT_DAY;
    if (manager.CURRENT_DAY >= 0 && size_t(manager.CURRENT_DAY) < data.DAYS.size())
        made.day = &data.DAYS[size_t(manager.CURRENT_DAY)];
    made.feature_from_day = manager.feature_from_day;
    made.occupation_from_day = manager.occupation_from_day;
    if (const LevelScreen* level = LevelScreen::find(*this))
        if (const Body* body = level->BODY.get()) made.body = {body->r_feature, body->r_limb, body->r_occup};
    return made;
}

std::shared_ptr<CaseParams> LevelGenerator::create_case(const CaseArgs& args) const {
    return CaseDraws(context(), ALIENS_ARRAY).create_case(args);
}

std::vector<std::shared_ptr<const CaseParams>> LevelGenerator::create_case_pool(const CaseParams* correct_case) const {
    return CaseDraws(context(), ALIENS_ARRAY).create_case_pool(correct_case);
}

}  // namespace xenopsy
