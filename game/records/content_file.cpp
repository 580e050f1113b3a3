#include "game/records/content_file.h"

#include <fstream>
#include <sstream>

namespace xenopsy {

namespace {

template <typename Json>
std::optional<Json> read_json(const engine::ContentPaths& paths, const std::string& file, engine::FaultLog& log) {
    const auto resolved = paths.resolve(file);
    if (!resolved) {
        log.add(file, "", "file not found");
        return std::nullopt;
    }
    std::ifstream stream(*resolved, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return Json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        log.add(file, "", std::string("not valid JSON: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> read_content_file(const engine::ContentPaths& paths, const std::string& file,
                                                engine::FaultLog& log) {
    return read_json<nlohmann::json>(paths, file, log);
}

std::optional<nlohmann::ordered_json> read_ordered_content_file(const engine::ContentPaths& paths,
                                                                const std::string& file, engine::FaultLog& log) {
    return read_json<nlohmann::ordered_json>(paths, file, log);
}

}  // namespace xenopsy
