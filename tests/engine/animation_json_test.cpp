/*
 * Checks that animation JSON becomes animations that really play, and that bad content is reported
 * field by field while the good part survives. Text goes through the content parser and a reader
 * into a map of animations keyed by name, and one fault log collects what both stages find. The
 * first test hands that map to a player in a scene tree and steps time; the others look at the map
 * and the log directly.
 */
#include "engine/time/animation_json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/node2d.h"
#include "engine/time/animation_player.h"

using namespace engine;

namespace {

// Both stages write to the caller's log, so a syntax fault and a wrong field end up in one list,
// each under the name test.json.
std::map<std::string, Animation> parse(const char* text, FaultLog& log) {
    ContentReader data(parse_content(text, "test.json", log), "test.json", log);
    return parse_animations(data);
}

}  // namespace

TEST(AnimationJson, ReadsTracksOfEveryKindAndPlaysThem) {
    FaultLog log;
    auto animations = parse(R"({
        "floating": { "length": 2, "loop": true, "tracks": [
            { "property": "position", "keys": [
                { "time": 0, "value": [0, 0], "trans": "sine", "ease": "in_out" },
                { "time": 1, "value": [0, -8], "trans": "sine", "ease": "in_out" },
                { "time": 2, "value": [0, 0] } ] } ] },
        "green_blink": { "length": 0.4, "tracks": [
            { "path": "../Light", "property": "self_modulate", "keys": [
                { "time": 0, "value": "#00ff00" }, { "time": 0.2, "value": [1, 1, 1, 0.5] } ] },
            { "path": "../Light", "property": "visible", "keys": [
                { "time": 0, "value": false }, { "time": 0.4, "value": true } ] } ],
          "callbacks": [ { "time": 0.4, "name": "blinked" } ] }
    })",
                            log);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(animations.size(), 2u);
    const Animation& floating = animations["floating"];
    EXPECT_TRUE(floating.loop);
    // The JSON gives this track no path, so it falls back to the player's parent, which is Stage
    // below.
    EXPECT_EQ(floating.tracks[0].path, "..");
    EXPECT_EQ(floating.tracks[0].keys[1].trans, Trans::Sine);
    EXPECT_EQ(animations["green_blink"].callbacks[0].name, "blinked");

    SceneTree tree;
    auto* stage = tree.root()->make_child<Node2D>("Stage");
    auto* light = stage->make_child<Node2D>("Light");
    auto* player = stage->make_child<AnimationPlayer>();
    player->add_animations(std::move(animations));
    int blinked = 0;
    player->bind_callback("blinked", [&] { ++blinked; });

    player->play("green_blink");
    EXPECT_EQ(light->get_self_modulate(), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(light->is_visible());
    tree.advance(0.1);
    // Half way through the 0.2 s blend: red and blue have gone from 0 to 0.5, green stays at 1 and
    // alpha has dropped from 1 to 0.75.
    EXPECT_EQ(light->get_self_modulate(), (Color{0.5f, 1, 0.5f, 0.75f}));
    // Brings the head to 0.4 s, exactly the length, where the last key and the callback must still
    // take effect.
    tree.advance(0.3);
    EXPECT_TRUE(light->is_visible());
    EXPECT_EQ(blinked, 1);

    player->play("floating");
    tree.advance(0.5);
    // Half way through the first one-second span, sine in-out is half way from 0 to -8.
    EXPECT_FLOAT_EQ(stage->get_position().y, -4.f);
}

TEST(AnimationJson, FaultsNameTheFieldAndTheRestLoads) {
    FaultLog log(FaultLog::Echo::quiet);
    auto animations = parse(R"({
        "no_length": { "tracks": [] },
        "mixed_kinds": { "length": 1, "speed": 2, "tracks": [
            { "property": "modulate:a", "keys": [
                { "time": 0, "value": 0 }, { "time": 1, "value": [1, 2] }, { "time": 0.5, "value": 0.5 } ] },
            { "property": "scale", "keys": [ { "time": 0, "value": [1, 1], "trans": "wobble" } ] },
            { "keys": [] },
            { "property": "position", "keys": [ { "time": 1e300, "value": [0, 0] } ] } ],
          "callbacks": [ { "time": "soon", "name": "x" } ] }
    })",
                            log);
    std::string errors;
    for (const ContentFault& f : log.faults()) errors += f.file + ": " + f.field + ": " + f.problem + "\n";
    for (const char* expected :
         {"test.json: no_length.length: missing", "mixed_kinds.speed: unknown field",
          "mixed_kinds.tracks[0].keys[1].value: of another kind",
          "mixed_kinds.tracks[1].keys[0].trans: unknown \"wobble\"", "mixed_kinds.tracks[2].property: missing",
          "mixed_kinds.tracks[3].keys[0].time: expected a number from 0 to 3600",
          "mixed_kinds.callbacks[0].time: expected a number"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;

    // A missing length drops the whole animation, while the unknown speed field is reported and
    // its animation kept.
    ASSERT_EQ(animations.size(), 1u);
    const Animation& mixed = animations["mixed_kinds"];
    // Of four tracks one is left: another has no property, and the position track loses its only
    // key to the out-of-range time.
    ASSERT_EQ(mixed.tracks.size(), 1u);  // the scale track lost its only key
    // The first key is a number and sets the kind, so the pair [1, 2] is dropped and the keys at 0
    // and 0.5 remain.
    ASSERT_EQ(mixed.tracks[0].keys.size(), 2u);
    EXPECT_EQ(mixed.tracks[0].keys[1].time, 0.5);  // keys are kept in time order
    EXPECT_TRUE(mixed.callbacks.empty());
}

TEST(AnimationJson, LoadsAFileWithComments) {
    auto path = std::filesystem::temp_directory_path() / "xenopsy_animation_test.json";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the load reads it.
    std::ofstream(path) << "// the fade\n{ \"fade_to_black\": { \"length\": 0.5 } }\n";
    FaultLog log(FaultLog::Echo::quiet);
    auto animations = load_animations_file(path, "fade.json", log);
    std::filesystem::remove(path);
    EXPECT_EQ(animations.count("fade_to_black"), 1u);
    EXPECT_TRUE(log.empty());

    // With the file removed, the load gives an empty map and one fault, which carries the name
    // passed in and not the path on disk.
    EXPECT_TRUE(load_animations_file(path, "fade.json", log).empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.faults()[0].line(), "CONTENT FAULT: fade.json: cannot be read");
}
