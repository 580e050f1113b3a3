#pragma once
// Makes case files, bodies and whole levels at run time: for the body on the table
// its own case and the decoys of the identification puzzle, and bodies for levels
// the content leaves without one. It reads the species of the catalogue once when it
// starts, so `Data` must be in the tree before it. Every draw comes from the tree's
// one random source, so a seeded run makes the same cases again.

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/generator/case_draws.h"
#include "game/records/alien_params.h"
#include "game/records/level_params.h"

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
    static constexpr int CASES_NUMBER = CaseDraws::CASES_NUMBER;

    LevelGenerator();

    // Every species of the catalogue, in its order: the default species list of a case.
    std::vector<AlienParams::RACES> ALIENS_ARRAY;
    // The level `create_level` builds.
    LevelParams NEW_LEVEL;

    void enter_tree() override;

    // --- case files, against today's day and the body on the table
    std::shared_ptr<CaseParams> create_case(const CaseArgs& args = {}) const;
    // CASES_NUMBER decoys of today's `day_aliens`, each apart from `correct_case` in a
    // detail the cards reveal; empty, with an error line per decoy, without a correct case.
    std::vector<std::shared_ptr<const CaseParams>> create_case_pool(const CaseParams* correct_case) const;

    // --- bodies and levels
    // A body of `race`, `features` on random limbs; below day 5 it dies of one harm.
    std::shared_ptr<BodyParams> create_body(AlienParams::RACES race, const std::vector<FeatureParams::TYPES>& features,
                                            int day) const;
    std::shared_ptr<ReportParams> create_report() const;
    // A case of `alien_pool`, its decoys, a body that shows what the case says, an empty report.
    LevelParams create_level(const std::vector<AlienParams::RACES>& alien_pool, int day);
    // A body for a level the content left without one, made before the body is built: of
    // the species its own case names, else of one of today's species.
    std::shared_ptr<BodyParams> create_level_body(const LevelParams& level) const;

private:
    GenerationContext context() const;
};

}  // namespace xenopsy
