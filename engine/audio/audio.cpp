/*
 * Plays sounds and music through SDL_mixer while keeping its own record of who holds each channel
 * and the music slot. A start stamps its slot with the next number from one shared counter and
 * hands that number back; later calls bring it along and do nothing once the slot has moved on.
 * The records are kept up whether or not a device opened, and only the mixer calls depend on
 * open_. Bus changes are pushed out again to the slots still held.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "engine/audio/decibels.h"

namespace engine {

Audio::Audio(std::filesystem::path content_root, std::shared_ptr<const DiskCache> disk)
    : paths_(std::move(content_root)), disk_(std::move(disk)), channels_(CHANNELS) {
    open_device();
}

void Audio::open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "AUDIO UNAVAILABLE: %s; playing on without sound\n", SDL_GetError());
        return;
    }
    // Without Mix_Init only WAV would load.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // The buffer of 1024 sample frames is about 23 ms at 44100 Hz. On failure the steps before it
    // are undone in reverse, open_ stays false and format_ keeps its defaults, which synthesis
    // then uses.
    if (Mix_OpenAudio(format_.rate, format_.sdl_format, format_.channels, 1024) != 0) {
        std::fprintf(stderr, "AUDIO UNAVAILABLE: %s; playing on without sound\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The device may have chosen another rate or layout; everything is made to match it.
    int rate = 0, channels = 0;
    Uint16 sdl_format = 0;
    Mix_QuerySpec(&rate, &sdl_format, &channels);
    format_ = {rate, sdl_format, channels};
    // The mixer must have as many channels as channels_, since one index is used for both.
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(AMBIENT_CHANNELS);
}

Audio::~Audio() {
    if (open_) {
        // Playback stops first because the mixer thread reads the chunks that are dropped below.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Chunks and music go while the mixer is still open.
    channels_.clear();
    music_ = {};
    // The caches share ownership with the slots cleared above, so both must let go before the
    // mixer closes.
    streams_.clear();
    tracks_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// --- buses

int Audio::bus_or_master(std::string_view name) {
    int bus = AudioBuses::index_of(name);
    if (bus >= 0) return bus;
    std::fprintf(stderr, "UNKNOWN AUDIO BUS: %.*s\n", int(name.size()), name.data());
    return AudioBuses::MASTER;
}

// Returns -1 for an unknown name. The setters stop there; the getters pass it on, and AudioBuses
// answers 0 dB and not muted.
int Audio::named_bus(std::string_view name) const {
    int bus = AudioBuses::index_of(name);
    if (bus < 0) std::fprintf(stderr, "UNKNOWN AUDIO BUS: %.*s\n", int(name.size()), name.data());
    return bus;
}

void Audio::set_bus_volume_db(std::string_view name, double db) {
    int bus = named_bus(name);
    if (bus < 0) return;
    buses_.set_volume_db(bus, db);
    // A change to Master alters the gain on the other buses too, so every held slot is worked out
    // again.
    apply_all_volumes();
}

double Audio::bus_volume_db(std::string_view name) const { return buses_.volume_db(named_bus(name)); }

void Audio::set_bus_mute(std::string_view name, bool mute) {
    int bus = named_bus(name);
    if (bus < 0) return;
    buses_.set_mute(bus, mute);
    apply_all_volumes();
}

bool Audio::is_bus_muted(std::string_view name) const { return buses_.is_muted(named_bus(name)); }

void Audio::apply_volume(int channel) {
    Channel& c = channels_[size_t(channel)];
    // Stored even without a device, so channel_volume can still answer.
    c.applied_volume = mixer_volume(buses_.gain(c.bus, c.volume_db));
    if (open_) Mix_Volume(channel, c.applied_volume);
}

void Audio::apply_music_volume() {
    music_.applied_volume = mixer_volume(buses_.gain(music_.bus, music_.volume_db));
    if (open_) Mix_VolumeMusic(music_.applied_volume);
}

void Audio::apply_all_volumes() {
    // Released channels have serial 0 and are skipped, so a tail still ringing keeps the volume it
    // had.
    for (int i = 0; i < CHANNELS; ++i)
        if (channels_[size_t(i)].serial) apply_volume(i);
    if (music_.ticket) apply_music_volume();
}

int Audio::channel_volume(int channel) const {
    if (channel < 0 || channel >= CHANNELS) return 0;
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    return open_ ? Mix_Volume(channel, -1) : channels_[size_t(channel)].applied_volume;
}

bool Audio::is_channel_sounding(int channel) const {
    return open_ && channel >= 0 && channel < CHANNELS && Mix_Playing(channel) != 0;
}

// --- pause

void Audio::set_paused(bool paused) {
    if (paused == paused_) return;
    // Only this flag changes, not the per-voice ones, so resuming can tell which voices were
    // paused on their own.
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    // Resume only what was not paused on its own.
    for (int i = 0; i < CHANNELS; ++i)
        if (!channels_[size_t(i)].paused) Mix_Resume(i);
    if (!music_.paused) Mix_ResumeMusic();
}

// --- voices

int Audio::pick_channel(int bus) const {
    // Ambient searches channels 0 and 1, other buses 2 to 31. The first free channel wins; if none
    // is free, the one with the smallest start number does. With starts 40 and 37 on channels 0
    // and 1, an ambient sound takes channel 1.
    const bool ambient = bus == AudioBuses::index_of("Ambient");
    const int first = ambient ? 0 : AMBIENT_CHANNELS, last = ambient ? AMBIENT_CHANNELS : CHANNELS;
    int oldest = first;
    for (int i = first; i < last; ++i) {
        const Channel& c = channels_[size_t(i)];
        if (!c.serial) return i;
        if (c.started < channels_[size_t(oldest)].started) oldest = i;
    }
    return oldest;
}

VoiceId Audio::start_voice(std::shared_ptr<const AudioStream> stream, double pitch, int bus, double volume_db,
                           bool loop) {
    const int channel = pick_channel(bus);
    // Halting comes before the slot is overwritten, because that drops what may be the last
    // reference to a stream still being mixed.
    if (open_) Mix_HaltChannel(channel);
    Channel& c = channels_[size_t(channel)];
    const uint64_t serial = next_serial_++;
    // The serial doubles as the start order. It is cleared on release, while the start number
    // stays.
    c = Channel{serial, serial, std::move(stream), bus, volume_db, false, 0};
    // Set before playing, so the sound does not begin at the volume of the channel's previous
    // voice.
    apply_volume(channel);
    if (open_) {
        // Without a chunk the voice still holds its channel and gets a valid id, but nothing
        // sounds.
        if (Mix_Chunk* chunk = c.stream ? c.stream->chunk(pitch, format_) : nullptr) {
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
            // A voice started during the global pause waits; its own paused flag is false, so
            // set_paused(false) resumes it.
            if (paused_) Mix_Pause(channel);
        }
    }
    return {channel, serial};
}

// A voice is {channel, serial}: once channel 5 passes from serial 12 to 40, {5, 12} finds nothing.
// Serial 0 is refused outright because it would match a free channel.
const Audio::Channel* Audio::channel_of(VoiceId voice) const {
    if (voice.channel < 0 || voice.channel >= CHANNELS || voice.serial == 0) return nullptr;
    const Channel& c = channels_[size_t(voice.channel)];
    return c.serial == voice.serial ? &c : nullptr;
}

bool Audio::holds_channel(VoiceId voice) const { return channel_of(voice) != nullptr; }

void Audio::stop_voice(VoiceId voice) {
    Channel* c = channel_of(voice);
    if (!c) return;
    if (open_) Mix_HaltChannel(voice.channel);
    *c = Channel{};  // halted, so the stream may go
}

void Audio::release_voice(VoiceId voice) {
    // The stream stays in the slot, since the mixer may still be playing its tail. The next start
    // on this channel cuts that tail.
    if (Channel* c = channel_of(voice)) c->serial = 0;
}

void Audio::set_voice_paused(VoiceId voice, bool paused) {
    Channel* c = channel_of(voice);
    if (!c) return;
    // Recorded even during the global pause, when the mixer is left alone; set_paused(false) reads
    // it later.
    c->paused = paused;
    if (!open_ || paused_) return;
    if (paused)
        Mix_Pause(voice.channel);
    else
        Mix_Resume(voice.channel);
}

void Audio::set_voice_volume(VoiceId voice, double volume_db) {
    if (Channel* c = channel_of(voice)) {
        c->volume_db = volume_db;
        apply_volume(voice.channel);
    }
}

// --- music

uint64_t Audio::start_music(std::shared_ptr<const MusicTrack> track, int bus, double volume_db, bool loop) {
    if (open_) Mix_HaltMusic();
    music_ = MusicSlot{next_serial_++, std::move(track), bus, volume_db, false, 0};
    apply_music_volume();
    if (open_ && music_.track) {
        if (Mix_Music* m = music_.track->music()) {
            // Mix_PlayMusic counts plays while Mix_PlayChannel counts repeats, so playing once is
            // 1 here and 0 there.
            Mix_PlayMusic(m, loop ? -1 : 1);
            if (paused_) Mix_PauseMusic();
        }
    }
    return music_.ticket;
}

void Audio::stop_music(uint64_t ticket) {
    // An old ticket must not cut the track that replaced its own.
    if (!holds_music(ticket)) return;
    if (open_) Mix_HaltMusic();
    music_ = {};
}

void Audio::set_music_paused(uint64_t ticket, bool paused) {
    if (!holds_music(ticket)) return;
    music_.paused = paused;
    if (!open_ || paused_) return;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool Audio::is_music_sounding() const { return open_ && Mix_PlayingMusic() != 0; }

void Audio::set_music_volume(uint64_t ticket, double volume_db) {
    if (!holds_music(ticket)) return;
    music_.volume_db = volume_db;
    apply_music_volume();
}

}  // namespace engine
