#pragma once
// The shipped world opened straight on a working day, as `xenopsy --day N` does. A
// test may change the content's days before it starts.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/content/fault_log.h"
#include "engine/testing/harness.h"
#include "game/autoload.h"
#include "game/records/day_params.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/tools/lever.h"
#include "game/workday/level_manager.h"
#include "tests/support/shipped_world.h"

struct WorkdayWorld : testing::Test {
    std::unique_ptr<engine::Harness> harness;
    xenopsy::GameContent content;
    // A day with messages raises the computer over the desk as it opens; tests of the
    // desk play their days without them.
    bool with_messages = false;

    void SetUp() override {
        engine::FaultLog log;
        content = shipped_world::content(log);
        ASSERT_TRUE(log.empty());
    }

    // A day of the first `count` bodies of day 0, in key order unless `random_order`.
    xenopsy::DayParams day_of(int count, bool random_order = false) const {
        xenopsy::DayParams day = content.catalogue.DAYS.at(0);
        day.random_order = random_order;
        day.levels.clear();
        for (int i = 0; i < count; ++i) day.levels[i] = content.catalogue.DAYS.at(0).levels.at(i % 3);
        return day;
    }

    void start(int day, uint64_t seed = 1) {
        if (!with_messages)
            for (xenopsy::DayParams& each : content.catalogue.DAYS) each.messages.clear();
        harness = shipped_world::start(std::move(content), day, seed);
    }

    xenopsy::GameManager& manager() { return xenopsy::GameManager::of(harness->tree()); }
    xenopsy::Global& global() { return xenopsy::Global::of(harness->tree()); }
    xenopsy::LevelScreen& level() { return *xenopsy::LevelScreen::find(*harness->root()); }
    std::optional<xenopsy::ReportParams>& answers() { return level().MANAGER->ANSWERS; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) harness->frame();
    }
    // A one-shot player of the sound manager is playing this sound.
    bool playing(const std::string& sound) {
        for (const auto& child : xenopsy::SoundManager::of(harness->tree()).get_children())
            if (auto* player = dynamic_cast<engine::AudioStreamPlayer*>(child.get());
                player && player->get_stream_path() == sound)
                return true;
        return false;
    }
    // The body on the table is identified and its cause chosen, as the cards and the display will.
    void give_answers() {
        const xenopsy::LevelParams* body = level().level;
        ASSERT_TRUE(body && answers());
        answers()->identity = body->case_ ? body->case_ : std::make_shared<xenopsy::CaseParams>();
        answers()->cause = body->body->damaged_limbs.at(0);
    }
};
