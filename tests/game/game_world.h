#pragma once
// A fresh game world for each test: a harness tree with a sound service over a
// scratch content folder of short synthesised sounds, and the game's singletons
// over small test screens that count their frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/testing/harness.h"
#include "engine/time/animation.h"
#include "engine/ui/control.h"
#include "game/autoload.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/loading_screen.h"
#include "game/singletons/sound_manager.h"

// A screen that counts the frames it ran.
class CountingScreen : public engine::Control {
public:
    using engine::Control::Control;
    int frames = 0;
    void process(double) override { ++frames; }
};

struct GameWorld : testing::Test {
    static constexpr double FADE_SECONDS = 0.5;

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("xenopsy_game_" + std::to_string(::getpid()) + "_" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Harness> harness;

    void SetUp() override {
        // Effects of a known length, and loops for the music and the hum.
        const std::string tenth = R"({"wave": "square", "attack": 0, "sustain": 0.1, "decay": 0})";
        const std::string second = R"({"wave": "sine", "attack": 0, "sustain": 1.0, "decay": 0})";
        write("audio/sounds/computer_beep_1.json", tenth);
        write("audio/sounds/ui_locked.json", tenth);
        write("audio/sounds/triple-beep.json", tenth);
        write("audio/sounds/boop.json", tenth);
        write("audio/sounds/one.json", second);
        write("audio/sounds/two.json", second);
        write("audio/music/music_1.json", R"({"type": "loop", "length": 0.5, "partials": [{"frequency": 110}]})");
        write("audio/sounds/hum_2.json", R"({"type": "loop", "length": 0.5, "partials": [{"frequency": 60}]})");
    }
    void TearDown() override {
        harness.reset();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }

    // The fade overlay's animation, as the content writes it: clear to black.
    static std::map<std::string, engine::Animation> fade_animations() {
        engine::Animation fade;
        fade.length = FADE_SECONDS;
        fade.add_track("../Fade", "modulate:a").key(0, 0.0f).key(FADE_SECONDS, 1.0f);
        return {{xenopsy::LoadingScreen::DEFAULT_ANIMATION, fade}};
    }
    // Two species, the slots on test screens "first" (the splash) and "second" (the menu).
    static xenopsy::GameContent test_content() {
        xenopsy::GameContent content;
        for (auto race : {xenopsy::AlienParams::RACES::NARL, xenopsy::AlienParams::RACES::CYTHERON}) {
            xenopsy::AlienParams alien;
            alien.race = race;
            content.catalogue.ALIENS[race] = alien;
        }
        content.tuning.SPLASH_SCENE = "first";
        content.tuning.MAIN_SCENE = "second";
        for (const char* id : {"first", "second", "third"})
            content.screens.add(id, [id] { return std::make_unique<CountingScreen>(id); });
        content.screens.set_overlay([] { return std::make_unique<xenopsy::LoadingScreen>(fade_animations()); });
        return content;
    }

    void start(xenopsy::GameContent content = test_content(), xenopsy::RunSettings run = {}) {
        harness = std::make_unique<engine::Harness>();
        tree().add_service(std::make_unique<engine::Audio>(dir));
        xenopsy::add_singletons(tree(), std::move(content), std::move(run));
    }

    engine::SceneTree& tree() { return harness->tree(); }
    xenopsy::Global& global() { return xenopsy::Global::of(tree()); }
    xenopsy::GameManager& manager() { return xenopsy::GameManager::of(tree()); }
    xenopsy::SoundManager& sounds() { return xenopsy::SoundManager::of(tree()); }
    CountingScreen* current() { return dynamic_cast<CountingScreen*>(manager().get_current_scene()); }
    xenopsy::LoadingScreen* overlay() {
        return manager().find_child_as<xenopsy::LoadingScreen>("LoadingScreen", false);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) harness->frame();
    }
};
