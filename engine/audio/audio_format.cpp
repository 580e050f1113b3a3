/*
 * Moves samples between float PCM and the device's layout through SDL's converter, and writes
 * float PCM out as a WAV file in memory. The sample rate is never changed here: callers must
 * supply samples already at the device's rate. A failed conversion gives empty bytes on the way to
 * the device and no value when decoding.
 */
#include "engine/audio/audio_format.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Runs SDL's converter over `bytes` in place (growing the buffer as it needs).
bool convert(std::vector<uint8_t>& bytes, SDL_AudioFormat from, int from_channels, SDL_AudioFormat to, int to_channels,
             int rate) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, from, Uint8(from_channels), rate, to, Uint8(to_channels), rate);
    if (built < 0) return false;
    if (built == 0) return true;  // already in that layout
    size_t length = bytes.size();
    // SDL converts in place and may need len_mult times the room on the way. The pointer is taken
    // only after this resize, which can move the buffer.
    bytes.resize(length * size_t(std::max(1, cvt.len_mult)));
    cvt.buf = bytes.data();
    cvt.len = int(length);
    if (SDL_ConvertAudio(&cvt) < 0) return false;
    // Cut to the real result: 100 mono floats (400 bytes) become 100 stereo 16-bit frames, again
    // 400 bytes.
    bytes.resize(size_t(cvt.len_cvt));
    return true;
}

std::vector<uint8_t> float_bytes(const std::vector<float>& samples) {
    std::vector<uint8_t> bytes(samples.size() * sizeof(float));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

}  // namespace

std::vector<uint8_t> to_device_bytes(const std::vector<float>& samples, int channels, const AudioFormat& device) {
    std::vector<uint8_t> bytes = float_bytes(samples);
    if (!convert(bytes, AUDIO_F32SYS, channels, device.sdl_format, device.channels, device.rate)) bytes.clear();
    return bytes;
}

std::optional<std::vector<float>> decode_file(const std::filesystem::path& file, const AudioFormat& device) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return std::nullopt;
    // Copied out so that the chunk can be freed before any early return.
    std::vector<uint8_t> bytes(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    if (!convert(bytes, device.sdl_format, device.channels, AUDIO_F32SYS, device.channels, device.rate))
        return std::nullopt;
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int channels, int rate) {
    const uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(s[i]));
    };
    auto u32 = [&](uint32_t v) {
        // Lowest byte first, as WAV requires: 44100 is written as 44 AC 00 00 in hex.
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    text("RIFF");
    // Counts the bytes after this field: the 44-byte header less its first 8, plus the data.
    u32(36 + data_bytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // integer PCM
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    // Bytes per second: 44100 Hz stereo gives 176400.
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    text("data");
    u32(data_bytes);
    // Clamping keeps loud samples from wrapping round: 1.5 becomes 32767, and -1 becomes -32767.
    for (float s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

}  // namespace engine
