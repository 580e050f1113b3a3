/*
 * Draws the cases, decoys and bodies of a level. context() gathers the day, the tuning values and
 * the level's body choices afresh for each use; CaseDraws makes cases from it, and BodyDraws makes
 * bodies with the tree's random generator. create_level() runs the chain in order: the correct
 * case, the pool around it, then a body fitted to that case. The node has to be in a tree with the
 * Data and GameManager singletons.
 */
#include "game/singletons/level_generator.h"

#include "engine/core/scene_tree.h"
#include "game/generator/body_draws.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/singleton.h"
#include "game/singletons/tool_level.h"

namespace xenopsy {

LevelGenerator& LevelGenerator::of(const engine::Node& from) { return singleton_of<LevelGenerator>(from.get_tree()); }
LevelGenerator& LevelGenerator::of(const engine::SceneTree& tree) { return singleton_of<LevelGenerator>(&tree); }

LevelGenerator::LevelGenerator() : engine::Node(NODE_NAME) {}

void LevelGenerator::enter_tree() {
    const Data& data = Data::of(*this);
    // Cleared first, so entering a tree again does not list the races twice.
    ALIENS_ARRAY.clear();
    for (const auto& [race, alien] : data.ALIENS) ALIENS_ARRAY.push_back(race);
}

GenerationContext LevelGenerator::context() const {
    const Data& data = Data::of(*this);
    const GameManager& manager = GameManager::of(*this);
    GenerationContext made(data, get_tree()->random());
    made.current_day = manager.CURRENT_DAY;
    // A day outside the table leaves `made.day` unset: with 5 days, 4 is accepted, while 5 and -1
    // are not.
    if (manager.CURRENT_DAY >= 0 && size_t(manager.CURRENT_DAY) < data.DAYS.size())
        made.day = &data.DAYS[size_t(manager.CURRENT_DAY)];
    made.feature_from_day = manager.feature_from_day;
    made.occupation_from_day = manager.occupation_from_day;
    // With no level screen, the context keeps its default body choices.
    if (const ToolLevel* level = ToolLevel::of(this)) made.body = level->get_body_choices();
    return made;
}

std::shared_ptr<CaseParams> LevelGenerator::create_case(const CaseArgs& args) const {
    return CaseDraws(context(), ALIENS_ARRAY).create_case(args);
}

std::vector<std::shared_ptr<const CaseParams>> LevelGenerator::create_case_pool(const CaseParams* correct_case) const {
    return CaseDraws(context(), ALIENS_ARRAY).create_case_pool(correct_case);
}

std::shared_ptr<BodyParams> LevelGenerator::create_body(AlienParams::RACES race,
                                                        const std::vector<FeatureParams::TYPES>& features,
                                                        int day) const {
    return BodyDraws(Data::of(*this), get_tree()->random()).create_body(race, features, day);
}

std::shared_ptr<ReportParams> LevelGenerator::create_report() const { return std::make_shared<ReportParams>(); }

LevelParams LevelGenerator::create_level(const std::vector<AlienParams::RACES>& alien_pool, int day) {
    // The reset keeps fields of the previous level from carrying over into this one.
    NEW_LEVEL = LevelParams{};
    const std::shared_ptr<CaseParams> made = create_case({.avail_aliens = alien_pool});
    NEW_LEVEL.case_ = made;
    NEW_LEVEL.case_pool = create_case_pool(made.get());
    // The body shows what its case says, so the correct case built from it at the start
    // of the level is the one the decoys were kept apart from: the time since death,
    // the feature on its limb, the job tag.
    auto body = BodyDraws(Data::of(*this), get_tree()->random())
                    .create_body(made->race, made->features, day, Damaged::TIME(made->lost_date));
    // Both parts are needed, as the feature is stored under its limb. The assignment replaces
    // anything create_body() put on that limb.
    if (made->feature != FeatureParams::TYPES::NONE && made->feature_limb != LimbParams::LIMBS::NONE)
        body->features[made->feature_limb] = made->feature;
    body->occupation = made->occupation;
    // Changes to the body have to come before this line, since the move leaves `body` null.
    NEW_LEVEL.body = std::move(body);
    NEW_LEVEL.report = create_report();
    // The caller gets a copy, but its case and body pointers share their objects with NEW_LEVEL.
    return NEW_LEVEL;
}

std::shared_ptr<BodyParams> LevelGenerator::create_level_body(const LevelParams& level) const {
    // One context serves both draws below, so the case and the body are made for the same day.
    GenerationContext today = context();
    CaseArgs args;
    // A day without a record passes an empty race list.
    args.avail_aliens = today.day ? today.day->day_aliens : std::vector<AlienParams::RACES>{};
    args.part_case = level.case_.get();
    const std::shared_ptr<CaseParams> made = CaseDraws(today, ALIENS_ARRAY).create_case(args);
    // Only the race and features of the new case reach the body; the case itself is dropped on
    // return, and `level` is not changed.
    return BodyDraws(today.data, today.random).create_body(made->race, made->features, today.current_day);
}

}  // namespace xenopsy
