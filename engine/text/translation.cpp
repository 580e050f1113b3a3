/*
 * Finds texts by key in tables read from PO files on first need, trying the current locale, then
 * FALLBACK_LOCALE, then showing the key itself. Loading goes through table, which notes in
 * resolved_ the file stem that serves a locale and keeps the entries in tables_ under that stem,
 * so "ru_RU" and "ru" can share one table. current_ and english_ point into tables_, so a loaded
 * table must stay where it is.
 */
#include "engine/text/translation.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/po_file.h"

namespace engine {

namespace {
// gettext joins a context to its key with EOT.
std::string context_key(std::string_view context, std::string_view key) {
    if (context.empty()) return std::string(key);
    std::string full(context);
    full += '\x04';
    full += key;
    return full;
}
}  // namespace

Translation::Translation(ContentPaths paths, std::string folder, FaultLog::Echo echo)
    : paths_(std::move(paths)), folder_(std::move(folder)), faults_(echo) {
    english_ = table(FALLBACK_LOCALE);
    locale_ = std::string(FALLBACK_LOCALE);
    current_ = english_;
}

const Translation::Table* Translation::table(std::string_view locale) {
    // An empty stem records an earlier miss, so the files are not searched nor the message printed
    // again.
    if (auto it = resolved_.find(locale); it != resolved_.end())
        return it->second.empty() ? nullptr : &tables_.find(it->second)->second;

    // "ru_RU" falls back to "ru" when it has no file of its own.
    std::vector<std::string> stems{std::string(locale)};
    if (size_t cut = locale.find_first_of("_-"); cut != std::string_view::npos)
        stems.emplace_back(locale.substr(0, cut));
    // Entered with an empty stem before the search; if no candidate is found, that is the recorded
    // miss.
    std::string& stem = resolved_[std::string(locale)];
    for (const std::string& candidate : stems) {
        if (auto it = tables_.find(candidate); it != tables_.end()) {
            stem = candidate;
            return &it->second;
        }
        auto path = paths_.resolve(folder_ + "/" + candidate + ".po");
        if (!path) continue;
        Table entries;
        // A file that resolves but cannot be read still leaves an empty table under its stem, and
        // the shorter stem is not tried.
        if (auto file = load_po(*path, folder_ + "/" + candidate + ".po", faults_)) {
            // The header, fuzzy entries and empty translations are left out, so they fall back and
            // count as missing. Of plural forms only the first is kept, and a repeated key takes
            // the last text.
            for (PoEntry& e : file->entries)
                if (!e.id.empty() && !e.fuzzy && !e.strings.empty() && !e.strings[0].empty())
                    entries[context_key(e.context, e.id)] = std::move(e.strings[0]);
        }
        stem = candidate;
        return &tables_.emplace(candidate, std::move(entries)).first->second;
    }
    std::fprintf(stderr, "MISSING RESOURCE: %s/%.*s.po\n", folder_.c_str(), int(locale.size()), locale.data());
    return nullptr;
}

void Translation::set_locale(std::string_view locale) {
    if (locale == locale_) return;
    // Null when the locale has no file; the locale still changes and lookups use the fallback.
    // Both members are set before the signal, so listeners already get the new texts.
    current_ = table(locale);
    locale_ = std::string(locale);
    locale_changed.emit(locale_);
}

std::vector<std::string> Translation::available_locales() const {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(paths_.root() / folder_, ec))
        if (file.path().extension() == ".po") out.push_back(file.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Translation::lookup(const std::string& full_key, std::string_view shown_key) const {
    for (const Table* t : {current_, english_}) {
        if (!t) continue;
        if (auto it = t->find(full_key); it != t->end()) return it->second;
    }
    return std::string(shown_key);
}

std::string Translation::tr(std::string_view key) const { return lookup(std::string(key), key); }

std::string Translation::tr(std::string_view context, std::string_view key) const {
    return lookup(context_key(context, key), key);
}

std::vector<std::string> Translation::missing_keys(std::string_view locale) {
    std::vector<std::string> missing;
    if (!english_) return missing;
    const Table* other = table(locale);
    // The keys come back in their stored form, with any context and the EOT in front. Without a
    // table for the locale, all of them are missing.
    for (const auto& [key, text] : *english_)
        if (!other || !other->contains(key)) missing.push_back(key);
    std::sort(missing.begin(), missing.end());
    return missing;
}

bool Translation::translates(std::string_view locale, std::string_view key) {
    // Asks the locale's own table, without the fallback to english_ that tr has.
    const Table* t = table(locale);
    return t && t->contains(std::string(key));
}

}  // namespace engine
