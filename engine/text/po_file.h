#pragma once
// Reads gettext PO files, the format translators' tools edit: entries of msgctxt,
// msgid, msgid_plural and msgstr (or msgstr[n]) with strings that may continue
// over several quoted lines, C escapes, comments and "#, fuzzy" flags. A fault
// prints one line naming the file and line, drops that entry and reading goes on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PoEntry {
    std::string context;               // msgctxt, empty when absent
    std::string id;                    // msgid; "" is the file's header
    std::string id_plural;
    std::vector<std::string> strings;  // msgstr, or msgstr[0], msgstr[1] …
    bool fuzzy = false;
    int line = 0;                      // where the entry starts
};

struct PoFile {
    std::vector<PoEntry> entries;
    int errors = 0;
};

// `name` is how the faults name the file.
PoFile parse_po(std::string_view text, std::string_view name);
// Nullopt (with one line on stderr) when the file cannot be read.
std::optional<PoFile> load_po(const std::filesystem::path& path);

}  // namespace engine
