#pragma once
// Small helpers for the CPU passes of materials: RGBA32 rows and hashed noise that
// depends only on its inputs, so a picture replays exactly at the same clock time.

#include <SDL.h>

#include <cstdint>

namespace engine::pixel_ops {

inline uint8_t* row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + y * s->pitch; }
inline const uint8_t* row(const SDL_Surface* s, int y) { return static_cast<const uint8_t*>(s->pixels) + y * s->pitch; }

// A well-mixed 32-bit hash of three integers.
inline uint32_t hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The same in 0..1.
inline float hash01(uint32_t a, uint32_t b, uint32_t c) { return float(hash(a, b, c) >> 8) * (1.f / 16777216.f); }

// An RGBA32 pixel read as one 32-bit word (little-endian: red in the low byte).
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "RGBA32 pixels are read as words");
constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

inline uint8_t to_byte(float v) { return v <= 0 ? 0 : v >= 1 ? 255 : uint8_t(v * 255.f + 0.5f); }

}  // namespace engine::pixel_ops
