/*
 * Plays JSON scenarios against a small scene and checks what they do to it and the exact words
 * they fail with. SetUp builds a new harness and scene for each ScenarioRunner test; play then
 * parses a script under the name t.json and runs it on that harness, so scripts played one after
 * another share its world and clock. Small nodes record the input that arrives, and the tests
 * compare those records, the harness's state and the failure text with what the script asked for.
 * The ScenarioLoading tests need no scene: they check parsing, loading and defaults alone.
 */
#include "engine/testing/scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/node2d.h"
#include "engine/testing/harness.h"
#include "engine/time/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

using namespace engine;

namespace {

// A pad that notes the buttons pressed on it and every key the game hears.
class Pad : public Control {
public:
    using Control::Control;
    // Filled with presses only, so a click adds one entry and its release adds none.
    std::vector<MouseButton> presses;
    std::vector<Key> keys;
    Vec2 last_motion{-1, -1};
    void gui_input(InputEvent& event) override {
        if (event.type == InputEvent::Type::MouseButton && event.pressed) presses.push_back(event.button);
        if (event.type == InputEvent::Type::MouseMotion) last_motion = event.position;
    }
    // Skips key releases, so a key step that presses and lets go leaves a single entry in keys.
    void input(InputEvent& event) override {
        if (event.type == InputEvent::Type::Key && event.pressed) keys.push_back(event.key);
    }
};

// Adds a "Late" control beside itself one second into the run.
class LateArrival : public Node {
public:
    using Node::Node;
    void process(double delta) override {
        waited_ += delta;
        // This keeps running after the second is up, so the search for an existing Late is what
        // stops a new one from being added on every later frame.
        if (waited_ >= 1.0 && !get_parent()->find_child("Late", false)) get_parent()->make_child<Control>("Late");
    }

private:
    // Seconds summed from the deltas; Late comes on the first frame where the sum reaches 1.0.
    double waited_ = 0;
};

// Notes every event the game hears, with the frame it came in.
class InputLog : public Node {
public:
    using Node::Node;
    // One heard event, kept so that it can be compared whole: the defaulted equality checks type,
    // pressed, position and frame together.
    struct Entry {
        InputEvent::Type type;
        bool pressed;
        Vec2 position;
        int64_t frame;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    // The number moves on only here, so events heard between two physics steps carry the same
    // frame.
    void physics_process(double) override { ++frame_; }
    // Reduces an event to what has meaning for its type. Motion is stored as not pressed and a key
    // gets the zero position, so the expected lists can write false and {} in those places.
    void input(InputEvent& event) override {
        if (event.type == InputEvent::Type::MouseMotion)
            entries.push_back({event.type, false, event.position, frame_});
        else
            entries.push_back({event.type, event.pressed, event.is_mouse() ? event.position : Vec2{}, frame_});
    }

private:
    int64_t frame_ = 0;
};

// Exit quits; Notice says Hello; Hidden and the drawing layer Layer are there but not
// shown; Pad listens; Spot stands at half size; Player loops "pulse", Idle plays nothing.
struct ScenarioRunner : testing::Test {
    // Each SetUp replaces the harness, so node pointers taken from the earlier one, pad included,
    // must be fetched again.
    std::unique_ptr<Harness> harness;
    Pad* pad = nullptr;

    // The test framework calls this before each test, and the failure test calls it again for each
    // of its cases, so it must build everything anew and lean on nothing left behind.
    void SetUp() override {
        harness = std::make_unique<Harness>();
        Node& root = *harness->root();
        auto* exit = root.make_child<Button>("Exit", "Exit");
        // Position, then size. The centre is 100 + 200 / 2 = 200 across and 100 + 80 / 2 = 140
        // down, the point where a click_node on Exit must leave the pointer.
        exit->set_rect({{100, 100}, {200, 80}});
        // The quit request is the sign that Exit was pressed: tests look for it after a
        // click_node, and look for its absence when a script should have stopped earlier.
        exit->pressed.connect([this] { harness->tree().quit(); });
        root.make_child<Label>("Notice", "Hello");
        root.make_child<Control>("Hidden")->set_visible(false);
        root.make_child<CanvasLayer>("Layer")->set_visible(false);
        root.make_child<Node2D>("Spot")->set_scale({0.5f, 0.5f});
        Animation pulse;
        // Looping keeps pulse playing, so expect_animation still finds it after the steps that let
        // a second of game time pass.
        pulse.loop = true;
        auto* player = root.make_child<AnimationPlayer>("Player");
        player->add_animation("pulse", pulse);
        player->play("pulse");
        // Nothing is added or played here, which gives the check for an empty animation name a
        // player to succeed on.
        root.make_child<AnimationPlayer>("Idle");
        pad = root.make_child<Pad>("Pad");
        // Covers 500 to 600 both ways, so the script's points (510, 520), (550, 550) and (560,
        // 560) fall on the pad, while Exit, which ends at (300, 180), stays clear of it.
        pad->set_rect({{500, 500}, {100, 100}});
        // A plain Node with no place on the canvas. Besides bringing Late, it is the target that
        // click_node has to refuse as not on the canvas.
        root.make_child<LateArrival>("Arrivals");
        // Two members: the passing group check expects 2, and the failing one asks for 1 and must
        // report that it found 2.
        for (Node* member : {root.find_child("Notice"), root.find_child("Pad")}) member->add_to_group("shown");
    }

    // Parses the text and runs it on the current harness. A text that does not parse fails the
    // test with the parser's message and gives the result "unloaded", so an empty scenario is not
    // dereferenced.
    ScenarioResult play(const std::string& text) {
        std::string error;
        auto scenario = parse_scenario(text, "t.json", error);
        EXPECT_TRUE(scenario) << error;
        return scenario ? run_scenario(*scenario, *harness) : ScenarioResult{"unloaded"};
    }
};

// The steps share one clock: 0.5 s of advance, then a wait of up to 1 s that Late ends at about
// 1.0 s, inside the watchdog's 3 s. The value check passes with 0.505 against a scale of 0.5, so
// it allows a small difference. The click on Exit stands between the two expect_quit steps because
// they need the state before and after it.
TEST_F(ScenarioRunner, EveryStepActsOnTheTreeAsAPlayerWould) {
    std::vector<std::string> pictures;
    harness->set_screenshot([&](SceneTree&, const std::string& path) {
        // Noting the path shows that the step hands its file name on unchanged; the true returned
        // below reports the picture as written, which lets the step pass.
        pictures.push_back(path);
        return true;
    });
    ScenarioResult result = play(R"({
        // comments are welcome
        "watchdog": 3,
        "steps": [
            {"move": [510, 520]},
            {"click": [550, 550]},
            {"right_click": [560, 560]},
            {"key": "Escape"},
            {"key": "2"},
            {"advance": 0.5},
            {"wait_for": "/root/Late", "timeout": 1},
            {"expect_node": "/root/Late"},
            {"expect_no_node": "/root/Gone"},
            {"expect_hidden": "/root/Hidden"},
            {"expect_hidden": "/root/Layer"},
            {"expect_value": ["/root/Spot", "scale:x", 0.505]},
            {"expect_animation": ["/root/Player", "pulse"]},
            {"expect_animation": ["/root/Idle", ""]},
            {"expect_text": ["/root/Notice", "Hello"]},
            {"expect_text": ["/root/Exit", "Exit"]},
            {"screenshot": "late.png"},
            {"expect_quit": false},
            {"expect_group": ["shown", 2]},
            {"expect_group": ["nobody", 0]},
            {"click_node": "/root/Exit"},
            {"expect_quit": true}
        ]
    })");
    EXPECT_TRUE(result.passed()) << result.failure;
    // Just the two clicks made on the pad: the later click on Exit must not turn up here.
    EXPECT_EQ(pad->presses, (std::vector{MouseButton::Left, MouseButton::Right}));
    // The step names the key "2" by its label, and it must arrive as the digit key Num2.
    EXPECT_EQ(pad->keys, (std::vector{Key::Escape, Key::Num2}));
    EXPECT_EQ(harness->pointer(), Vec2(200, 140));  // the centre of Exit
    EXPECT_EQ(pictures, std::vector<std::string>{"late.png"});
    // The wait ended on the frame Late appeared: one second of frames in all.
    EXPECT_NEAR(harness->tree().time_seconds(), 1.0, 1.5 / SceneTree::PHYSICS_FPS);
}

// With no screenshot function set the step passes; with one that returns false it fails. Both
// scripts run on the same harness, yet the step number in the message starts from 1 for each
// script.
TEST_F(ScenarioRunner, AScreenshotWithoutARendererIsSkippedAndAFailedOneFails) {
    EXPECT_TRUE(play(R"({"steps": [{"screenshot": "a.png"}]})").passed());
    harness->set_screenshot([](SceneTree&, const std::string&) { return false; });
    EXPECT_EQ(play(R"({"steps": [{"screenshot": "a.png"}]})").failure, "t.json: step 1: screenshot a.png: not written");
}

// Compares whole event lists together with their frames. The press comes on frame 0 and the
// release as many frames later as the step asks, so a hold of 2 frames lets go on frame 2. A drag
// of 2 frames from (0, 0) to (40, 80) covers (20, 40) per frame: it is at (20, 40) on frame 0, at
// (40, 80) on frame 1, and lets go on frame 2.
TEST_F(ScenarioRunner, HoldsKeepTheirPressForTheirFramesAndDragsMoveInEvenSteps) {
    auto* log = harness->root()->make_child<InputLog>("Log");
    using T = InputEvent::Type;
    using E = InputLog::Entry;
    // The holds expect a motion before their press and the drag does not, because the pointer
    // already stands at the drag's starting point.
    const struct {
        const char* step;
        std::vector<E> expected;
    } cases[] = {
        {R"({"hold_key": "Space", "frames": 3})", {{T::Key, true, {}, 0}, {T::Key, false, {}, 3}}},
        {R"({"hold": [10, 20], "frames": 2})",
         {{T::MouseMotion, false, {10, 20}, 0},
          {T::MouseButton, true, {10, 20}, 0},
          {T::MouseButton, false, {10, 20}, 2}}},
        {R"({"hold": [10, 20], "frames": 1, "release_at": [30, 40]})",
         {{T::MouseMotion, false, {10, 20}, 0},
          {T::MouseButton, true, {10, 20}, 0},
          {T::MouseMotion, false, {30, 40}, 1},
          {T::MouseButton, false, {30, 40}, 1}}},
        {R"({"drag": [[0, 0], [40, 80]], "frames": 2})",
         {{T::MouseButton, true, {0, 0}, 0},
          {T::MouseMotion, false, {20, 40}, 0},
          {T::MouseMotion, false, {40, 80}, 1},
          {T::MouseButton, false, {40, 80}, 2}}},
    };
    for (const auto& c : cases) {
        // Brings the pointer back to a known place, since the case before left it elsewhere. The
        // log is cleared after this move, so the move itself is not counted.
        harness->mouse_move({0, 0});
        log->entries.clear();
        ScenarioResult result = play(std::string(R"({"steps": [)") + c.step + "]}");
        ASSERT_TRUE(result.passed()) << result.failure;
        // Ends the test when the counts differ, because the loop below indexes the log by the
        // expected list. It also makes front() valid, as none of the expected lists is empty.
        ASSERT_EQ(log->entries.size(), c.expected.size()) << c.step;
        // Frames count from the step's start.
        const int64_t first = log->entries.front().frame;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            E found = log->entries[i];
            found.frame -= first;
            EXPECT_EQ(found, c.expected[i]) << c.step << ", event " << i;
        }
    }
}

// One failing script: steps holds the inside of the steps array without its brackets, watchdog the
// limit in game seconds, and failure the whole expected message.
struct FailingCase {
    const char* steps;
    double watchdog;
    const char* failure;
};

// A message gives the file, the step counted from 1, the step's kind and target, then the finding.
// When a wait_for runs out of its own timeout, the words in brackets tell a missing node from a
// hidden one. In the last two cases the watchdog cuts in first: 0.5 s + 0.6 s passes its 1 s
// during step 2, and the wait for Late, due after 1 s, is cut at 0.5 s.
TEST_F(ScenarioRunner, AFailedCheckNamesFileStepAndFindingAndStopsTheRun) {
    const FailingCase cases[] = {
        {R"({"advance": 0.1}, {"click_node": "/root/Nope"})", 60,
         "t.json: step 2: click_node /root/Nope: no such node"},
        {R"({"click_node": "/root/Hidden"})", 60, "t.json: step 1: click_node /root/Hidden: the node is hidden"},
        {R"({"click_node": "/root/Arrivals"})", 60, "t.json: step 1: click_node /root/Arrivals: not on the canvas"},
        {R"({"expect_node": "/root/Hidden"})", 60, "t.json: step 1: expect_node /root/Hidden: the node is hidden"},
        {R"({"expect_node": "/root/Layer"})", 60, "t.json: step 1: expect_node /root/Layer: the node is hidden"},
        {R"({"expect_value": ["/root/Spot", "scale:y", 1]})", 60,
         "t.json: step 1: expect_value /root/Spot: scale:y expected 1, found 0.5"},
        {R"({"expect_value": ["/root/Spot", "size", 1]})", 60,
         R"(t.json: step 1: expect_value /root/Spot: no number named "size")"},
        {R"({"expect_animation": ["/root/Idle", "pulse"]})", 60,
         R"(t.json: step 1: expect_animation /root/Idle: expected playing "pulse", found nothing playing)"},
        {R"({"expect_animation": ["/root/Player", ""]})", 60,
         R"(t.json: step 1: expect_animation /root/Player: expected nothing playing, found playing "pulse")"},
        {R"({"expect_animation": ["/root/Spot", ""]})", 60,
         "t.json: step 1: expect_animation /root/Spot: not an AnimationPlayer"},
        {R"({"expect_node": "/root/Late"})", 60, "t.json: step 1: expect_node /root/Late: no such node"},
        {R"({"expect_no_node": "/root/Hidden"})", 60,
         "t.json: step 1: expect_no_node /root/Hidden: expected no node, found one"},
        {R"({"expect_hidden": "/root/Notice"})", 60,
         "t.json: step 1: expect_hidden /root/Notice: expected it hidden, it is shown"},
        {R"({"expect_hidden": "/root/Gone"})", 60, "t.json: step 1: expect_hidden /root/Gone: no such node"},
        {R"({"expect_text": ["/root/Notice", "Bye"]})", 60,
         R"(t.json: step 1: expect_text /root/Notice: expected "Bye", found "Hello")"},
        {R"({"expect_text": ["/root/Pad", "Bye"]})", 60,
         "t.json: step 1: expect_text /root/Pad: neither a Label, a RichTextLabel nor a Button"},
        {R"({"expect_text": ["/root/Nope", "Bye"]})", 60, "t.json: step 1: expect_text /root/Nope: no such node"},
        {R"({"expect_quit": true})", 60, "t.json: step 1: expect_quit true: expected the game to quit, it runs on"},
        {R"({"expect_group": ["shown", 1]})", 60,
         "t.json: step 1: expect_group shown: expected 1 in the group, found 2"},
        {R"({"wait_for": "/root/Late", "timeout": 0.5})", 60,
         "t.json: step 1: wait_for /root/Late: not shown within 0.5 s (no such node)"},
        {R"({"wait_for": "/root/Hidden", "timeout": 0.1})", 60,
         "t.json: step 1: wait_for /root/Hidden: not shown within 0.1 s (the node is hidden)"},
        {R"({"advance": 0.5}, {"advance": 0.6})", 1,
         "t.json: step 2: advance stopped by the watchdog after 1 s of game time"},
        {R"({"wait_for": "/root/Late"})", 0.5,
         "t.json: step 1: wait_for /root/Late: stopped by the watchdog after 0.5 s of game time"},
    };
    for (const FailingCase& c : cases) {
        SetUp();  // a fresh world and clock for each case
        // Read before the run, so that the last check measures only the time this script used.
        const double start = harness->tree().time_seconds();
        // Puts a click on Exit after the case's own steps. It is not reached if the run stops at
        // the failure, so a quit request afterwards would mean that later steps still ran.
        ScenarioResult result = play("{\"watchdog\": " + std::to_string(c.watchdog) + ", \"steps\": [" + c.steps +
                                     ", {\"click_node\": \"/root/Exit\"}]}");
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_FALSE(harness->tree().quit_requested()) << c.steps << ": the run went on past the failure";
        // The allowance covers rounding in the summed time only; a run that went one frame past
        // the limit would fail here.
        EXPECT_LE(harness->tree().time_seconds() - start, c.watchdog + 1e-9) << c.steps;
    }
}

// Each text must be refused with exactly the message beside it. The message gives the place as a
// path: step 2.clik is the field clik of the second step, and step 1.drag[0] the first element of
// its drag. A field outside the steps, such as watchdog, is named without a step. Range checks
// print the limits along with the value found.
TEST(ScenarioLoading, AFaultyFileIsRefusedWithFileStepAndField) {
    // The text is held as a std::string because the last case joins its text on the spot, and a
    // bare pointer into that would dangle. It opens 100000 brackets and must be turned away at the
    // limit of 64 levels.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"steps": [{"advance": 1}, {"clik": [1, 2]}]})", "t.json: step 2.clik: unknown field"},
        {R"({"steps": [{"advance": 1, "speed": 2}]})", "t.json: step 1.speed: unknown field"},
        {R"({"steps": [{"advance": 1, "timeout": 2}]})",
         "t.json: step 1.timeout: unknown field (only wait_for has one)"},
        {R"({"steps": [{"move": [1, 2], "click": [1, 2]}]})", "t.json: step 1.click: a second step kind beside 'move'"},
        {R"({"steps": [{}]})", "t.json: step 1: no step kind"},
        {R"({"steps": [3]})", R"(t.json: step 1: expected an object such as {"advance": 1})"},
        {R"({"steps": [{"advance": -1}]})", "t.json: step 1.advance: expected a number from 0 to 3600, found -1"},
        {R"({"steps": [{"click": [1]}]})",
         "t.json: step 1.click: expected a point [x, y] from -100000 to 100000, found [1]"},
        {R"({"steps": [{"click_node": ""}]})", "t.json: step 1.click_node: expected a node path"},
        {R"({"steps": [{"key": "Esc"}]})",
         R"(t.json: step 1.key: unknown member name "Esc" (one of Space, Tab, Escape, Enter, 1, 2, 3, 4, F11))"},
        {R"({"steps": [{"key": "Space", "frames": 2}]})",
         "t.json: step 1.frames: unknown field (only hold_key, hold and drag have one)"},
        {R"({"steps": [{"hold_key": "Space", "frames": 0}]})",
         "t.json: step 1.frames: expected a whole number from 1 to 216000, found 0"},
        {R"({"steps": [{"drag": [[1, 2], [3, 4]], "release_at": [1, 2]}]})",
         "t.json: step 1.release_at: unknown field (only hold has one)"},
        {R"({"steps": [{"hold": [1, 2], "release_at": [1]}]})",
         "t.json: step 1.release_at: expected a point [x, y] from -100000 to 100000, found [1]"},
        {R"({"steps": [{"drag": [1, 2]}]})",
         "t.json: step 1.drag[0]: expected a point [x, y] from -100000 to 100000, found 1"},
        {R"({"steps": [{"drag": [[1, 2]]}]})", "t.json: step 1.drag: expected [[x, y], [x, y]], from and to"},
        {R"({"steps": [{"expect_text": ["/root/A"]}]})", "t.json: step 1.expect_text: expected [node path, text]"},
        {R"({"steps": [{"expect_value": ["/root/A", "scale:x"]}]})",
         "t.json: step 1.expect_value: expected [node path, value name, number]"},
        {R"({"steps": [{"expect_animation": ["/root/A"]}]})",
         "t.json: step 1.expect_animation: expected [node path, animation name or \"\"]"},
        {R"({"steps": [{"expect_quit": 1}]})", "t.json: step 1.expect_quit: expected true or false, found 1"},
        {R"({"steps": [{"expect_group": ["a"]}]})", "t.json: step 1.expect_group: expected [group, count]"},
        {R"({"steps": [{"expect_group": ["a", -1]}]})",
         "t.json: step 1.expect_group[1]: expected a whole number from 0 to 1000000, found -1"},
        {R"({"steps": [{"wait_for": "/root/A", "timeout": 0}]})", "t.json: step 1.timeout: expected seconds above 0"},
        {R"({"steps": [], "speed": 1})", "t.json: speed: unknown field"},
        {R"({"steps": [], "watchdog": 0})", "t.json: watchdog: expected game seconds above 0"},
        {R"([{"advance": 1}])", "t.json: expected an object, found [{\"advance\":1}]"},
        // Hostile numbers and nesting: refused with a line, never run or crashed on.
        {R"({"steps": [{"advance": 1e300}]})",
         "t.json: step 1.advance: expected a number from 0 to 3600, found 1e+300"},
        {R"({"steps": [{"wait_for": "/root/A", "timeout": 1e300}]})",
         "t.json: step 1.timeout: expected a number from 0 to 3600, found 1e+300"},
        {R"({"steps": [], "watchdog": 1e300})", "t.json: watchdog: expected a number from 0 to 3600, found 1e+300"},
        {R"({"steps": [{"click": [1e300, 0]}]})",
         "t.json: step 1.click: expected a point [x, y] from -100000 to 100000, found [1e+300,0]"},
        {R"({"steps": [{"advance": 1e400}]})",
         "t.json: not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"{\"steps\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "t.json: nested deeper than 64 levels"},
    };
    for (auto [text, message] : cases) {
        // New for each case, so a message left by the case before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(parse_scenario(text, "t.json", error)) << text;
        EXPECT_EQ(error, message);
    }
    std::string error;
    EXPECT_FALSE(parse_scenario("{\"steps\": [", "t.json", error));
    // Only the beginning is compared, since the rest is the JSON library's own account of the
    // cut-off text.
    EXPECT_TRUE(error.starts_with("t.json: not valid JSON: ")) << error;
    // A file that cannot be read fails before there is any text to parse, and the message carries
    // the path as it was given.
    EXPECT_FALSE(load_scenario("/nonexistent/t.json", error));
    EXPECT_EQ(error, "/nonexistent/t.json: cannot be read");
}

// A wait_for without a timeout still gets a limit, which the parser stores in the step's seconds,
// and a file without a watchdog gets the default one.
TEST(ScenarioLoading, DefaultsFillWhatTheFileLeavesOut) {
    std::string error;
    auto scenario = parse_scenario(R"({"steps": [{"wait_for": "/root/A"}]})", "t.json", error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->watchdog, Scenario::DEFAULT_WATCHDOG);
    EXPECT_EQ(scenario->steps.at(0).seconds, ScenarioStep::DEFAULT_TIMEOUT);
}

}  // namespace
