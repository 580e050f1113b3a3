#pragma once
// Reads gettext PO files, the format translators' tools edit: entries of msgctxt,
// msgid, msgid_plural and msgstr (or msgstr[n]) with strings that may continue
// over several quoted lines, C escapes, comments and "#, fuzzy" flags. A fault
// names the file and line ("line 12"), drops that entry and reading goes on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fault_log.h"

namespace engine {

struct PoEntry {
    std::string context;  // msgctxt, empty when absent
    std::string id;       // msgid; "" is the file's header
    std::string id_plural;
    std::vector<std::string> strings;  // msgstr, or msgstr[0], msgstr[1] …
    bool fuzzy = false;
    int line = 0;  // where the entry starts
};

struct PoFile {
    std::vector<PoEntry> entries;
};

// `name` is how the faults name the file.
PoFile parse_po(std::string_view text, const std::string& name, FaultLog& log);
// Nullopt (after a fault) when the file cannot be read.
std::optional<PoFile> load_po(const std::filesystem::path& path, const std::string& name, FaultLog& log);

}  // namespace engine
