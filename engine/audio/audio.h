#pragma once
// The sound service of a tree: opens SDL_mixer, loads and caches sounds by path,
// keeps the buses, and hands out mixer channels to the players. Everything here
// runs on the main thread and decides by the game clock; the audio thread only
// mixes what it is given (no channel-finished callback, so no chunk is ever
// touched from it). When no device opens, play goes on in silence: streams still
// have their lengths and players still finish on time.
//
// Channels 0 and 1 are kept for the "Ambient" bus; all others share the rest.
// When a range is full the oldest voice in it is cut (its player still finishes
// on the clock: game logic never depends on channel pressure).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_buses.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/music_track.h"
#include "engine/core/content_paths.h"

namespace engine {

class DiskCache;

// One play of a stream on a channel; stale once the channel goes to another play.
struct VoiceId {
    int channel = -1;
    uint64_t serial = 0;
};

class Audio {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int AMBIENT_CHANNELS = 2;
    // Tried in order for a sound path; a recipe stands in when no recorded file exists.
    static const std::vector<std::string>& sound_extensions();

    // Synthesised sounds are kept in `disk` between runs when it is given.
    explicit Audio(std::filesystem::path content_root, std::shared_ptr<const DiskCache> disk = nullptr);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // --- device
    bool is_open() const { return open_; }
    // The device's layout (a CD-like default when silent); synthesis runs at its rate.
    const AudioFormat& format() const { return format_; }
    const ContentPaths& paths() const { return paths_; }

    // --- sounds by path ("audio/sounds/beam.ogg"), cached; a missing one is reported
    // once and comes back as an empty stream
    std::shared_ptr<const AudioStream> load(std::string_view path);
    // Returns at once: a synthesised track is made on a worker thread (see MusicTrack).
    std::shared_ptr<const MusicTrack> load_music(std::string_view path);

    // --- buses by name; an unknown name prints one line and changes nothing
    void set_bus_volume_db(std::string_view bus, double db);
    double bus_volume_db(std::string_view bus) const;
    void set_bus_mute(std::string_view bus, bool mute);
    bool is_bus_muted(std::string_view bus) const;
    void set_master_mute(bool mute) { set_bus_mute("Master", mute); }
    const AudioBuses& buses() const { return buses_; }
    // The bus index for a name, reporting an unknown one and falling back to Master.
    static int bus_or_master(std::string_view name);

    // --- everything at once (the window losing focus); players' clocks stop too
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }

    // --- voices, for players
    VoiceId start_voice(std::shared_ptr<const AudioStream> stream, double pitch, int bus, double volume_db, bool loop);
    // Cuts the sound now.
    void stop_voice(VoiceId voice);
    // The sound ended on the game clock: the channel is free, its tail may still ring out.
    void release_voice(VoiceId voice);
    void set_voice_paused(VoiceId voice, bool paused);
    void set_voice_volume(VoiceId voice, double volume_db);
    bool holds_channel(VoiceId voice) const;
    // The mixer volume (0..128) a channel is set to, and whether the mixer is playing it.
    int channel_volume(int channel) const;
    bool is_channel_sounding(int channel) const;

    // --- the one music slot: a ticket per start, stale once another start takes it
    uint64_t start_music(std::shared_ptr<const MusicTrack> track, int bus, double volume_db, bool loop);
    void stop_music(uint64_t ticket);
    void set_music_paused(uint64_t ticket, bool paused);
    void set_music_volume(uint64_t ticket, double volume_db);
    bool holds_music(uint64_t ticket) const { return ticket != 0 && ticket == music_.ticket; }
    int music_volume() const { return music_.applied_volume; }
    // Whether the mixer has music going (paused music counts).
    bool is_music_sounding() const;

private:
    struct Channel {
        uint64_t serial = 0;  // of the play holding it, 0 when free
        uint64_t started = 0;
        std::shared_ptr<const AudioStream> stream;  // kept until the channel is reused
        int bus = AudioBuses::MASTER;
        double volume_db = 0.0;
        bool paused = false;
        int applied_volume = 0;
    };
    struct MusicSlot {
        uint64_t ticket = 0;
        std::shared_ptr<const MusicTrack> track;
        int bus = AudioBuses::MASTER;
        double volume_db = 0.0;
        bool paused = false;
        int applied_volume = 0;
    };

    void open_device();
    int pick_channel(int bus) const;
    const Channel* channel_of(VoiceId voice) const;
    Channel* channel_of(VoiceId voice) {
        return const_cast<Channel*>(static_cast<const Audio*>(this)->channel_of(voice));
    }
    void apply_volume(int channel);
    void apply_music_volume();
    void apply_all_volumes();
    int named_bus(std::string_view name) const;
    std::shared_ptr<const AudioStream> make_stream(std::string_view path);
    std::shared_ptr<const MusicTrack> make_track(std::string_view path);

    ContentPaths paths_;
    std::shared_ptr<const DiskCache> disk_;
    AudioFormat format_;
    bool open_ = false;
    bool paused_ = false;
    AudioBuses buses_;
    std::vector<Channel> channels_;
    MusicSlot music_;
    uint64_t next_serial_ = 1;
    std::unordered_map<std::string, std::shared_ptr<const AudioStream>> streams_;
    std::unordered_map<std::string, std::shared_ptr<const MusicTrack>> tracks_;
};

}  // namespace engine
