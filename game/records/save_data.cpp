/*
 * Converts SaveData to one JSON text and back. decode_save parses into a local SaveData, collects
 * faults in a log of its own, and hands the data out only if that log stayed empty, so fields that
 * failed never reach the caller. The snapshots themselves go through write_progress and
 * read_progress.
 */
#include "game/records/save_data.h"

#include "engine/content/fault_log.h"

namespace xenopsy {

namespace {

constexpr const char* FILE_NAME = "save_data.dat";
// Volumes a player can set lie well inside these; beyond them the file is not ours.
constexpr engine::Limits<double> VOLUME_DB{-100.0, 24.0};
constexpr std::size_t MAX_LANGUAGE = 16;

// Accepts 1 to 16 ASCII letters, digits or underscores: "pt_BR" passes, "pt-BR" and an empty text
// do not.
bool is_locale_code(const std::string& code) {
    if (code.empty() || code.size() > MAX_LANGUAGE) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

std::string encode_save(const SaveData& data) {
    engine::ContentWriter out(engine::EnumForm::numbers);
    out.write("version", SaveData::VERSION);
    engine::ContentWriter progress(engine::EnumForm::numbers);
    // The map key must equal the snapshot's CURRENT_DAY, since decode_save refuses a file where
    // they differ. Null snapshots are left out.
    for (const auto& [day, snapshot] : data.progress)
        if (snapshot) progress.write(std::to_string(day), write_progress(*snapshot));
    out.write("progress", std::move(progress));
    out.write("sound", data.sound);
    out.write("music", data.music);
    out.write("ambient", data.ambient);
    out.write("language", data.language);
    return out.dump(1) + "\n";
}

std::optional<SaveData> decode_save(std::string_view text, const ItemTable& items, std::string& problem) {
    engine::FaultLog log(engine::FaultLog::Echo::quiet);
    SaveData data;
    {
        // The reader lives in its own scope, so it is gone before the log is checked and nothing
        // it reports can come too late.
        engine::ContentReader top(engine::parse_content(text, FILE_NAME, log), FILE_NAME, log,
                                  engine::EnumForm::numbers);
        if (top.valid() && !top.is_object()) top.fault("expected an object");
        if (top.valid() && top.is_object()) {
            int version = 0;
            // Nothing else is read from a file of another version: its fields may mean other things.
            if (top.read("version", version) && version != SaveData::VERSION) {
                top.fault("version",
                          "is " + std::to_string(version) + ", this game reads " + std::to_string(SaveData::VERSION));
                top.keep();
            } else if (auto progress = top.field("progress")) {
                progress->each_field([&](const std::string& key, engine::ContentReader& value) {
                    auto snapshot = std::make_shared<Progress>();
                    if (!value.is_object()) return value.fault("expected an object");
                    read_progress(value, items, *snapshot);
                    // Compared as text, so key "05" is refused for day 5 and two spellings of one
                    // day cannot overwrite each other.
                    if (std::to_string(snapshot->CURRENT_DAY) != key)
                        progress->fault("key \"" + key + "\" holds the snapshot of day " +
                                        std::to_string(snapshot->CURRENT_DAY));
                    else
                        data.progress[snapshot->CURRENT_DAY] = snapshot;
                });
                top.read("sound", data.sound, VOLUME_DB);
                top.read("music", data.music, VOLUME_DB);
                top.read("ambient", data.ambient, VOLUME_DB);
                if (top.read("language", data.language) && !is_locale_code(data.language))
                    top.fault("language", "\"" + data.language + "\" is no locale code");
            } else {
                top.keep();
            }
        }
    }
    if (!log.empty()) {
        // Later faults can follow from the first, as when a refused CURRENT_DAY stays 0 and then
        // mismatches its key.
        problem = log.faults().front().line();
        return std::nullopt;
    }
    return data;
}

}  // namespace xenopsy
