#pragma once
// The sample layout of the opened device (Mix_QuerySpec may differ from what was
// asked for) and the conversions between it and the float PCM we synthesise and
// resample in.

#include <SDL_audio.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct AudioFormat {
    int rate = 44100;
    SDL_AudioFormat sdl_format = AUDIO_S16SYS;
    int channels = 2;
};

// Float frames with `channels` per frame → the device's bytes (channel count adapted).
std::vector<uint8_t> to_device_bytes(const std::vector<float>& samples, int channels, const AudioFormat& device);
// A sound file decoded by SDL_mixer (which converts it to the device format) as
// float frames with the device's channel count. Needs the mixer open.
std::optional<std::vector<float>> decode_file(const std::filesystem::path& file, const AudioFormat& device);
// A 16-bit PCM WAV file in memory (for music from memory and for inspecting sounds).
std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int channels, int rate);

}  // namespace engine
