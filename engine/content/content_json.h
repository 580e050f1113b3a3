#pragma once
// Parses a content document from outside bytes. Comments are allowed; nesting deeper
// than MAX_DEPTH, a repeated key in one object, numbers beyond a double and every
// other JSON error are faults naming the file (and the field for a repeated key). The
// document's objects keep the order the file writes their fields in.
//
// Only this header's users that build or walk raw JSON need <nlohmann/json.hpp>;
// loaders read documents through ContentReader.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/content/fault_log.h"

namespace engine {

using ContentJson = nlohmann::ordered_json;
// A parsed document, shared so records may keep parts of it for later reading.
using ContentDocument = std::shared_ptr<const ContentJson>;

// Copying and printing a JSON value recurse: deeper documents are refused at parse.
inline constexpr int MAX_CONTENT_DEPTH = 64;
// Far above any shipped document; a file beyond it (or a device, a FIFO) is refused unread.
inline constexpr std::uintmax_t MAX_CONTENT_BYTES = 8u << 20;

// Null after a fault in `log` naming `file`.
ContentDocument parse_content(std::string_view text, const std::string& file, FaultLog& log);
// Reads `path`, a regular file of at most MAX_CONTENT_BYTES; `file` names it in faults
// (its path inside the content folder, say).
ContentDocument read_content(const std::filesystem::path& path, const std::string& file, FaultLog& log);

}  // namespace engine
