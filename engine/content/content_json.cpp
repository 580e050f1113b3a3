#include "engine/content/content_json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace engine {

namespace {

// Refused from inside the parse; carries nothing, the fault is already logged.
struct Refused {};

// Follows the parse to find repeated keys and too deep nesting, and names the place.
class ParseWatch {
public:
    ParseWatch(const std::string& file, FaultLog& log) : file_(file), log_(log) {}

    bool operator()(nlohmann::ordered_json::parse_event_t event, const nlohmann::ordered_json& parsed) {
        using Event = nlohmann::ordered_json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                count_element();
                if (open_.size() >= std::size_t(MAX_CONTENT_DEPTH)) {
                    log_.add(file_, "", "nested deeper than " + std::to_string(MAX_CONTENT_DEPTH) + " levels");
                    throw Refused{};
                }
                open_.push_back({event == Event::array_start, 0, {}, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                open_.pop_back();
                break;
            case Event::key: {
                Open& object = open_.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second)
                    log_.add(file_, path(), "repeated key; the last one is kept");
                break;
            }
            case Event::value:
                count_element();
                break;
        }
        return true;
    }

private:
    struct Open {
        bool array;
        std::size_t elements;  // arrays: how many began so far
        std::string key;       // objects: the key being read
        std::set<std::string> keys;
    };

    void count_element() {
        if (!open_.empty() && open_.back().array) ++open_.back().elements;
    }
    // "a.b[2].c" down to the current key or element. Appended piece by piece: g++ 12 at -O2 reads
    // a literal + temporary string here as an overlapping copy of impossible size.
    std::string path() const {
        std::string text;
        for (const Open& open : open_) {
            if (open.array) {
                text += '[';
                text += std::to_string(open.elements == 0 ? 0 : open.elements - 1);
                text += ']';
            } else {
                if (!text.empty()) text += ".";
                text += open.key;
            }
        }
        return text;
    }

    const std::string& file_;
    FaultLog& log_;
    std::vector<Open> open_;
};

}  // namespace

ContentDocument parse_content(std::string_view text, const std::string& file, FaultLog& log) {
    ParseWatch watch(file, log);
    try {
        auto document = std::make_shared<ContentJson>(ContentJson::parse(
            text, [&watch](int, ContentJson::parse_event_t event, ContentJson& parsed) { return watch(event, parsed); },
            true, true));
        return document;
    } catch (const Refused&) {
        return nullptr;
    } catch (const nlohmann::json::exception& error) {
        log.add(file, "", std::string("not valid JSON: ") + error.what());
        return nullptr;
    }
}

ContentDocument read_content(const std::filesystem::path& path, const std::string& file, FaultLog& log) {
    // Checked before opening: a FIFO would block the open, a device would never end.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        log.add(file, "", "cannot be read");
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(status)) {
        log.add(file, "", "is not a regular file");
        return nullptr;
    }
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.add(file, "", "cannot be read");
        return nullptr;
    }
    // Bounded again while reading: the file may have grown since it was measured.
    std::string text;
    if (!error) text.reserve(std::size_t(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, std::size_t(in.gcount()));
        if (text.size() > MAX_CONTENT_BYTES) {
            log.add(file, "", "is larger than " + std::to_string(MAX_CONTENT_BYTES) + " bytes");
            return nullptr;
        }
    }
    return parse_content(text, file, log);
}

}  // namespace engine
