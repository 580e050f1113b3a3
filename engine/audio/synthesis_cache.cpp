#include "engine/audio/synthesis_cache.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/disk_cache.h"

namespace engine {

std::string synthesis_key(const std::filesystem::path& recipe_file, int rate) {
    std::ifstream in(recipe_file, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = std::move(bytes).str();
    return "synthesis " + std::to_string(SYNTHESIS_VERSION) + " " + std::to_string(content_hash(data)) + " " +
           std::to_string(data.size()) + " " + std::to_string(rate);
}

std::vector<float> synthesize_cached(const AudioRecipe& recipe, int rate, const DiskCache* disk,
                                     const std::string& key) {
    const bool cached = disk && disk->enabled() && !key.empty();
    if (cached) {
        if (auto bytes = disk->read(key); bytes && bytes->size() % sizeof(float) == 0) {
            std::vector<float> samples(bytes->size() / sizeof(float));
            std::memcpy(samples.data(), bytes->data(), bytes->size());
            return samples;
        }
    }
    std::vector<float> samples = synthesize(recipe, rate);
    if (cached) disk->write(key, samples.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace engine
