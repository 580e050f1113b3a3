#include "engine/testing/scenario.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/scene2d/node2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

using json = nlohmann::json;
using Kind = ScenarioStep::Kind;

constexpr std::pair<const char*, Kind> KINDS[] = {
    {"advance", Kind::Advance},
    {"move", Kind::Move},
    {"click", Kind::Click},
    {"right_click", Kind::RightClick},
    {"click_node", Kind::ClickNode},
    {"key", Kind::Key},
    {"hold_key", Kind::HoldKey},
    {"hold", Kind::Hold},
    {"drag", Kind::Drag},
    {"wait_for", Kind::WaitFor},
    {"expect_node", Kind::ExpectNode},
    {"expect_no_node", Kind::ExpectNoNode},
    {"expect_text", Kind::ExpectText},
    {"expect_quit", Kind::ExpectQuit},
    {"screenshot", Kind::Screenshot},
};

constexpr std::pair<const char*, Key> KEYS[] = {
    {"Space", Key::Space}, {"Tab", Key::Tab}, {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"1", Key::Num1},
    {"2", Key::Num2},      {"3", Key::Num3},  {"4", Key::Num4},        {"F11", Key::F11},
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

bool is_point(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

Vec2 to_point(const json& value) { return {value[0].get<float>(), value[1].get<float>()}; }

bool is_path(const json& value) { return value.is_string() && !value.get<std::string>().empty(); }

// Fills the step from its value; returns what is wrong with it, or nothing.
std::string read_value(const char* name, const json& value, ScenarioStep& step) {
    const std::string field = std::string("'") + name + "' ";
    switch (step.kind) {
        case Kind::Advance:
            if (!value.is_number() || value.get<double>() < 0) return field + "wants seconds, a number of at least 0";
            step.seconds = value.get<double>();
            return {};
        case Kind::Move:
        case Kind::Click:
        case Kind::RightClick:
            if (!is_point(value)) return field + "wants a point [x, y]";
            step.point = to_point(value);
            return {};
        case Kind::ClickNode:
        case Kind::WaitFor:
        case Kind::ExpectNode:
        case Kind::ExpectNoNode:
            if (!is_path(value)) return field + "wants a node path";
            step.path = value.get<std::string>();
            return {};
        case Kind::Key:
        case Kind::HoldKey:
            if (value.is_string())
                for (auto [key_name, key] : KEYS)
                    if (value.get<std::string>() == key_name) {
                        step.key = key;
                        return {};
                    }
            return field + "wants one of Space, Tab, Escape, Enter, 1, 2, 3, 4, F11; found " + value.dump();
        case Kind::Hold:
            if (!is_point(value)) return field + "wants a point [x, y]";
            step.point = step.release_point = to_point(value);
            return {};
        case Kind::Drag:
            if (!value.is_array() || value.size() != 2 || !is_point(value[0]) || !is_point(value[1]))
                return field + "wants [[x, y], [x, y]], from and to";
            step.point = to_point(value[0]);
            step.release_point = to_point(value[1]);
            return {};
        case Kind::ExpectText:
            if (!value.is_array() || value.size() != 2 || !is_path(value[0]) || !value[1].is_string())
                return field + "wants [node path, text]";
            step.path = value[0].get<std::string>();
            step.text = value[1].get<std::string>();
            return {};
        case Kind::ExpectQuit:
            if (!value.is_boolean()) return field + "wants true or false";
            step.quit = value.get<bool>();
            return {};
        case Kind::Screenshot:
            if (!is_path(value)) return field + "wants a file name";
            step.path = value.get<std::string>();
            return {};
    }
    return {};
}

bool holds(Kind kind) { return kind == Kind::HoldKey || kind == Kind::Hold || kind == Kind::Drag; }

// The frames of a hold or drag and where a hold lets go; returns what is wrong, or nothing.
std::string read_hold_fields(const json& object, ScenarioStep& step) {
    if (object.contains("frames")) {
        if (!holds(step.kind)) return "unknown field 'frames' (only hold_key, hold and drag have one)";
        const json& frames = object["frames"];
        if (!frames.is_number_integer() || frames.get<int64_t>() < 1 || frames.get<int64_t>() > 1000000)
            return "'frames' wants a whole number of at least 1";
        step.frames = frames.get<int>();
    }
    if (object.contains("release_at")) {
        if (step.kind != Kind::Hold) return "unknown field 'release_at' (only hold has one)";
        if (!is_point(object["release_at"])) return "'release_at' wants a point [x, y]";
        step.release_point = to_point(object["release_at"]);
    }
    return {};
}

// Reads one step; returns what is wrong with it, or nothing.
std::string read_step(const json& object, ScenarioStep& step) {
    if (!object.is_object()) return "a step is an object such as {\"advance\": 1}";
    const char* kind_name = nullptr;
    for (const auto& [field, value] : object.items()) {
        if (field == "timeout" || field == "frames" || field == "release_at") continue;
        const char* found = nullptr;
        for (auto [name, kind] : KINDS)
            if (field == name) {
                found = name;
                step.kind = kind;
            }
        if (!found) return "unknown field '" + field + "'";
        if (kind_name) return std::string("two step kinds, '") + kind_name + "' and '" + found + "'";
        kind_name = found;
    }
    if (!kind_name) return "no step kind";
    if (object.contains("timeout")) {
        if (step.kind != Kind::WaitFor) return "unknown field 'timeout' (only wait_for has one)";
        const json& timeout = object["timeout"];
        if (!timeout.is_number() || timeout.get<double>() <= 0) return "'timeout' wants seconds, a number above 0";
        step.seconds = timeout.get<double>();
    } else if (step.kind == Kind::WaitFor) {
        step.seconds = ScenarioStep::DEFAULT_TIMEOUT;
    }
    if (std::string problem = read_value(kind_name, object[kind_name], step); !problem.empty()) return problem;
    return read_hold_fields(object, step);
}

bool is_shown(const Node* node) {
    const auto* item = dynamic_cast<const CanvasItem*>(node);
    return !item || item->is_visible_in_tree();
}

int64_t frames_in(double seconds) { return std::llround(seconds * SceneTree::PHYSICS_FPS); }

// Plays one scenario; every problem is phrased as "<kind> <subject>: <what was found>".
class ScenarioRun {
public:
    ScenarioRun(const Scenario& scenario, Harness& harness)
        : scenario_(scenario), harness_(harness), watchdog_frames_(frames_in(scenario.watchdog)) {}

    ScenarioResult run() {
        for (size_t i = 0; i < scenario_.steps.size(); ++i) {
            const ScenarioStep& step = scenario_.steps[i];
            std::string problem = play(step);
            if (!problem.empty())
                return {scenario_.file + ": step " + std::to_string(i + 1) + ": " + ScenarioStep::kind_name(step.kind) +
                        " " + problem};
        }
        return {};
    }

private:
    std::string play(const ScenarioStep& step) {
        switch (step.kind) {
            case Kind::Advance:
                for (int64_t i = frames_in(step.seconds); i > 0; --i)
                    if (!frame()) return watchdog_expired();
                return {};
            case Kind::Move:
                harness_.mouse_move(step.point);
                return {};
            case Kind::Click:
                harness_.click(step.point);
                return {};
            case Kind::RightClick:
                harness_.right_click(step.point);
                return {};
            case Kind::ClickNode:
                return click_node(step.path);
            case Kind::Key:
                harness_.key_press(step.key);
                harness_.key_release(step.key);
                return {};
            case Kind::HoldKey:
                harness_.key_press(step.key);
                if (!frames(step.frames)) return watchdog_expired();
                harness_.key_release(step.key);
                return {};
            case Kind::Hold:
                harness_.mouse_press(step.point);
                if (!frames(step.frames)) return watchdog_expired();
                harness_.mouse_release(step.release_point);
                return {};
            case Kind::Drag:
                return drag(step);
            case Kind::WaitFor:
                return wait_for(step.path, step.seconds);
            case Kind::ExpectNode:
                if (const Node* node = find(step.path); !node || !is_shown(node))
                    return step.path + ": " + absence(node);
                return {};
            case Kind::ExpectNoNode:
                if (find(step.path)) return step.path + ": expected no node, found one";
                return {};
            case Kind::ExpectText:
                return expect_text(step.path, step.text);
            case Kind::ExpectQuit:
                if (harness_.tree().quit_requested() == step.quit) return {};
                return step.quit ? "true: expected the game to quit, it runs on"
                                 : "false: expected the game to run on, it quit";
            case Kind::Screenshot:
                // The same file runs in tests, where nothing draws, and on the command line.
                if (harness_.can_screenshot() && !harness_.screenshot(step.path)) return step.path + ": not written";
                return {};
        }
        return {};
    }

    // One frame, unless the watchdog's time is used up.
    bool frame() {
        if (frames_ >= watchdog_frames_) return false;
        ++frames_;
        harness_.frame();
        return true;
    }
    bool frames(int count) {
        for (int i = 0; i < count; ++i)
            if (!frame()) return false;
        return true;
    }
    // The pointer goes from the press to the release in even steps, one a frame.
    std::string drag(const ScenarioStep& step) {
        harness_.mouse_press(step.point);
        for (int i = 1; i <= step.frames; ++i) {
            harness_.mouse_move(step.point + (step.release_point - step.point) * (float(i) / float(step.frames)));
            if (!frame()) return watchdog_expired();
        }
        harness_.mouse_release(step.release_point);
        return {};
    }
    std::string watchdog_expired() const {
        std::ostringstream out;
        out << "stopped by the watchdog after " << scenario_.watchdog << " s of game time";
        return out.str();
    }

    Node* find(const std::string& path) const { return harness_.root()->get_node(path); }
    static std::string absence(const Node* node) { return node ? "the node is hidden" : "no such node"; }

    std::string click_node(const std::string& path) {
        Node* node = find(path);
        if (!node || !is_shown(node)) return path + ": " + absence(node);
        if (!dynamic_cast<Control*>(node) && !dynamic_cast<Node2D*>(node)) return path + ": not on the canvas";
        harness_.click_node(node);
        return {};
    }

    std::string wait_for(const std::string& path, double timeout) {
        for (int64_t left = frames_in(timeout);; --left) {
            const Node* node = find(path);
            if (node && is_shown(node)) return {};
            if (left == 0) {
                std::ostringstream out;
                out << path << ": not shown within " << timeout << " s (" << absence(node) << ")";
                return out.str();
            }
            if (!frame()) return path + ": " + watchdog_expired();
        }
    }

    std::string expect_text(const std::string& path, const std::string& expected) const {
        const Node* node = find(path);
        if (!node) return path + ": no such node";
        const std::string* shown = nullptr;
        if (const auto* label = dynamic_cast<const Label*>(node)) shown = &label->get_shown_text();
        if (const auto* button = dynamic_cast<const Button*>(node)) shown = &button->get_shown_text();
        if (!shown) return path + ": neither a Label nor a Button";
        if (*shown != expected) return path + ": expected " + quoted(expected) + ", found " + quoted(*shown);
        return {};
    }

    const Scenario& scenario_;
    Harness& harness_;
    const int64_t watchdog_frames_;
    int64_t frames_ = 0;
};

}  // namespace

const char* ScenarioStep::kind_name(Kind kind) {
    for (auto [name, k] : KINDS)
        if (k == kind) return name;
    return "?";
}

std::optional<Scenario> load_scenario(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_scenario(text.str(), file.string(), error);
}

std::optional<Scenario> parse_scenario(std::string_view text, const std::string& file, std::string& error) {
    json document;
    try {
        document = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        error = file + ": not JSON: " + e.what();
        return std::nullopt;
    }
    Scenario scenario;
    scenario.file = file;
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = file + ": a scenario is an object with a list of \"steps\"";
        return std::nullopt;
    }
    for (const auto& [field, value] : document.items()) {
        if (field == "steps") continue;
        if (field != "watchdog") {
            error = file + ": unknown field '" + field + "'";
            return std::nullopt;
        }
        if (!value.is_number() || value.get<double>() <= 0) {
            error = file + ": 'watchdog' wants game seconds, a number above 0";
            return std::nullopt;
        }
        scenario.watchdog = value.get<double>();
    }
    for (const json& object : document["steps"]) {
        ScenarioStep step;
        if (std::string problem = read_step(object, step); !problem.empty()) {
            error = file + ": step " + std::to_string(scenario.steps.size() + 1) + ": " + problem;
            return std::nullopt;
        }
        scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

ScenarioResult run_scenario(const Scenario& scenario, Harness& harness) { return ScenarioRun(scenario, harness).run(); }

}  // namespace engine
