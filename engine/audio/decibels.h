#pragma once
// Volumes are set in decibels (what sliders and settings store) and applied as
// linear amplitude (what the mixer multiplies by). Anything at or below SILENCE_DB
// is silence, so amplitude 0 and -80 dB map onto each other both ways.

namespace engine {

// The quietest level we distinguish from silence: 10^(-80/20) = 0.0001.
inline constexpr double SILENCE_DB = -80.0;

// 10^(db/20), or exactly 0 at or below SILENCE_DB.
double db_to_linear(double db);
// 20·log10(amplitude), never below SILENCE_DB (amplitude 0 and negatives give it).
double linear_to_db(double amplitude);
// A linear gain as an SDL_mixer volume, 0..128 (gains above 1 are clamped).
int mixer_volume(double linear);

}  // namespace engine
