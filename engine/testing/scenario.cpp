/*
 * Reads a scenario document into a list of steps and plays them on a Harness. load_scenario and
 * parse_scenario both go through read_scenario, which collects faults in a log and yields a
 * Scenario when that log is empty; run_scenario then hands it to a ScenarioRun. During play, input
 * steps act through the harness, checks look at its tree, and game time passes through
 * ScenarioRun::frame, which counts it against the watchdog. A step reports trouble as a non-empty
 * string, and the first such string ends the run. A new kind needs a row in KINDS and a case in
 * both read_value and play.
 */
#include "engine/testing/scenario.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/content/content_reader.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/node2d.h"
#include "engine/testing/harness.h"
#include "engine/time/animation_player.h"
#include "engine/time/property.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

namespace engine {

namespace {

using Kind = ScenarioStep::Kind;

// Used in both directions: read_step finds the kind by field name, and kind_name goes back from
// the kind to the name for messages. A kind without a row here could not be loaded, because its
// field would be refused as unknown.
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
    {"expect_hidden", Kind::ExpectHidden},
    {"expect_text", Kind::ExpectText},
    {"expect_value", Kind::ExpectValue},
    {"expect_animation", Kind::ExpectAnimation},
    {"expect_quit", Kind::ExpectQuit},
    {"expect_group", Kind::ExpectGroup},
    {"screenshot", Kind::Screenshot},
};

constexpr std::pair<const char*, Key> KEYS[] = {
    {"Space", Key::Space}, {"Tab", Key::Tab}, {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"1", Key::Num1},
    {"2", Key::Num2},      {"3", Key::Num3},  {"4", Key::Num4},        {"F11", Key::F11},
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Seconds of game time a step or the watchdog may span: far past any short scenario,
// and far inside a frame count.
constexpr Limits<double> SECONDS{0, 3600};
// Canvas points: a few canvases either way.
constexpr Limits<float> POINT{-100000, 100000};
// A value a scenario expects: any a tween sets in play.
constexpr Limits<float> VALUE{-1000000, 1000000};
// Frames a hold or drag lasts: up to the longest step.
constexpr Limits<int> FRAMES{1, 3600 * 60};
// Members of a group: far past any one screen.
constexpr Limits<int> MEMBERS{0, 1'000'000};

// Reads a node path: text that is not empty.
void read_path(ContentReader& value, std::string& out) {
    if (value.get(out) && out.empty()) value.fault("expected a node path");
}

// [node path, text, …] of `size` elements; false when the shape is wrong.
bool read_path_and_text(ContentReader& value, std::size_t size, const char* shape, ScenarioStep& step) {
    // The size is checked first so that the element calls below stay within the array. The text
    // itself may be empty, which expect_animation needs: there "" stands for nothing playing.
    if (value.size() != size) {
        value.fault(shape);
        return false;
    }
    ContentReader path = value.element(0);
    read_path(path, step.path);
    value.element(1).get(step.text);
    return true;
}

// Fills the step from the value of its kind.
void read_value(ContentReader& value, ScenarioStep& step) {
    switch (step.kind) {
        case Kind::Advance:
            value.get(step.seconds, SECONDS);
            return;
        case Kind::Move:
        case Kind::Click:
        case Kind::RightClick:
            value.get(step.point, POINT);
            return;
        case Kind::ClickNode:
        case Kind::WaitFor:
        case Kind::ExpectNode:
        case Kind::ExpectNoNode:
        case Kind::ExpectHidden:
        case Kind::Screenshot:
            read_path(value, step.path);
            return;
        case Kind::Key:
        case Kind::HoldKey:
            value.get(step.key, std::span<const std::pair<const char*, Key>>(KEYS));
            return;
        case Kind::Hold:
            // The release point starts as the press point, and read_hold_fields may replace it
            // later. A hold at [960, 540] lets go at [960, 540], or at [100, 100] if release_at
            // says so.
            if (value.get(step.point, POINT)) step.release_point = step.point;
            return;
        case Kind::Drag:
            if (value.size() != 2) return value.fault("expected [[x, y], [x, y]], from and to");
            value.element(0).get(step.point, POINT);
            value.element(1).get(step.release_point, POINT);
            return;
        case Kind::ExpectText:
            read_path_and_text(value, 2, "expected [node path, text]", step);
            return;
        case Kind::ExpectValue:
            // The number is read only once the array is known to have three elements.
            if (read_path_and_text(value, 3, "expected [node path, value name, number]", step))
                value.element(2).get(step.value, VALUE);
            return;
        case Kind::ExpectAnimation:
            read_path_and_text(value, 2, "expected [node path, animation name or \"\"]", step);
            return;
        case Kind::ExpectQuit:
            value.get(step.quit);
            return;
        case Kind::ExpectGroup:
            if (value.size() != 2) return value.fault("expected [group, count]");
            if (value.element(0).get(step.text) && step.text.empty()) value.fault("expected a group name");
            value.element(1).get(step.count, MEMBERS);
            return;
    }
}

bool holds(Kind kind) { return kind == Kind::HoldKey || kind == Kind::Hold || kind == Kind::Drag; }

// The frames of a hold or drag, and where a hold lets go.
void read_hold_fields(ContentReader& object, ScenarioStep& step) {
    // An absent field leaves step.frames at DEFAULT_FRAMES, so a plain hold lasts 10 frames. A
    // kind that does not hold refuses the field instead of ignoring it.
    if (auto frames = object.field("frames", false)) {
        if (!holds(step.kind)) return frames->fault("unknown field (only hold_key, hold and drag have one)");
        frames->get(step.frames, FRAMES);
    }
    if (auto release = object.field("release_at", false)) {
        if (step.kind != Kind::Hold) return release->fault("unknown field (only hold has one)");
        release->get(step.release_point, POINT);
    }
}

// Reads one step: exactly one kind, wait_for's timeout and the fields of a hold.
void read_step(ContentReader& object, ScenarioStep& step) {
    if (!object.is_object()) return object.fault("expected an object such as {\"advance\": 1}");
    const char* kind_name = nullptr;
    object.each_field([&](const std::string& field, ContentReader& value) {
        // These fields depend on the step's kind, which may stand after them in the object. They
        // are passed over here and read below, once the kind is settled.
        if (field == "timeout" || field == "frames" || field == "release_at") return;
        const char* found = nullptr;
        for (auto [name, kind] : KINDS)
            if (field == name) {
                found = name;
                // The first kind wins. A second one is still looked up, so that it gets its own
                // message rather than "unknown field", but it must not change the kind whose value
                // has already been read.
                if (!kind_name) step.kind = kind;
            }
        if (!found) return value.fault("unknown field");
        if (kind_name) return value.fault(std::string("a second step kind beside '") + kind_name + "'");
        kind_name = found;
        read_value(value, step);
    });
    if (!kind_name) return object.fault("no step kind");
    // The field seconds is shared with advance and starts at 0, so wait_for gets its default here,
    // before an optional timeout overwrites it.
    if (step.kind == Kind::WaitFor) step.seconds = ScenarioStep::DEFAULT_TIMEOUT;
    if (auto timeout = object.field("timeout", false)) {
        if (step.kind != Kind::WaitFor) return timeout->fault("unknown field (only wait_for has one)");
        // SECONDS allows 0 because an advance of 0 is valid and plays no frame. A timeout has to
        // be above that, hence the extra check after the range has passed.
        if (timeout->get(step.seconds, SECONDS) && step.seconds == 0) timeout->fault("expected seconds above 0");
    }
    read_hold_fields(object, step);
}

// A canvas item is judged together with its place in the tree, a canvas layer by its own flag. Any
// other node counts as shown as soon as it exists, so expect_node and wait_for work on nodes that
// draw nothing.
bool is_shown(const Node* node) {
    if (const auto* item = dynamic_cast<const CanvasItem*>(node)) return item->is_visible_in_tree();
    if (const auto* layer = dynamic_cast<const CanvasLayer*>(node)) return layer->is_visible();
    return true;
}

// Rounds to the nearest whole frame, so a decimal fraction that is slightly off in binary does not
// lose one. At 60 frames a second, 1.5 s gives 90 frames, 0.01 s gives 1 and 0.008 s gives 0.
int64_t frames_in(double seconds) { return std::llround(seconds * SceneTree::PHYSICS_FPS); }

// Plays one scenario; every problem is phrased as "<kind> <subject>: <what was found>".
class ScenarioRun {
public:
    // Both arguments are kept as references, so the scenario and the harness must outlive the run.
    ScenarioRun(const Scenario& scenario, Harness& harness)
        : scenario_(scenario), harness_(harness), watchdog_frames_(frames_in(scenario.watchdog)) {}

    ScenarioResult run() {
        for (size_t i = 0; i < scenario_.steps.size(); ++i) {
            const ScenarioStep& step = scenario_.steps[i];
            // The string starts with the step's subject, and the file, step number and kind are
            // put before it. A missing node in the third step reads "menu.json: step 3:
            // expect_node /root/Menu: no such node".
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
                // Whether the event was handled is not looked at, here or in the other input
                // steps. A scenario that cares about the effect has to check it with a later
                // expect step.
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
                // Press and release are pushed with no frame between them. Code that looks at the
                // key once a frame would need hold_key, which plays frames while the key is down.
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
            case Kind::ExpectHidden:
                // A missing node fails this check too: hidden means present but not shown. A node
                // that should be gone belongs in expect_no_node.
                if (const Node* node = find(step.path); !node || is_shown(node))
                    return step.path + ": " + (node ? "expected it hidden, it is shown" : "no such node");
                return {};
            case Kind::ExpectText:
                return expect_text(step.path, step.text);
            case Kind::ExpectValue:
                return expect_value(step.path, step.text, step.value);
            case Kind::ExpectAnimation:
                return expect_animation(step.path, step.text);
            case Kind::ExpectQuit:
                if (harness_.tree().quit_requested() == step.quit) return {};
                // The expected flag takes the place of the subject, since this step has no path to
                // name.
                return step.quit ? "true: expected the game to quit, it runs on"
                                 : "false: expected the game to run on, it quit";
            case Kind::ExpectGroup:
                return expect_group(step.text, step.count);
            case Kind::Screenshot:
                // The same file runs in tests, where nothing draws, and on the command line.
                if (harness_.can_screenshot() && !harness_.screenshot(step.path)) return step.path + ": not written";
                return {};
        }
        return {};
    }

    // One frame, unless the watchdog's time is used up.
    bool frame() {
        // The budget is shared by the whole scenario, not renewed for each step. The test comes
        // before the count, so a watchdog of 1 s at 60 frames a second lets 60 frames play and
        // refuses the 61st.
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
            // Each move comes before its frame, so the game processes that frame with the pointer
            // already there. From [100, 100] to [900, 500] over 10 frames the first move goes to
            // [180, 140], and the last reaches the release point while the button is still down.
            harness_.mouse_move(step.point + (step.release_point - step.point) * (float(i) / float(step.frames)));
            if (!frame()) return watchdog_expired();
        }
        harness_.mouse_release(step.release_point);
        return {};
    }
    std::string watchdog_expired() const {
        std::ostringstream out;
        // Streamed rather than passed through std::to_string, which would print 60 as 60.000000.
        out << "stopped by the watchdog after " << scenario_.watchdog << " s of game time";
        return out.str();
    }

    Node* find(const std::string& path) const { return harness_.root()->get_node(path); }
    static std::string absence(const Node* node) { return node ? "the node is hidden" : "no such node"; }

    std::string click_node(const std::string& path) {
        Node* node = find(path);
        // Checked here because the harness computes a click point without asking whether the node
        // is visible. A hidden node would otherwise be clicked at a place where the player sees
        // nothing.
        if (!node || !is_shown(node)) return path + ": " + absence(node);
        if (!dynamic_cast<Control*>(node) && !dynamic_cast<Node2D*>(node)) return path + ": not on the canvas";
        harness_.click_node(node);
        return {};
    }

    std::string wait_for(const std::string& path, double timeout) {
        // The check comes before the frame, so a node that is already shown costs no game time. A
        // timeout of 5 s allows 300 frames and 301 checks, the last one after the final frame. The
        // watchdog can still end the wait earlier.
        for (int64_t left = frames_in(timeout);; --left) {
            // Looked up again on each pass, since a frame may create, replace or free the node; a
            // pointer kept across frames could dangle.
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
        // Declared outside the branch that fills it, because shown may point into it and is read
        // until the end of the method.
        std::string plain;
        if (const auto* label = dynamic_cast<const Label*>(node)) shown = &label->get_shown_text();
        if (const auto* button = dynamic_cast<const Button*>(node)) shown = &button->get_shown_text();
        // Rich text is compared without its markup, as the player reads it.
        if (const auto* rich = dynamic_cast<const RichTextLabel*>(node)) shown = &(plain = rich->get_parsed_text());
        if (!shown) return path + ": neither a Label, a RichTextLabel nor a Button";
        if (*shown != expected) return path + ": expected " + quoted(expected) + ", found " + quoted(*shown);
        return {};
    }

    std::string expect_value(const std::string& path, const std::string& name, float expected) const {
        Node* node = find(path);
        if (!node) return path + ": no such node";
        Property<float> value = find_property_of<float>(*node, name);
        if (!value) return path + ": no number named " + quoted(name);
        const float found = value.get(*node);
        // With an expected 0.5, a found 0.495 passes and 0.52 fails. A NaN fails as well, because
        // its comparison is false.
        if (std::fabs(found - expected) <= ScenarioStep::VALUE_TOLERANCE) return {};
        std::ostringstream out;
        out << path << ": " << name << " expected " << expected << ", found " << found;
        return out.str();
    }

    std::string expect_animation(const std::string& path, const std::string& expected) const {
        const Node* node = find(path);
        if (!node) return path + ": no such node";
        const auto* player = dynamic_cast<const AnimationPlayer*>(node);
        if (!player) return path + ": not an AnimationPlayer";
        const std::string playing = player->get_current_animation();
        // An empty name on both sides is a match, which is how a scenario checks that no animation
        // is playing.
        if (playing == expected) return {};
        return path + ": expected " + (expected.empty() ? "nothing playing" : "playing " + quoted(expected)) +
               ", found " + (playing.empty() ? "nothing playing" : "playing " + quoted(playing));
    }

    std::string expect_group(const std::string& group, int expected) const {
        const size_t found = harness_.tree().get_nodes_in_group(group).size();
        // The cast is sound because loading limits the count to MEMBERS, which starts at 0; a
        // negative number would turn into a huge one.
        if (found == size_t(expected)) return {};
        return group + ": expected " + std::to_string(expected) + " in the group, found " + std::to_string(found);
    }

    const Scenario& scenario_;
    Harness& harness_;
    // Fixed at the start in whole frames, so the watchdog measures game time played and not how
    // long the run takes on the machine.
    const int64_t watchdog_frames_;
    int64_t frames_ = 0;
};

}  // namespace

const char* ScenarioStep::kind_name(Kind kind) {
    for (auto [name, k] : KINDS)
        if (k == kind) return name;
    return "?";
}

namespace {

// The first fault as the one line of a refused file.
std::string first_fault(const FaultLog& log) {
    // Needs a log with at least one fault, as front() on an empty list is undefined. The callers
    // keep to this: read_scenario returns nullopt only when the log is not empty.
    const ContentFault& fault = log.faults().front();
    return fault.file + ": " + (fault.field.empty() ? "" : fault.field + ": ") + fault.problem;
}

std::optional<Scenario> read_scenario(const ContentDocument& document, const std::string& file, FaultLog& log) {
    Scenario scenario;
    scenario.file = file;
    {
        // The readers live in an inner block and are gone before the log is checked below, so a
        // fault logged as late as their destruction still refuses the file.
        ContentReader top(document, file, log);
        if (top.read_optional("watchdog", scenario.watchdog, SECONDS) && scenario.watchdog == 0)
            top.fault("watchdog", "expected game seconds above 0");
        auto steps = top.field("steps");
        if (steps && steps->is_array()) {
            for (std::size_t i = 0; i < steps->size(); ++i) {
                // The label counts from 1, as ScenarioRun::run does, so a step has the same number
                // in loading and playing messages.
                ContentReader object = steps->element(i, "step " + std::to_string(i + 1));
                ScenarioStep step;
                read_step(object, step);
                scenario.steps.push_back(std::move(step));
            }
        } else if (steps) {
            steps->fault("expected a list of steps");
        }
    }
    // Reading goes on after a fault, so the scenario may be half filled by now. The log decides,
    // including faults it already held from reading the document.
    if (!log.empty()) return std::nullopt;
    return scenario;
}

}  // namespace

std::optional<Scenario> load_scenario(const std::filesystem::path& file, std::string& error) {
    FaultLog log(FaultLog::Echo::quiet);
    auto scenario = read_scenario(read_content(file, file.string(), log), file.string(), log);
    // Only the first fault is passed on, and error is left untouched when loading succeeds.
    if (!scenario) error = first_fault(log);
    return scenario;
}

std::optional<Scenario> parse_scenario(std::string_view text, const std::string& file, std::string& error) {
    FaultLog log(FaultLog::Echo::quiet);
    auto scenario = read_scenario(parse_content(text, file, log), file, log);
    if (!scenario) error = first_fault(log);
    return scenario;
}

ScenarioResult run_scenario(const Scenario& scenario, Harness& harness) { return ScenarioRun(scenario, harness).run(); }

}  // namespace engine
