/*
 * Makes case files: the one for a body, and the decoys shown beside it. create_case fills the
 * details in a fixed order, since the feature limb and the age depend on what was drawn before
 * them, and then lays an authored case over the result. create_case_pool makes each decoy with the
 * same method, all details random, and passes it to keeps_apart, which may change one detail so
 * the decoy can be told from the correct case.
 */
#include "game/generator/case_draws.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace xenopsy {

namespace {

// Lives at namespace scope because day_aliens returns a reference to it when there is no day.
const std::vector<AlienParams::RACES> NO_ALIENS;

}  // namespace

// The species list is held by reference and must outlive this object.
CaseDraws::CaseDraws(GenerationContext context, const std::vector<AlienParams::RACES>& all_aliens)
    : context_(context), all_aliens_(all_aliens) {}

const std::vector<AlienParams::RACES>& CaseDraws::day_aliens() const {
    return context_.day ? context_.day->day_aliens : NO_ALIENS;
}

std::shared_ptr<CaseParams> CaseDraws::create_case(const CaseArgs& args) const {
    engine::Random& random = context_.random;
    const Catalogue& data = context_.data;
    // 1. A name, and a species of the list.
    auto made = std::make_shared<CaseParams>(CaseParams::with_random_name(random));
    const auto& aliens = args.avail_aliens ? *args.avail_aliens : all_aliens_;
    // Only an absent list falls back to all_aliens_; a list that is present but empty leaves the
    // race as constructed.
    if (!aliens.empty()) made->race = aliens[size_t(random.pick_index(aliens))];
    // 2. Time since death.
    made->lost_date = int(args.death_time ? *args.death_time : CaseParams::set_random_time(random));
    // 3. Feature: drawn, the body's own random one, or the last one given.
    if (!args.features) {
        made->feature = CaseParams::set_random_feature(data, random);
        // Takes the race chosen above, so the species has to be settled first.
        made->feature_limb = CaseParams::set_random_feature_limb(made->race, data, random);
    } else if (args.features->empty()) {
        // Before feature_from_day the case keeps its default feature and limb, even if the body
        // gave itself one.
        if (context_.current_day >= context_.feature_from_day) {
            made->feature = context_.body.r_feature;
            made->feature_limb = context_.body.r_limb;
        }
    } else {
        // The map runs in limb order, so the entry with the highest limb value is the one that
        // stays.
        for (const auto& [limb, feature] : *args.features) {
            made->feature_limb = limb;
            made->feature = feature;
        }
    }
    // 4. Occupation: drawn, the body's job tag, or the one given.
    using OC = CaseParams::OCCUPATIONS;
    if (!args.occupation) {
        made->occupation = CaseParams::set_random_occupation(random);
    } else if (*args.occupation == OC::NONE) {
        // A body without a job tag reads as UNEMPLOYED, but only from occupation_from_day on;
        // earlier the occupation keeps its default.
        if (context_.current_day >= context_.occupation_from_day)
            made->occupation = context_.body.r_occup == OC::NONE ? OC::UNEMPLOYED : context_.body.r_occup;
    } else {
        made->occupation = *args.occupation;
    }
    // 5. Age, within the species' lifespan.
    made->age = made->set_random_age(data, random);
    // 6. What the authored case sets wins; time and feature are never its.
    if (const CaseParams* part = args.part_case) {
        // NONE and zero mean not set, so the drawn race, age or occupation stays in those cases.
        if (part->race != AlienParams::RACES::NONE) made->race = part->race;
        made->name = part->name;
        if (part->age != 0) made->age = part->age;
        if (part->occupation != OC::NONE) made->occupation = part->occupation;
    }
    return made;
}

std::vector<std::shared_ptr<const CaseParams>> CaseDraws::create_case_pool(const CaseParams* correct_case) const {
    std::vector<std::shared_ptr<const CaseParams>> pool;
    for (int i = 0; i < CASES_NUMBER; ++i) {
        CaseArgs args;
        args.avail_aliens = day_aliens();
        std::shared_ptr<CaseParams> decoy = create_case(args);
        // The decoy is drawn before this test, so a missing correct case still uses up random
        // draws and prints its message once for each of the three passes.
        if (!correct_case) {
            std::fprintf(stderr, "%s\n", NO_CORRECT_CASE);
            continue;
        }
        // keeps_apart may already have changed the decoy when it fails; the species is redrawn on
        // top of that.
        if (!keeps_apart(*decoy, *correct_case)) {
            std::fprintf(stderr, "%s\n", COPY_OF_CORRECT);
            decoy->race = CaseParams::set_distinct_random_race(day_aliens(), correct_case->race, context_.random);
        }
        pool.push_back(std::move(decoy));
    }
    return pool;
}

// Returns false when the decoy still cannot be told apart, which leaves the caller to change its
// species. A true result may come from a detail redrawn here, so the decoy must not be taken as
// unchanged.
bool CaseDraws::keeps_apart(CaseParams& decoy, const CaseParams& correct) const {
    if (!context_.day) return true;
    const DayParams& day = *context_.day;
    engine::Random& random = context_.random;
    // 1. Revealed species: another species stands apart at once.
    if (day.case_photo || day.case_race) {
        if (decoy.race != correct.race) return true;
        // On these days a shared species fails at once, with no detail tried: on day 7 with the
        // species revealed, a matching decoy goes straight back for a new race.
        if (std::find(std::begin(SPECIES_ONLY_DAYS), std::end(SPECIES_ONLY_DAYS), context_.current_day) !=
            std::end(SPECIES_ONLY_DAYS))
            return false;
    }
    // 2. The revealed details, each able to tell and to redraw itself.
    struct Detail {
        std::function<bool()> differs;
        std::function<void()> redraw;
    };
    // Only the time, feature and occupation can enter the list; an age shown on the cards is not
    // compared.
    std::vector<Detail> details;
    if (day.case_time)
        details.push_back({[&] { return decoy.lost_date != correct.lost_date; },
                           [&] {
                               decoy.lost_date =
                                   int(CaseParams::set_distinct_random_date(Damaged::TIME(correct.lost_date), random));
                           }});
    if (day.case_feature)
        details.push_back(
            {[&] { return decoy.feature != correct.feature; },
             [&] { decoy.feature = CaseParams::set_distinct_random_feature(correct.feature, context_.data, random); }});
    if (day.case_occupation)
        details.push_back(
            {[&] { return decoy.occupation != correct.occupation; },
             [&] { decoy.occupation = CaseParams::set_distinct_random_occupation(correct.occupation, random); }});
    // 3. Nothing revealed to keep apart.
    if (details.empty()) return true;
    // 4. One detail is compared, and redrawn when it matches.
    const Detail& chosen = details[size_t(random.pick_index(details))];
    // Only the picked detail counts. If time and feature are revealed, the times differ and the
    // matching feature is picked, the feature is still redrawn.
    if (chosen.differs()) return true;
    chosen.redraw();
    // Tested again because success rests on what the redraw returned, not on its having run.
    return chosen.differs();
}

}  // namespace xenopsy
