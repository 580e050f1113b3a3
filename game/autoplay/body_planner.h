#pragma once
// Decides what the bot does with the body on the table, in the order a player works:
// open the limbs the harms reached and close them again, and whatever else the desk
// offers today. It reads the body's record to know what is right, and answers
// wrongly on purpose with the chance it is given.

#include <vector>

#include "game/autoplay/autoplay_step.h"
#include "game/records/data_enums.h"
#include "game/records/limb_params.h"

namespace engine {
class Random;
}

namespace xenopsy {

class Aim;
class BenchView;
class PointerDriver;
class StepRunner;
struct BodyParams;

class BodyPlanner {
public:
    BodyPlanner(BenchView& view, PointerDriver& driver, Aim& aim, engine::Random& random, double mistakes);

    // Adds the steps of the body on the table to `runner`.
    void plan(StepRunner& runner);

    // --- single gestures, also used around the body
    AutoplayStep arm(DataEnums::TOOLS kind);

private:
    // The limbs worth opening: those with a finding and those holding a harmed organ.
    std::vector<LimbParams::LIMBS> limbs_to_open(const BodyParams& body) const;
    AutoplayStep open_limb(LimbParams::LIMBS limb);
    AutoplayStep close_view();
    AutoplayStep tag_disposal(DataEnums::DISPOSAL target);
    // A point on `limb` alone, for a click.
    bool click_limb(LimbParams::LIMBS limb);

    BenchView& view_;
    PointerDriver& driver_;
    Aim& aim_;
    engine::Random& random_;
    double mistakes_;
};

}  // namespace xenopsy
