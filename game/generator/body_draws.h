#pragma once
// Bodies for levels the content leaves without one. Before the week of the later
// duties a generated body dies of one harm on a vital limb, a harm its skin lets
// through, with what that harm leaves inside; from that day on it carries no harm.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/records/body_params.h"
#include "game/records/catalogue.h"

namespace xenopsy {

class BodyDraws {
public:
    // Bodies of days below this one get their cause of death.
    static constexpr int HARMLESS_FROM_DAY = 5;
    static constexpr int MOST_DIRT = 3;

    BodyDraws(const Catalogue& data, engine::Random& random);

    // A body of `race` with `features` on random limbs, for the day `day`; its cause of
    // death, when it has one, is `death_time` old.
    std::shared_ptr<BodyParams> create_body(AlienParams::RACES race, const std::vector<FeatureParams::TYPES>& features,
                                            int day, Damaged::TIME death_time = Damaged::TIME::LESS_DAY) const;

    // Why a body of `race` for the day `day` would not hold to the harm system ("" when it
    // would): the species lacks a limb, a vital limb, or a harm its skin lets through, or
    // the day is one whose generated bodies carry no cause of death.
    static std::string generation_fault(const Catalogue& data, AlienParams::RACES race, int day);

private:
    void add_cause(BodyParams& body, const AlienParams& species, Damaged::TIME death_time) const;

    const Catalogue& data_;
    engine::Random& random_;
};

}  // namespace xenopsy
