/*
 * Turns bus settings into one linear gain per voice. Names map to fixed indices, which the setters
 * and getters check against the range, and gain() combines the voice, its bus, Master and the
 * headroom.
 */
#include "engine/audio/audio_buses.h"

#include "engine/audio/decibels.h"

namespace engine {

namespace {
// The position is the bus index, so "Master" must stay first to match MASTER.
constexpr std::array<const char*, AudioBuses::COUNT> NAMES{"Master", "Sound", "Music", "Ambient"};
bool valid(int bus) { return bus >= 0 && bus < AudioBuses::COUNT; }
}  // namespace

int AudioBuses::index_of(std::string_view name) {
    for (int i = 0; i < COUNT; ++i)
        if (name == NAMES[size_t(i)]) return i;
    return -1;
}

const char* AudioBuses::name_of(int index) { return valid(index) ? NAMES[size_t(index)] : ""; }

void AudioBuses::set_volume_db(int bus, double db) {
    if (valid(bus)) buses_[size_t(bus)].db = db;
}

double AudioBuses::volume_db(int bus) const { return valid(bus) ? buses_[size_t(bus)].db : 0.0; }

void AudioBuses::set_mute(int bus, bool mute) {
    if (valid(bus)) buses_[size_t(bus)].muted = mute;
}

bool AudioBuses::is_muted(int bus) const { return valid(bus) && buses_[size_t(bus)].muted; }

double AudioBuses::gain(int bus, double voice_db) const {
    if (!valid(bus)) bus = MASTER;
    const Bus& master = buses_[MASTER];
    const Bus& own = buses_[size_t(bus)];
    if (master.muted || own.muted) return 0.0;
    // Each stage multiplies, so any one of them at silence silences the voice.
    double linear = db_to_linear(voice_db) * db_to_linear(master.db) * db_to_linear(HEADROOM_DB);
    // Master is already counted above, so a voice directly on it must not count it twice. A voice
    // at 0 dB on Sound at -6 dB, with Master at 0, ends at -18 dB, about 0.126.
    if (bus != MASTER) linear *= db_to_linear(own.db);
    return linear;
}

}  // namespace engine
