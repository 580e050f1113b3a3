/*
 * Declares the options on a CLI11 parser that writes straight into the caller's Options, then
 * turns the outcome of the parse into an exit code or nullopt. The validators see a value as text
 * before it is converted: an empty string accepts it, any other string is the complaint that
 * reaches stderr. A refused command line can leave some fields already set, so the options count
 * only after nullopt.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

namespace app {

namespace {

// The error text of `--window` spells these limits out, so change both together.
constexpr int MIN_WINDOW = 64, MAX_WINDOW = 16384;
// More than any run needs, and far from overflowing a count of frames.
constexpr double MAX_SECONDS = 1e7;
constexpr int MAX_PAGE = 1000;

// "1600x900", each side within the window limits.
bool parse_size(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used_w = 0, used_h = 0;
        const std::string w_text = text.substr(0, x), h_text = text.substr(x + 1);
        const int w = std::stoi(w_text, &used_w), h = std::stoi(h_text, &used_h);
        // stoi stops at the first character it cannot use, so the count it reports must cover the
        // whole text: "1600x900px" leaves "900px" for the height, with 3 of 5 characters used, and
        // is refused. An empty side or a number too big for an int throws instead and is caught
        // below.
        if (used_w != w_text.size() || used_h != h_text.size()) return false;
        if (w < MIN_WINDOW || h < MIN_WINDOW || w > MAX_WINDOW || h > MAX_WINDOW) return false;
        // Written only once both sides have passed, so a refused size leaves the caller's values
        // as they were.
        width = w;
        height = h;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// CLI11 reads "-3" into an unsigned number by wrapping it round, and one past the
// largest by saturating.
const CLI::Validator UNSIGNED(
    [](const std::string& text) {
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        // For an unsigned type from_chars takes no minus sign, and it reports a value past the
        // largest as an error. Comparing `stop` with `end` refuses trailing text such as "12a".
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return !text.empty() && error == std::errc() && stop == end
                   ? std::string()
                   : "expected a whole number from 0 to 18446744073709551615: " + text;
    },
    "", "UNSIGNED");

std::string shown(double value) {
    char text[32];
    // %g keeps the limits short in messages: 0 prints as "0" and 1e7 as "1e+07".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// CLI::Range lets NaN through: every comparison with it is false.
CLI::Validator finite_range(double low, double high) {
    return CLI::Validator(
        [low, high](const std::string& text) {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Written so that only a value inside the range passes, both ends included: "nan"
            // parses but fails `value >= low`, and "inf" fails the upper bound.
            return error == std::errc() && stop == end && value >= low && value <= high
                       ? std::string()
                       : "expected a number from " + shown(low) + " to " + shown(high) + ": " + text;
        },
        "", "NUMBER");
}

// CLI11 keeps references to the fields of `o` and the lambdas capture it, so `o` must live until
// the parse is over. Fields whose option is not given keep their defaults.
void add_options(CLI::App& cli, const std::vector<std::string>& locales, Options& o) {
    cli.add_option("--seed", o.seed, "seed the random source (default: from the clock)")->check(UNSIGNED);
    cli.add_option("--demo", o.demo, "show a demo instead of the game: engine, ui, gallery, cases, dayend, endings");
    cli.add_flag("--headless", o.headless, "run without a window or sound card");
    cli.add_option("--seconds", o.seconds, "run this many seconds of game time, then quit")
        ->check(finite_range(0.0, MAX_SECONDS));
    cli.add_option("--screenshot", o.screenshot, "write the last frame to this PNG file");
    cli.add_option_function<std::string>(
           "--window",
           [&o](const std::string& size) {
               // ValidationError is a ParseError, so a bad size ends in the same handler as a
               // validator's refusal.
               if (!parse_size(size, o.window_width, o.window_height))
                   throw CLI::ValidationError("--window", "expected WxH, each from 64 to 16384: " + size);
           },
           "window size, WxH (default 1600x900)")
        ->type_name("WxH");
    cli.add_option("--locale", o.locale, "the language of this run")->check(CLI::IsMember(locales));
    cli.add_option("--page", o.page, "the page of a demo that has several, from 1")->check(CLI::Range(1, MAX_PAGE));
    cli.add_flag("--check-content", o.check_content, "check all content, name every fault, and exit");
    cli.add_option("--scenario", o.scenario, "play a scenario file on the headless game and exit with its verdict")
        ->each([&o](const std::string&) { o.headless = true; });
    cli.add_option("--screenshots", o.screenshots, "the folder a scenario's screenshot steps write into")
        ->check(CLI::ExistingDirectory);
    // Only the sign is checked here; the upper limit depends on the loaded content, so start_game
    // checks it.
    cli.add_option("--day", o.day, "skip the splash and the menu and start working this day, from 0")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--autoplay", o.autoplay, "a bot plays the day (--day, default 0) through the game's input");
    cli.add_option("--autoplay-mistakes", o.autoplay_mistakes, "the chance of each of the bot's answers to be wrong")
        ->check(finite_range(0.0, 1.0));
    cli.add_option("--autoplay-days", o.autoplay_days,
                   "days the bot plays in a row, closing each day end with its button")
        ->check(CLI::Range(1, 25));
}

}  // namespace

std::optional<int> parse_options(int argc, const char* const* argv, const std::vector<std::string>& locales,
                                 Options& options) {
    CLI::App cli("Xenopsy: a morgue for deceased aliens.", "xenopsy");
    add_options(cli, locales, options);
    try {
        // CallForHelp derives from ParseError, so its handler has to come first, or `--help` would
        // count as a fault and exit with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "xenopsy: %s\nxenopsy --help lists the options\n", e.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
