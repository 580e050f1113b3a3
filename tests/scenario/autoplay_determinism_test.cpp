// Same seed, same input, same game: the bot plays a day twice from fresh worlds, and
// the state of the tree is the same after every body, whatever caches warmed up in
// between (fonts, measures, the area grid, picking orders live in each world or are
// shared by the process).

#include <vector>

#include "engine/testing/tree_hash.h"
#include "game/autoplay/autoplay.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

struct AutoplayDeterminism : WorkdayWorld {
    // The fingerprint as each body comes and when the day ends.
    std::vector<uint64_t> play_day(int day) {
        WorkdayWorld::SetUp();
        start(day, 5);
        Autoplay bot(*harness, {0.4, 11});
        std::vector<uint64_t> hashes;
        int bodies = 0;
        for (int frame = 0; frame < 60 * 600 && !bot.is_finished() && !bot.has_failed(); ++frame) {
            bot.frame();
            harness->frame();
            if (bot.get_bodies_started() != bodies) {
                bodies = bot.get_bodies_started();
                hashes.push_back(engine::hash_tree_state(harness->tree()));
            }
        }
        EXPECT_TRUE(bot.is_finished()) << bot.get_failure();
        hashes.push_back(engine::hash_tree_state(harness->tree()));
        harness.reset();
        return hashes;
    }
};

TEST_F(AutoplayDeterminism, ADayPlayedTwiceWithTheSameSeedsMatchesAfterEveryBody) {
    const std::vector<uint64_t> first = play_day(5);
    const std::vector<uint64_t> second = play_day(5);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first, second);
    // The fingerprint follows the game: no two bodies leave the tree the same.
    for (size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]) << "after body " << i;
}

}  // namespace
