// Sound recipes on any bytes, and the synthesis of every recipe that loads: nothing
// longer than the bound is rendered, and no sample leaves full scale.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/audio_recipe.h"

namespace {
// Low, so that a minute-long loop stays quick to render.
constexpr int RATE = 4000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FaultLog log(engine::FaultLog::Echo::quiet);
    engine::ContentReader reader(
        engine::parse_content(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", log),
        "fuzz.json", log);
    const auto recipe = engine::parse_audio_recipe(reader);
    if (!recipe) return 0;
    const std::vector<float> samples = engine::synthesize(*recipe, RATE);
    if (samples.size() > size_t(engine::MAX_SYNTH_SECONDS * RATE) + 1) std::abort();
    for (float s : samples)
        if (!(std::fabs(s) <= 1.0f)) std::abort();
    return 0;
}
