/*
 * Walks two saves in parallel, from SaveData through its snapshots and their day results down to
 * the identity and cause answers, with the overload chosen by the argument's type. Differences are
 * reported through gtest and nothing is returned. A failed ASSERT leaves just the overload it
 * stands in, where it guards the lookups and dereferences that follow, and the caller goes on with
 * its next field.
 */
#pragma once
// Two saves compared field by field, for the save file's tests.

#include <gtest/gtest.h>

#include "save_playthrough.h"

namespace save_fixture {

using namespace xenopsy;

inline void expect_same(const CaseParams& a, const CaseParams& b) {
    EXPECT_EQ(a.race, b.race);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.occupation, b.occupation);
    EXPECT_EQ(a.lost_date, b.lost_date);
    EXPECT_EQ(a.feature, b.feature);
    EXPECT_EQ(a.feature_limb, b.feature_limb);
    EXPECT_EQ(a.features, b.features);
}

inline void expect_same(const Damaged& a, const Damaged& b) {
    // Compares the actual types behind the references. Without it a limb finding against an organ
    // finding would pass the blocks below unnoticed, since each needs both casts to succeed.
    EXPECT_EQ(typeid(a), typeid(b));
    EXPECT_EQ(a.how_long, b.how_long);
    EXPECT_EQ(a.is_cause, b.is_cause);
    EXPECT_EQ(a.why_not, b.why_not);
    if (auto* x = dynamic_cast<const DamagedLimbs*>(&a), *y = dynamic_cast<const DamagedLimbs*>(&b); x && y) {
        EXPECT_EQ(x->limb, y->limb);
        EXPECT_EQ(x->damage, y->damage);
        EXPECT_EQ(x->indirect_cause, y->indirect_cause);
    }
    if (auto* x = dynamic_cast<const DamagedOrgans*>(&a), *y = dynamic_cast<const DamagedOrgans*>(&b); x && y) {
        EXPECT_EQ(x->organ, y->organ);
        EXPECT_EQ(x->number, y->number);
        EXPECT_EQ(x->disease, y->disease);
        EXPECT_EQ(x->damage, y->damage);
        EXPECT_EQ(x->indirect_cause, y->indirect_cause);
    }
    if (auto* x = dynamic_cast<const DamagedLiquids*>(&a), *y = dynamic_cast<const DamagedLiquids*>(&b); x && y) {
        EXPECT_EQ(x->liquid, y->liquid);
        EXPECT_EQ(x->damage, y->damage);
    }
}

inline void expect_same(const DayProgress& a, const DayProgress& b) {
    EXPECT_EQ(a.CURRENT_LEVEL, b.CURRENT_LEVEL);
    // Both answers must be set or both missing, as the next line checks a alone before it
    // dereferences both.
    ASSERT_EQ(bool(a.IDENTITY_ANSWER), bool(b.IDENTITY_ANSWER));
    if (a.IDENTITY_ANSWER) expect_same(*a.IDENTITY_ANSWER, *b.IDENTITY_ANSWER);
    EXPECT_EQ(a.IDENTITY, b.IDENTITY);
    ASSERT_EQ(bool(a.CAUSE_ANSWER), bool(b.CAUSE_ANSWER));
    if (a.CAUSE_ANSWER) expect_same(*a.CAUSE_ANSWER, *b.CAUSE_ANSWER);
    EXPECT_EQ(a.CAUSE, b.CAUSE);
    EXPECT_EQ(a.CLEANING_ANSWER, b.CLEANING_ANSWER);
    EXPECT_EQ(a.CLEANING, b.CLEANING);
    EXPECT_EQ(a.DISPOSAL_ANSWER, b.DISPOSAL_ANSWER);
    EXPECT_EQ(a.DISPOSAL, b.DISPOSAL);
    EXPECT_EQ(a.ITEM_DESTINATION_ANSWER, b.ITEM_DESTINATION_ANSWER);
    EXPECT_EQ(a.ITEM_DESTINATION, b.ITEM_DESTINATION);
    EXPECT_EQ(a.ORGAN_COND_DESTINATION_ANSWER, b.ORGAN_COND_DESTINATION_ANSWER);
    EXPECT_EQ(a.ORGAN_COND_DESTINATION, b.ORGAN_COND_DESTINATION);
}

inline void expect_same(const Progress& a, const Progress& b) {
    EXPECT_EQ(a.CURRENT_DAY, b.CURRENT_DAY);
    EXPECT_EQ(a.CREDITS, b.CREDITS);
    EXPECT_EQ(a.ENDING, b.ENDING);
    EXPECT_EQ(a.VERIFIED_ALIENS, b.VERIFIED_ALIENS);
    EXPECT_EQ(a.QUEST_PROGRESS, b.QUEST_PROGRESS);
    ASSERT_EQ(a.FILES.size(), b.FILES.size());
    // With equal sizes, finding every day of a in b means the days are the same. A missing day
    // makes at() throw, which fails the test. Files are compared by id alone.
    for (const auto& [day, list] : a.FILES) {
        ASSERT_EQ(list.size(), b.FILES.at(day).size());
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].id, b.FILES.at(day)[i].id);
    }
    ASSERT_EQ(a.DAY_PROGRESS.size(), b.DAY_PROGRESS.size());
    // The values are pointers, so the objects behind them are compared, not their addresses.
    for (const auto& [level, result] : a.DAY_PROGRESS) expect_same(*result, *b.DAY_PROGRESS.at(level));
}

inline void expect_same(const SaveData& a, const SaveData& b) {
    EXPECT_EQ(a.sound, b.sound);
    EXPECT_EQ(a.music, b.music);
    EXPECT_EQ(a.ambient, b.ambient);
    EXPECT_EQ(a.language, b.language);
    ASSERT_EQ(a.progress.size(), b.progress.size());
    for (const auto& [day, s] : a.progress) expect_same(*s, *b.progress.at(day));
}

}  // namespace save_fixture
