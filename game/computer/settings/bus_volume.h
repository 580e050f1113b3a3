#pragma once
// A bus's volume as the sliders show it (a linear amplitude, 0 to 1) and as the
// settings keep it (decibels). An amplitude of 0 keeps a finite floor, so the save
// file never holds minus infinity, and mutes the bus, so the floor is silence.

#include <string_view>

namespace engine {
class Audio;
}

namespace xenopsy {

struct BusVolume {
    static constexpr double SILENT_DB = -80;

    // 20·log10(amplitude); the floor at 0 and below.
    static double db_of(double amplitude);
    // 10^(db/20); 0 at the floor and below.
    static double amplitude_of(double db);
    // Sets the bus to `db`, muted at the floor.
    static void apply(engine::Audio& audio, std::string_view bus, double db);
};

}  // namespace xenopsy
