#pragma once
// The mixing buses by name: "Master" over "Sound", "Music" and "Ambient". Each has
// a volume in decibels and a mute switch; a voice's gain is its bus times Master
// times a fixed headroom, so a handful of full-scale sounds at once do not clip.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class AudioBuses {
public:
    static constexpr int COUNT = 4;
    static constexpr int MASTER = 0;
    // Every voice is this much below full scale when all buses sit at 0 dB.
    static constexpr double HEADROOM_DB = -12.0;

    // --- lookup: the index of a bus by name, -1 when there is none
    static int index_of(std::string_view name);
    static const char* name_of(int index);

    // --- settings (an out-of-range index is ignored)
    void set_volume_db(int bus, double db);
    double volume_db(int bus) const;
    void set_mute(int bus, bool mute);
    bool is_muted(int bus) const;

    // Linear gain of a voice on `bus` playing at `voice_db`, Master and headroom included.
    double gain(int bus, double voice_db = 0.0) const;

private:
    struct Bus {
        double db = 0.0;
        bool muted = false;
    };
    std::array<Bus, COUNT> buses_{};
};

}  // namespace engine
