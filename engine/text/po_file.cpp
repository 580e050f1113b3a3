/*
 * Reads PO text in one pass, a line at a time. Each trimmed line is routed by its first character
 * or its keyword, and the quoted string it carries is unescaped before use. The entry under
 * construction sits in entry_, with target_ pointing at the string that a continuation line
 * extends; finish moves a whole entry to out_ or reports one cut short, then resets both. After a
 * fault the entry counts as broken, and its lines are passed over until a blank line, a comment,
 * msgctxt or msgid closes it.
 */
#include "engine/text/po_file.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

class PoReader {
public:
    PoReader(const std::string& name, FaultLog& log) : name_(name), log_(log) {}

    PoFile read(std::string_view text) {
        size_t pos = 0;
        // The test is <= so that empty text and text ending in a newline still give a last, empty
        // line. With "a\n" pos goes 0, 2, 3: the line "a", then an empty one, then the end.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            read_line(trim(text.substr(pos, end - pos)));
            pos = end + 1;
        }
        // The last entry may have no blank line after it, so it is closed here.
        finish();
        return std::move(out_);
    }

private:
    void fail(const std::string& what, int line = 0) {
        log_.add(name_, "line " + std::to_string(line ? line : line_), what);
        broken_ = true;
        target_ = nullptr;
    }

    // has_id_ is a flag rather than a test for an empty id, because the header's msgid is "".
    bool complete() const { return has_id_ && !entry_.strings.empty(); }
    bool started() const { return has_context_ || has_id_; }

    // Closes the entry being read: kept when whole, reported when cut short.
    void finish() {
        if (!broken_) {
            if (complete())
                out_.entries.push_back(std::move(entry_));
            else if (has_id_)
                fail("msgid without msgstr", entry_.line);
            else if (has_context_)
                fail("msgctxt without msgid", entry_.line);
        }
        // fuzzy_ is left out of the reset: its comment comes before the entry it marks, so it has
        // to survive until start_if_needed takes it over.
        entry_ = PoEntry{};
        has_context_ = has_id_ = broken_ = false;
        target_ = nullptr;
    }

    void start_if_needed() {
        if (!started() && !broken_) {
            entry_.fuzzy = fuzzy_;
            entry_.line = line_;
            fuzzy_ = false;
        }
    }

    void read_line(std::string_view line) {
        if (line.empty()) return finish();
        if (line.front() == '#') {
            // A comment closes a complete or broken entry only. One between msgid and msgstr
            // leaves the entry and target_ as they are.
            if (complete() || broken_) finish();
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzy_ = true;
            return;
        }
        if (line.front() == '"') {
            if (broken_) return;
            if (!target_) return fail("string outside an entry");
            // Continuations join without a separator: msgid "" followed by "ab" and "cd" gives
            // "abcd".
            if (auto s = unquote(line)) *target_ += *s;
            return;
        }
        size_t space = line.find_first_of(" \t");
        std::string_view keyword = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
        // A new msgctxt or msgid needs no blank line before it once the entry has a msgstr. In an
        // incomplete entry it falls through to the misplaced or second msgid faults below.
        if ((keyword == "msgctxt" || keyword == "msgid") && (complete() || broken_)) finish();
        if (broken_) return;  // the rest of a faulty entry is skipped
        start_if_needed();
        auto value = unquote(rest);
        if (!value) return;

        if (keyword == "msgctxt") {
            if (has_context_ || has_id_) return fail("misplaced msgctxt");
            has_context_ = true;
            entry_.context = *value;
            target_ = &entry_.context;
        } else if (keyword == "msgid") {
            if (has_id_) return fail("second msgid in one entry");
            has_id_ = true;
            entry_.id = *value;
            target_ = &entry_.id;
        } else if (keyword == "msgid_plural") {
            if (!has_id_ || !entry_.strings.empty() || !entry_.id_plural.empty()) return fail("misplaced msgid_plural");
            entry_.id_plural = *value;
            target_ = &entry_.id_plural;
        } else if (keyword == "msgstr") {
            if (!has_id_ || !entry_.strings.empty()) return fail("misplaced msgstr");
            entry_.strings.push_back(*value);
            // Taken after push_back, which may move the strings already in the vector.
            target_ = &entry_.strings.back();
        } else if (keyword.starts_with("msgstr[") && keyword.ends_with(']')) {
            // "msgstr[" is 7 characters and the closing bracket one more: "msgstr[1]" has 9, so
            // one character is taken from position 7, "1".
            std::string number(keyword.substr(7, keyword.size() - 8));
            // Compared as text with the count so far, so the indices must run 0, 1, 2 without
            // gaps, and "01" is refused.
            if (!has_id_ || number != std::to_string(entry_.strings.size()))
                return fail("msgstr index out of order: " + std::string(keyword));
            entry_.strings.push_back(*value);
            target_ = &entry_.strings.back();
        } else {
            fail("unknown keyword: " + std::string(keyword));
        }
    }

    // The text of a quoted string with its escapes resolved; reports and returns nullopt on faults.
    std::optional<std::string> unquote(std::string_view s) {
        // The size test comes first because a lone quote would pass as both the opening and the
        // closing one.
        if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
            fail(s.starts_with('"') ? "unterminated string" : "expected a quoted string");
            return std::nullopt;
        }
        std::string out;
        for (size_t i = 1; i + 1 < s.size(); ++i) {
            char c = s[i];
            if (c == '"') {
                fail("unescaped quote inside a string");
                return std::nullopt;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // Here the backslash is the last character before the closing quote. In "ab\" the size
            // is 5 and i is 3, so no character is left to escape.
            if (i + 2 >= s.size()) {
                fail("string ends in a backslash");
                return std::nullopt;
            }
            switch (char e = s[++i]) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    fail(std::string("unknown escape \\") + e);
                    return std::nullopt;
            }
        }
        return out;
    }

    const std::string& name_;
    FaultLog& log_;
    int line_ = 0;
    PoFile out_;
    PoEntry entry_;
    bool has_context_ = false, has_id_ = false, broken_ = false, fuzzy_ = false;
    std::string* target_ = nullptr;
};
}  // namespace

PoFile parse_po(std::string_view text, const std::string& name, FaultLog& log) {
    return PoReader(name, log).read(text);
}

std::optional<PoFile> load_po(const std::filesystem::path& path, const std::string& name, FaultLog& log) {
    // Binary mode leaves the line ends as stored; trim takes the '\r' off each line.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.add(name, "", "cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse_po(text.str(), name, log);
}

}  // namespace engine
