#pragma once
// The command line, read with CLI11: `xenopsy --help` lists every option. A new
// option is one field here and one line in `add_options`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::optional<uint64_t> seed;  // unset: reseeded from the clock
    std::string demo;              // empty: the game
    bool headless = false;
    std::optional<double> seconds;  // headless: how long to run; windowed: quit after
    std::string screenshot;         // written when the run ends
    int window_width = 1600;
    int window_height = 900;
    std::optional<std::string> locale;  // the texts' language for this run; unset: the player's setting
    bool check_content = false;         // only check the content and exit with its verdict
    std::optional<int> page;            // the page of a demo that has several, from 1
    std::string scenario;               // a scenario file to play through, headless
    std::string screenshots;            // the folder a scenario's screenshot steps write into; empty: none
    std::optional<int> day;             // start working this day at once, from 0
    bool autoplay = false;              // the bot plays the day
    double autoplay_mistakes = 0;       // the chance of each of the bot's answers to be wrong
    int autoplay_days = 1;              // days the bot plays in a row
};

// Reads the command line into `options`; `locales` are the languages the content
// has. Nullopt to go on; otherwise the run ends here with that exit code: 0 after
// `--help` (printed), 2 after a fault (one line naming it, on stderr).
std::optional<int> parse_options(int argc, const char* const* argv, const std::vector<std::string>& locales,
                                 Options& options);

}  // namespace app
