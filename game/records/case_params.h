#pragma once
// The case file of a missing person. The body's own case is made from the body when
// it arrives; the others are decoys that differ from it in what the day reveals. The
// random helpers draw one detail each and set nothing: the generator decides where
// the value goes.

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/records/alien_params.h"
#include "game/records/catalogue_enum.h"
#include "game/records/damaged.h"
#include "game/records/feature_params.h"
#include "game/records/limb_params.h"

namespace xenopsy {

class Catalogue;

struct CaseParams {
    XENOPSY_ENUM(OCCUPATIONS, NONE, UNEMPLOYED, RELIGIOUS, OFFICIAL, MILITARY, HEALTHCARE, POLICE, CIVILIAN, SEL_CORP)

    // The two name lists a random name is made of.
    static const std::vector<std::string> FIRST_NAMES;
    static const std::vector<std::string> SURNAMES;

    // --- authored or generated
    AlienParams::RACES race = AlienParams::RACES::NONE;
    std::string name;
    int age = 0;
    OCCUPATIONS occupation = OCCUPATIONS::NONE;
    // --- made at run time only
    // A Damaged::TIME value.
    int lost_date = 0;
    FeatureParams::TYPES feature = FeatureParams::TYPES::NONE;
    LimbParams::LIMBS feature_limb = LimbParams::LIMBS::NONE;
    // Features that body generation puts on random limbs.
    std::vector<FeatureParams::TYPES> features;

    // A case made at run time, with a random name.
    static CaseParams with_random_name(engine::Random& random);

    // The name in capitals.
    std::string str_name() const;

    // --- random draws, all uniform
    // A first name, a blank and a surname.
    static std::string str_random_name(engine::Random& random);
    // Within the lifespan of `race`, both ends included; 0 when its maximum is 0 or less.
    int set_random_age(const Catalogue& data, engine::Random& random) const;
    // 3 chances in 6 a working occupation, else UNEMPLOYED.
    static OCCUPATIONS set_random_occupation(engine::Random& random);
    // 3 chances in 6 a feature of the catalogue, else NONE.
    static FeatureParams::TYPES set_random_feature(const Catalogue& data, engine::Random& random);
    // One of the species' limbs; NONE for a species without any.
    static LimbParams::LIMBS set_random_feature_limb(AlienParams::RACES race, const Catalogue& data,
                                                     engine::Random& random);
    static Damaged::TIME set_random_time(engine::Random& random);
    // One of the pool after taking out one occurrence of `avoid_race`; NONE when nothing is left.
    static AlienParams::RACES set_distinct_random_race(std::vector<AlienParams::RACES> race_pool,
                                                       AlienParams::RACES avoid_race, engine::Random& random);
    // One of the four other times.
    static Damaged::TIME set_distinct_random_date(Damaged::TIME avoid_date, engine::Random& random);
    // One of the catalogue's features or NONE, but not `avoid`.
    static FeatureParams::TYPES set_distinct_random_feature(FeatureParams::TYPES avoid, const Catalogue& data,
                                                            engine::Random& random);
    // One of the eight occupations but NONE (UNEMPLOYED included), not `avoid`.
    static OCCUPATIONS set_distinct_random_occupation(OCCUPATIONS avoid, engine::Random& random);
};

}  // namespace xenopsy
