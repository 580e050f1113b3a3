#pragma once
// The player's verifications: which database species stands for which true species.
// A species is verified at most once and a true species stands for at most one
// database species, so verifying takes the true species away from any other.

#include <map>
#include <optional>

#include "game/records/alien_params.h"

namespace xenopsy {

using VerifiedAliens = std::map<int, int>;

// Verifies `race` for the body's true species; returns the species that lost it, if any.
// Without a body on the table nothing changes.
std::optional<AlienParams::RACES> verify_alien(VerifiedAliens& verified, AlienParams::RACES race,
                                               std::optional<AlienParams::RACES> body_race);
// Whether `race` was verified (it is not any more).
bool unverify_alien(VerifiedAliens& verified, AlienParams::RACES race);

}  // namespace xenopsy
