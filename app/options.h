#pragma once
// The command line: xenopsy [--seed N] [--demo NAME] [--headless] [--seconds S]
// [--screenshot FILE] [--window WxH] [--locale LOCALE] [--page N] [--check-content]
// [--scenario FILE] [--day N].

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::optional<uint64_t> seed;  // unset: reseeded from the clock
    std::string demo;              // empty: the game
    bool headless = false;
    std::optional<double> seconds;  // headless: how long to run; windowed: quit after
    std::string screenshot;         // written when the run ends
    int window_width = 1600;
    int window_height = 900;
    std::string locale = "en";   // the texts' language, as the locale files name it
    bool check_content = false;  // only check the content and exit with its verdict
    std::optional<int> page;     // the page of a demo that has several, from 1
    std::string scenario;        // a scenario file to play through, headless
    std::optional<int> day;      // start working this day at once, from 0
};

// Nullopt (with `error` set) when an option is unknown or malformed.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace app
