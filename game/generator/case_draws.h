#pragma once
// The identification puzzle's case files: the body's own case, consistent with what
// the body shows, and decoys that differ from it in a detail the day's cards reveal.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/generator/generation_context.h"

namespace xenopsy {

// What a new case is made from. Left empty, a detail is drawn at random.
struct CaseArgs {
    using FeatureMap = std::map<LimbParams::LIMBS, FeatureParams::TYPES>;

    // Species to draw from; every species of the catalogue when empty.
    std::optional<std::vector<AlienParams::RACES>> avail_aliens = std::nullopt;
    std::optional<Damaged::TIME> death_time = std::nullopt;
    // An empty map takes the feature the body on the table gave itself; otherwise the last entry.
    std::optional<FeatureMap> features = std::nullopt;
    // NONE takes the occupation of the body's job tag.
    std::optional<CaseParams::OCCUPATIONS> occupation = std::nullopt;
    // An authored partial case: its species, name, age and occupation win where set.
    const CaseParams* part_case = nullptr;
};

class CaseDraws {
public:
    static constexpr int CASES_NUMBER = 3;
    // Days on which a decoy of the body's species never passes while species are revealed.
    static constexpr int SPECIES_ONLY_DAYS[] = {7, 8};
    static constexpr const char* NO_CORRECT_CASE = "CORRECT CASE IS MISSING !!!!  CANT COMPARE <<<<<<";
    static constexpr const char* COPY_OF_CORRECT = "created COPY of correct case from 1st attempt";

    // `all_aliens` stands in for a missing species list.
    CaseDraws(GenerationContext context, const std::vector<AlienParams::RACES>& all_aliens);

    std::shared_ptr<CaseParams> create_case(const CaseArgs& args) const;
    // CASES_NUMBER decoys of today's species; none without a correct case.
    std::vector<std::shared_ptr<const CaseParams>> create_case_pool(const CaseParams* correct_case) const;

private:
    // Whether the decoy stands apart from the correct case; may redraw one revealed detail.
    bool keeps_apart(CaseParams& decoy, const CaseParams& correct) const;
    const std::vector<AlienParams::RACES>& day_aliens() const;

    GenerationContext context_;
    const std::vector<AlienParams::RACES>& all_aliens_;
};

}  // namespace xenopsy
