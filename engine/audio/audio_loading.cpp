// Where a sound comes from: a recorded file when there is one, else its recipe.
#include <SDL_error.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/audio/audio.h"
#include "engine/audio/audio_recipe.h"
#include "engine/audio/synthesis_cache.h"

namespace engine {

const std::vector<std::string>& Audio::sound_extensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav", ".mp3", ".json"};
    return extensions;
}

std::shared_ptr<const AudioStream> Audio::load(std::string_view path) {
    auto it = streams_.find(std::string(path));
    if (it != streams_.end()) return it->second;
    auto stream = make_stream(path);
    streams_.emplace(std::string(path), stream);
    return stream;
}

std::shared_ptr<const MusicTrack> Audio::load_music(std::string_view path) {
    auto it = tracks_.find(std::string(path));
    if (it != tracks_.end()) return it->second;
    auto track = make_track(path);
    tracks_.emplace(std::string(path), track);
    return track;
}

std::shared_ptr<const AudioStream> Audio::make_stream(std::string_view path) {
    // Failures return a stream with no samples rather than null, so callers need no check.
    auto silent = [&] {
        return std::make_shared<AudioStream>(std::string(path), std::vector<float>{}, 1, format_.rate);
    };
    auto file = paths_.resolve_or_report(path, sound_extensions());
    if (!file) return silent();
    // Recipes come before the device check below: synthesis needs only a rate, so these sounds
    // keep their length even when no device opened.
    if (file->extension() == ".json") {
        FaultLog log;
        auto recipe = read_audio_recipe(*file, file->lexically_relative(paths_.root()).string(), log);
        if (!recipe) return silent();
        return std::make_shared<AudioStream>(
            std::string(path),
            synthesize_cached(*recipe, format_.rate, disk_.get(), synthesis_key(*file, format_.rate)), 1, format_.rate,
            is_loop(*recipe));
    }
    // Recorded files are decoded by the mixer; without a device they stay silent.
    if (!open_) return silent();
    auto samples = decode_file(*file, format_);
    if (!samples) {
        std::fprintf(stderr, "SOUND UNREADABLE: %s: %s\n", file->string().c_str(), SDL_GetError());
        return silent();
    }
    // Decoded samples already have the device's channel count, whereas recipe streams are mono.
    return std::make_shared<AudioStream>(std::string(path), std::move(*samples), format_.channels, format_.rate);
}

std::shared_ptr<const MusicTrack> Audio::make_track(std::string_view path) {
    auto file = paths_.resolve_or_report(path, sound_extensions());
    // No bytes and a length of 0 stand for a track that cannot be had; load_music caches it like
    // any other.
    if (!file) return std::make_shared<MusicTrack>(std::string(path), std::vector<uint8_t>{}, 0.0);
    if (file->extension() == ".json") {
        FaultLog log;
        auto recipe = read_audio_recipe(*file, file->lexically_relative(paths_.root()).string(), log);
        if (!recipe) return std::make_shared<MusicTrack>(std::string(path), std::vector<uint8_t>{}, 0.0);
        // The worker gets copies of all it needs: the recipe, the rate, the cache.
        return std::make_shared<MusicTrack>(
            std::string(path),
            [made = std::move(*recipe), rate = format_.rate, disk = disk_, key = synthesis_key(*file, format_.rate)] {
                // Runs on the worker thread, so it must not touch this Audio. The captured shared
                // pointer keeps the disk cache alive for as long as the track's function exists,
                // and the key was computed before the thread took over.
                return encoded_music_cached(made, rate, disk.get(), key);
            });
    }
    // Recorded music is kept in its encoded form, so unlike make_stream this needs no open device.
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<MusicTrack>(std::string(path), std::move(bytes));
}

}  // namespace engine
