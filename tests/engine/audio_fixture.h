#pragma once
// A scratch content folder with a tree whose Audio service reads from it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"

struct AudioFixture : testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("xenopsy_audio_" + std::to_string(::getpid()) + "_" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::SceneTree> tree;
    engine::Audio* audio = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(dir / "audio");
        // A plain tone of exactly one second: its length is easy to reason about.
        write("audio/tone.json", R"({"wave": "sine", "attack": 0, "sustain": 1.0, "decay": 0, "frequency": 440})");
        write("audio/long.json", R"({"wave": "sine", "attack": 0, "sustain": 5.0, "decay": 0})");
        write("audio/hum.json", R"({"type": "loop", "length": 0.5, "partials": [{"frequency": 100}]})");
    }
    // Tests that add recipes call this once they are written.
    void start() {
        tree.reset();  // one mixer at a time: the old service closes it first
        tree = std::make_unique<engine::SceneTree>();
        audio = tree->add_service(std::make_unique<engine::Audio>(dir));
    }
    void TearDown() override {
        tree.reset();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
    // Fixed frames until `done` holds, at most `limit`; the number of frames run.
    template <typename Done>
    int frames_until(Done done, int limit = 1000) {
        int frames = 0;
        while (!done() && frames < limit) {
            tree->step_fixed_frame();
            ++frames;
        }
        return frames;
    }
};
