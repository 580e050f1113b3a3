// The toe tags on the wall and the disposal tag they put on the body: when a press
// tags the body, one tag at a time, its look and arrival, taking it away, and what
// the lever makes of it.

#include "engine/physics/area2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/tools/tag.h"
#include "game/tools/toe_tag.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;
using DISPOSAL = DataEnums::DISPOSAL;

namespace {

// Checks a tag in two ways that can differ: its membership in the tag group, which counts it as
// the body's tag, and its place among the body's children, where it stays while it teleports out.
struct DisposalTags : WorkdayWorld {
    std::vector<DISPOSAL> selected;
    int deselected = 0;

    // Starts the day without a body, so a test can press a toe tag before the first one has come.
    // The others call bring_body themselves.
    void SetUp() override {
        WorkdayWorld::SetUp();
        // The day toe tags come to the desk.
        const int day = content.tuning.util_memo_day;
        start(day);
        global().tag_selected.connect([this](DISPOSAL target) { selected.push_back(target); });
        global().tag_deselected.connect([this] { ++deselected; });
    }
    // Sends the lever's signal instead of pulling the lever, then runs 120 frames so that the body
    // has arrived before anything is pressed.
    void bring_body() {
        global().lever_pressed.emit();
        frames(120);
    }
    // The toe tags are found by the name of their enum value below TAGS, so renaming either side
    // breaks this lookup.
    ToeTag& toe_tag(DISPOSAL target) {
        auto* found = dynamic_cast<ToeTag*>(level().get_node("TAGS/" + std::string(enum_name(target))));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void press(DISPOSAL target) { harness->click_node(toe_tag(target).get_area()); }
    // The tags that count, taken from the group in the whole tree. A tag that is leaving is no
    // longer among them.
    std::vector<Tag*> tags() {
        std::vector<Tag*> found;
        for (engine::Node* node : harness->tree().get_nodes_in_group(Tag::GROUP))
            found.push_back(dynamic_cast<Tag*>(node));
        return found;
    }
    // The tags lying on the body, leaving or not.
    std::vector<Tag*> on_body() {
        std::vector<Tag*> found;
        for (const auto& child : level().BODY->get_children())
            if (auto* tag = dynamic_cast<Tag*>(child.get())) found.push_back(tag);
        return found;
    }
    Tag* body_tag() { return on_body().empty() ? nullptr : on_body().front(); }
};

TEST_F(DisposalTags, APressBeforeTheFirstBodyOrWhileAViewIsOpenTagsNothing) {
    press(DISPOSAL::BURIAL);
    frames(1);
    EXPECT_TRUE(tags().empty());

    bring_body();
    Insides* view = level().BODY->get_limbs().at(0)->get_insides();
    // The view is opened directly and not with a tool, so the level has to be told separately, on
    // the line below, that one is open.
    view->show_insides();
    level().set_insides_opened(true);
    press(DISPOSAL::BURIAL);
    frames(1);
    EXPECT_TRUE(tags().empty());
    EXPECT_TRUE(selected.empty());
}

TEST_F(DisposalTags, EachPressPutsOneTagOnTheBodyInPlaceOfTheLast) {
    bring_body();
    // Another tag replaces the first without a deselection; the same one again still announces.
    const DISPOSAL presses[] = {DISPOSAL::CRYONICS, DISPOSAL::CREMATION, DISPOSAL::CREMATION};
    for (DISPOSAL target : presses) {
        SCOPED_TRACE(enum_name(target));
        press(target);
        // Checked before a frame has run, so the replaced tag must leave the group within the
        // press itself. The frame at the end of the loop is there for the rest of its removal.
        ASSERT_EQ(tags().size(), 1u);
        EXPECT_EQ(tags()[0]->target, target);
        EXPECT_EQ(tags()[0]->get_parent(), level().BODY.get());
        frames(1);
    }
    // Three presses give three announcements, the repeated one included, while the replacements
    // count no deselection.
    EXPECT_EQ(selected, std::vector<DISPOSAL>(std::begin(presses), std::end(presses)));
    EXPECT_EQ(deselected, 0);
    EXPECT_EQ(on_body().size(), 1u);
}

TEST_F(DisposalTags, TheTagWearsItsToeTagsLookAndTeleportsIn) {
    bring_body();
    press(DISPOSAL::CRYONICS);
    Tag* tag = body_tag();
    ASSERT_NE(tag, nullptr);
    const engine::Color tint = engine::Color::hex("43c9fe");
    EXPECT_EQ(toe_tag(DISPOSAL::CRYONICS).get_image()->get_self_modulate(), tint);
    for (engine::Sprite2D* part : {tag->get_image(), tag->get_icon(), tag->get_holo(), tag->get_holo_icon()})
        EXPECT_EQ(part->get_self_modulate(), tint) << part->get_name();
    frames(1);
    EXPECT_EQ(tag->get_z_index(), Tag::ORDER);
    EXPECT_EQ(tag->get_holo()->material->get_color("color1"), tint);
    EXPECT_EQ(tag->get_holo()->material->get_color("color2"), tint);
    // The picture has a material while it teleports in. Further down it must be gone, which marks
    // the arrival as finished.
    ASSERT_NE(tag->get_image()->material, nullptr);
    EXPECT_TRUE(playing(Tag::ARRIVE_SOUND.value()));
    // The hologram starts at no size and grows after the picture has arrived, so the wait below
    // adds both durations and a small margin.
    EXPECT_EQ(tag->get_holo()->get_scale(), engine::Vec2(0, 0));

    harness->advance(Tag::TELEPORT_SECONDS + Tag::HOLO_SECONDS + 0.05);
    EXPECT_EQ(tag->get_image()->material, nullptr);
    EXPECT_EQ(tag->find_child("HoloSplash", false), nullptr);
    EXPECT_EQ(tag->get_holo()->get_scale(), engine::Vec2(1, 1));
}

TEST_F(DisposalTags, AClickTakesTheTagAwayAndItTeleportsOut) {
    bring_body();
    press(DISPOSAL::BURIAL);
    harness->advance(0.5);
    Tag* tag = body_tag();
    ASSERT_NE(tag, nullptr);

    // Not while a tool is armed.
    level().tools.at(DataEnums::TOOLS::AUTOPSY)->show();
    harness->key_press(engine::Key::Num2);
    harness->advance(0.3);
    ASSERT_TRUE(level().is_tool);
    harness->click_node(tag->get_area());
    EXPECT_EQ(deselected, 0);
    // A right click puts the tool back, and the same click on the tag then works.
    harness->right_click({960, 100});
    harness->advance(0.3);

    // Out of "tags" at once; the picture stays on the body until it has teleported out.
    harness->click_node(tag->get_area());
    EXPECT_EQ(deselected, 1);
    EXPECT_TRUE(tags().empty());
    // Leaving runs the other way round: first the hologram goes, then the picture teleports out.
    // At this point just the first part is over, so the tag is still on the body.
    harness->advance(Tag::HOLO_SECONDS + 0.05);
    EXPECT_EQ(on_body().size(), 1u);
    EXPECT_TRUE(playing(Tag::LEAVE_SOUND.value()));
    // A second click on a tag that is already leaving must not announce another deselection.
    harness->click_node(tag->get_area());
    EXPECT_EQ(deselected, 1);
    harness->advance(Tag::TELEPORT_SECONDS + 0.05);
    EXPECT_TRUE(on_body().empty());
}

TEST_F(DisposalTags, TheLeverIsReadyOnceTheAnswersAndATagAreThere) {
    bring_body();
    Lever& lever = level().get_lever();
    give_answers();
    // The answers alone are not enough; the tag completes the condition, and the lever is ready
    // right after the press, without a frame in between.
    EXPECT_FALSE(lever.is_ready());
    press(DISPOSAL::BURIAL);
    EXPECT_TRUE(lever.is_ready());
    EXPECT_EQ(lever.get_green_lamp().get_self_modulate(), engine::Color::hex(Lever::READY_FEEDBACK));
    harness->advance(0.5);
    frames(2);
    EXPECT_TRUE(lever.get_green_lamp().is_visible());

    // Taking the tag away withdraws the readiness again, though the answers are still there.
    harness->click_node(body_tag()->get_area());
    harness->advance(0.5);
    EXPECT_FALSE(lever.is_ready());
    EXPECT_EQ(lever.get_green_lamp().get_self_modulate(), engine::Color::hex(Lever::NOT_READY_LIGHT));
    EXPECT_TRUE(lever.get_red_lamp().is_visible());
}

}  // namespace
