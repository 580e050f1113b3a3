#pragma once
// A game world on the shipped catalogue and pictures with a small stand-in for the
// level screen: it arms tools by name, holds the item tray, and records what a click
// on the body asked of the tools. Bodies are built from small records under a plain
// parent, as the table's BodyParent holds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/render/resources.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/box_container.h"
#include "game/autoload.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/singletons/body_level.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game_world.h"
#include "tests/support/shipped_world.h"

// Stands where the level screen will: the armed tool, the tray, and the tool calls made.
class TestLevel : public engine::Node2D, public xenopsy::BodyLevel {
public:
    using TOOLS = xenopsy::DataEnums::TOOLS;
    static constexpr float REST_HEIGHT = 430;

    TestLevel() : engine::Node2D("Level") {
        tray = make_child<engine::Node2D>("Items");
        tray->set_position({250, 770});
        for (float x : {-130.0f, 0.0f, 130.0f}) tray->make_child<engine::Node2D>("Marker")->set_position({x, 0});
    }

    std::optional<TOOLS> active;
    bool computer = false;
    bool opened = false;
    const xenopsy::BodyParams* body = nullptr;
    const xenopsy::CaseParams* case_ = nullptr;
    engine::Node2D* tray = nullptr;
    // Room for any limb at the loose size.
    engine::Vec2 slot_size{800, 400};
    std::vector<std::string> calls;
    const engine::Node* extraction = nullptr;

    bool is_tool_armed() const override { return active.has_value(); }
    int get_active_tool() const override { return active ? int(*active) : NO_TOOL; }
    void set_active_tool(int tool) override {
        active = tool == NO_TOOL ? std::nullopt : std::optional<TOOLS>(TOOLS(tool));
    }
    // Armed is read from `active`, which the tools set together with `is_tool`.
    void set_is_tool(bool) override {}
    bool is_cleaned = false;
    void set_is_cleaned(bool value) override { is_cleaned = value; }
    bool is_computer_open() const override { return computer; }
    engine::Node2D* get_item_tray() const override { return tray; }
    engine::Vec2 get_item_slot_size() const override { return slot_size; }
    float get_insides_rest_height() const override { return REST_HEIGHT; }
    const xenopsy::CaseParams* get_level_case() const override { return case_; }
    const xenopsy::BodyParams* get_current_body() const override { return body; }
    bool is_insides_opened() const override { return opened; }
    void set_insides_opened(bool value) override { opened = value; }
    // The autopsy tool opens the view it is used on.
    void autopsy_scan(xenopsy::Insides& view) override {
        calls.push_back("autopsy " + std::string(xenopsy::enum_name(view.limb)));
        opened = true;
        view.show_insides();
    }
    void damage_scan(const xenopsy::BodyParams* scanned, engine::Node& object) override {
        calls.push_back(std::string("damage ") + (scanned == body ? "body " : "other ") + object.get_name());
    }
    void pick_object(engine::Area2D& area) override { calls.push_back("pick " + area.get_parent()->get_name()); }
    void drop_object(engine::Area2D& area) override { calls.push_back("drop " + area.get_parent()->get_name()); }
    void cleanning_start(xenopsy::DamageMark&) override { calls.push_back("clean start"); }
    void cleaning_stop(xenopsy::DamageMark&) override { calls.push_back("clean stop"); }
    const engine::Node* get_extraction_tool() const override { return extraction; }
};

struct BodyWorld : GameWorld {
    TestLevel* level = nullptr;
    engine::Node2D* body_parent = nullptr;

    // Shipped catalogue and tuning, test screens; every random threshold open from day 0.
    template <typename Level = TestLevel>
    void start_body_world(int day = 0, uint64_t seed = 1) {
        xenopsy::GameContent content = test_content();
        content.catalogue = shipped_catalogue();
        content.tuning.feature_from_day = 100;
        content.tuning.dirt_from_day = 100;
        content.tuning.occupation_from_day = 100;
        harness = std::make_unique<engine::Harness>();
        tree().random().seed(seed);
        tree().add_service(std::make_unique<engine::Resources>(engine::ContentPaths(XENOPSY_CONTENT_DIR)));
        tree().add_service(std::make_unique<engine::Audio>(dir));
        xenopsy::add_singletons(tree(), std::move(content));
        manager().CURRENT_DAY = day;
        level = harness->root()->make_child<Level>();
        global().LEVEL = level->ref();
        body_parent = level->make_child<engine::Node2D>("BodyParent");
        body_parent->set_position({960, 566});
    }

    // Read once for the whole test program.
    static const xenopsy::Catalogue& shipped_catalogue() {
        static const xenopsy::Catalogue catalogue = [] {
            engine::FaultLog log;
            return shipped_world::content(log).catalogue;
        }();
        return catalogue;
    }

    xenopsy::Body* make_body(xenopsy::BodyParams params) {
        auto record = std::make_shared<const xenopsy::BodyParams>(std::move(params));
        level->body = record.get();
        auto body = std::make_unique<xenopsy::Body>();
        body->body_resource = record;
        return body_parent->add_child(std::move(body));
    }

    static std::shared_ptr<const xenopsy::DamagedLimbs> limb_harm(xenopsy::LimbParams::LIMBS limb,
                                                                  xenopsy::DamageTypes::TYPES damage) {
        auto harm = std::make_shared<xenopsy::DamagedLimbs>();
        harm->limb = limb;
        harm->damage = damage;
        return harm;
    }

    static xenopsy::Limb* limb_of(xenopsy::Body& body, xenopsy::LimbParams::LIMBS limb) {
        for (xenopsy::Limb* each : body.get_limbs())
            if (each->limb == limb) return each;
        return nullptr;
    }
    static std::vector<xenopsy::Organ*> organs_of(const engine::Node& holder) {
        std::vector<xenopsy::Organ*> found;
        for (const auto& slot : holder.get_children())
            for (const auto& child : slot->get_children())
                if (auto* organ = dynamic_cast<xenopsy::Organ*>(child.get())) found.push_back(organ);
        return found;
    }
    // The marks of one group on a limb's spots.
    static std::vector<engine::Node*> marks_on(xenopsy::Limb& limb, const char* group) {
        std::vector<engine::Node*> found;
        for (const auto& spot : limb.get_image()->get_children())
            for (const auto& mark : spot->get_children())
                if (mark->is_in_group(group)) found.push_back(mark.get());
        return found;
    }
};
