#pragma once
// The game's texts in the player's language. Each locale is a PO file in
// content/locale/<locale>.po; a text is asked for by its key (the msgid). A key
// the current locale lacks (or leaves untranslated, or marks fuzzy) shows the
// English text, and failing that the key itself, so a gap is visible but never
// blank. Switching the locale emits `locale_changed` so that shown texts follow.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/signal.h"

namespace engine {

class Translation {
public:
    static constexpr std::string_view FALLBACK_LOCALE = "en";

    // Reads the English table at once; other locales when first used. PO faults go to
    // faults(), echoed to stderr unless `echo` says quiet.
    explicit Translation(ContentPaths paths, std::string folder = "locale",
                         FaultLog::Echo echo = FaultLog::Echo::stderr_line);

    // --- locale
    // Takes "ru" or a regional form such as "ru_RU" (read from ru.po when there is no ru_RU.po).
    void set_locale(std::string_view locale);
    const std::string& get_locale() const { return locale_; }
    // Locales with a file in the folder, sorted.
    std::vector<std::string> available_locales() const;
    Signal<std::string> locale_changed;

    // --- lookup
    std::string tr(std::string_view key) const;
    std::string tr(std::string_view context, std::string_view key) const;

    // --- content check: keys of the English table that `locale` does not translate
    std::vector<std::string> missing_keys(std::string_view locale);
    // Whether `locale`'s own table has `key` (no fallback).
    bool translates(std::string_view locale, std::string_view key);
    // Faults of the PO files read so far.
    const FaultLog& faults() const { return faults_; }

private:
    using Table = std::unordered_map<std::string, std::string>;
    // The table for a locale name, read on first use; null when no file serves it.
    const Table* table(std::string_view locale);
    std::string lookup(const std::string& full_key, std::string_view shown_key) const;

    ContentPaths paths_;
    std::string folder_;
    FaultLog faults_;
    std::string locale_;
    std::map<std::string, Table, std::less<>> tables_;          // by file stem
    std::map<std::string, std::string, std::less<>> resolved_;  // locale name → file stem ("" for none)
    const Table* current_ = nullptr;
    const Table* english_ = nullptr;
};

}  // namespace engine
