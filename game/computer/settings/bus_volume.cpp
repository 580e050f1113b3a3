/*
 * Converts between slider amplitude and decibels, and applies decibels to an audio bus.
 */
#include "game/computer/settings/bus_volume.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace xenopsy {

double BusVolume::db_of(double amplitude) {
    // Negated so that NaN also lands on the floor; 0.5 gives about -6.02 dB.
    if (!(amplitude > 0)) return SILENT_DB;
    return std::max(SILENT_DB, 20 * std::log10(amplitude));
}

double BusVolume::amplitude_of(double db) {
    if (!(db > SILENT_DB)) return 0;
    return std::pow(10.0, db / 20);
}

void BusVolume::apply(engine::Audio& audio, std::string_view bus, double db) {
    audio.set_bus_volume_db(bus, db);
    audio.set_bus_mute(bus, !(db > SILENT_DB));
}

}  // namespace xenopsy
