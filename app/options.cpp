#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {

template <typename T>
bool parse_number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse_size(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    return x != std::string_view::npos && parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) &&
           w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* usage() {
    return "usage: xenopsy [--seed N] [--demo NAME] [--headless] [--seconds S] [--screenshot FILE] "
           "[--window WxH] [--locale LOCALE] [--page N] [--check-content] [--scenario FILE] [--day N]\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Every option but --headless and --check-content takes one value.
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--check-content") {
            options.check_content = true;
            continue;
        }
        bool known = arg == "--seed" || arg == "--demo" || arg == "--seconds" || arg == "--screenshot" ||
                     arg == "--window" || arg == "--locale" || arg == "--page" || arg == "--scenario" || arg == "--day";
        if (!known) {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = "missing value for " + std::string(arg);
            return std::nullopt;
        }
        std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--seed") {
            uint64_t seed = 0;
            ok = parse_number(value, seed);
            options.seed = seed;
        } else if (arg == "--demo") {
            options.demo = value;
        } else if (arg == "--seconds") {
            double seconds = 0;
            ok = parse_number(value, seconds) && seconds >= 0;
            options.seconds = seconds;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--locale") {
            options.locale = value;
        } else if (arg == "--scenario") {
            options.scenario = value;
            options.headless = true;
        } else if (arg == "--day") {
            int day = 0;
            ok = parse_number(value, day) && day >= 0;
            options.day = day;
        } else if (arg == "--page") {
            int page = 0;
            ok = parse_number(value, page);
            options.page = page;
        } else {
            ok = parse_size(value, options.window_width, options.window_height);
        }
        if (!ok) {
            error = "bad value for " + std::string(arg) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
