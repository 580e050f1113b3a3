#pragma once
// Opens one JSON content file (comments allowed) by its path inside the content folder.
// A missing or malformed file is one fault naming it; the caller loads the rest.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"

namespace xenopsy {

std::optional<nlohmann::json> read_content_file(const engine::ContentPaths& paths, const std::string& file,
                                                engine::FaultLog& log);
// The same, keeping the order in which the file writes the fields of each object.
std::optional<nlohmann::ordered_json> read_ordered_content_file(const engine::ContentPaths& paths,
                                                                const std::string& file, engine::FaultLog& log);

// Calls `load(record, path)` for each entry of the list under `key` in `document`. The
// path names the entry by its id field ("aliens[NARL]"), or by position when it has
// none; a missing list and unknown top-level fields are reported.
template <typename Load>
void for_each_record(const nlohmann::json& document, const std::string& file, const std::string& key,
                     const std::string& id_field, engine::FaultLog& log, Load&& load);

}  // namespace xenopsy

#include "game/records/json_record.h"

namespace xenopsy {

template <typename Load>
void for_each_record(const nlohmann::json& document, const std::string& file, const std::string& key,
                     const std::string& id_field, engine::FaultLog& log, Load&& load) {
    JsonRecord top(document, file, "", log);
    const nlohmann::json* list = top.array(key);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const auto id = entry.is_object() ? entry.find(id_field) : entry.end();
        const bool named = entry.is_object() && id != entry.end() && id->is_string();
        load(entry, key + "[" + (named ? id->template get<std::string>() : std::to_string(i)) + "]");
    }
}

}  // namespace xenopsy
