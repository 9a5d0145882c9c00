/*
 * Checks how a day's entries become a list of rooms: fixed scenes as named, random ones drawn from
 * a pool, and tunnels in between. Each test makes its own PoolRun, sets the unlocked scenes and
 * the seed, then calls Build for a whole day or Draw for one scene. The sequence takes scenes out
 * of the shared pool and calls back to refill it when it runs empty. Rules about randomness are
 * tested over many seeds, as one draw could satisfy them by luck.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "run/daylevel/LevelSequence.h"
#include "tests/run/world/RunFakes.h"

namespace hw {
namespace {

using test::Day;
using test::Entry;

// A sequence over a fixed pool: each rebuild refills it with the given scenes.
struct PoolRun {
  // Source for a refill. The sequence draws from pool, not from this list, so setting this list
  // alone is enough for a test that starts with an empty pool.
  std::vector<std::string> unlocked;
  std::vector<std::string> pool;
  int rebuilds = 0;
  Random random{7};
  // Declared last because its initializer uses pool and random, which must exist by then. The
  // callback captures this, so a copied PoolRun would have a callback that still refills the
  // original.
  LevelSequence sequence{pool,
                         [this](std::vector<std::string>& p) {
                           ++rebuilds;
                           p = unlocked;
                         },
                         random};
};

std::vector<std::string> Scenes(const std::vector<LevelRoom>& rooms) {
  std::vector<std::string> out;
  for (auto& r : rooms) out.push_back(r.sceneName);
  return out;
}

struct SequenceCase {
  const char* name;
  DayLevelConfig day;
  std::vector<LevelRoom> expected;
};

class LevelSequenceExamples : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(LevelSequenceExamples, BuildsLevelsWithTunnelInterludes) {
  PoolRun run;
  EXPECT_EQ(run.sequence.Build(GetParam().day), GetParam().expected);
}

// A room lists its scene, a value from the entry, its number and another value from the entry.
// Tunnels take a number too, so two night levels get 1 and 3. DayTimeScene has the forbidding
// flag, so rooms 5 and 6 follow each other directly, and no tunnel comes after the last level.
INSTANTIATE_TEST_SUITE_P(
    Days, LevelSequenceExamples,
    ::testing::Values(SequenceCase{"NoShopAfterAForbiddingEntry",
                                   Day(1, {Entry("NightScene", 2, false, 5, 1), Entry("DayTimeScene", 1, true, 6, 2),
                                           Entry("ForestScene", 1, false, 7, 3)}),
                                   {{"NightScene", 5, 1, 1},
                                    {"Tunnel", 0, 2, 0},
                                    {"NightScene", 5, 3, 1},
                                    {"Tunnel", 0, 4, 0},
                                    {"DayTimeScene", 6, 5, 2},
                                    {"ForestScene", 7, 6, 3}}},
                      SequenceCase{"EmptyPoolMakesEveryRandomLevelNight",
                                   Day(2, {Entry("Random", 2, true, 4, 2), Entry("NightHome", 1, false, 3, 3)}),
                                   {{"NightScene", 4, 1, 2}, {"NightScene", 4, 2, 2}, {"NightHome", 3, 3, 3}}},
                      SequenceCase{"NoEntriesNoLevels", Day(3, {}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSequenceRandom, ARandomFirstLevelDrawsAgainstAnEmptyPreviousScene) {
  // Nothing comes before level 1, so every pool scene can be drawn for it.
  std::set<std::string> firsts;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    PoolRun run;
    run.unlocked = {"NightScene", "DayTimeScene", "ForestScene"};
    // Seeding must come before Build, since the draws happen inside it.
    run.random.Seed(seed);
    auto rooms = run.sequence.Build(Day(1, {Entry("Random", 1)}));
    ASSERT_EQ(rooms.size(), 1u);
    firsts.insert(rooms[0].sceneName);
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"NightScene", "DayTimeScene", "ForestScene"}));
}

// The endless day as shipped: eight random levels, then home. Level 1 is whatever scene was
// already loaded; no level may repeat the one before it, tunnels aside.
TEST(LevelSequenceRandom, TheEndlessDayKeepsTheLoadedFirstSceneAndNeverRepeatsANeighbour) {
  const std::vector<std::string> five{"NightScene", "DayTimeScene", "ForestScene", "CommercialStreetScene",
                                      "GhostStreetScene"};
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    PoolRun run;
    run.unlocked = five;
    run.random.Seed(seed);
    // Twelve seeds over five scenes let each scene be the loaded one at least twice.
    const std::string& loaded = five[seed % five.size()];
    auto rooms = run.sequence.Build(Day(1000, {Entry("Random", 8, false, 8, 5), Entry("NightHome", 1)}), loaded);
    std::vector<std::string> levels;
    // NightHome is compared as NightScene, so the eighth random level must not be the night scene
    // just before home.
    for (auto& r : rooms)
      if (r.sceneName != "Tunnel") levels.push_back(r.sceneName == "NightHome" ? "NightScene" : r.sceneName);
    // Eight random levels and the home level, with the tunnels filtered out.
    ASSERT_EQ(levels.size(), 9u);
    EXPECT_EQ(rooms[0].sceneName, loaded) << "seed " << seed;
    for (std::size_t i = 1; i < levels.size(); ++i)
      EXPECT_NE(levels[i], levels[i - 1]) << "seed " << seed << " level " << i + 1;
    // The first five levels use up the pool: none comes twice.
    EXPECT_EQ(std::set<std::string>(levels.begin(), levels.begin() + 5).size(), 5u) << "seed " << seed;
  }
}

TEST(LevelSequenceRandom, TheLastRandomLevelAvoidsTheFollowingSceneAndNoneRepeatsItsPredecessor) {
  const std::vector<std::string> five{"NightScene", "DayTimeScene", "ForestScene", "CommercialStreetScene",
                                      "GhostStreetScene"};
  int forestEarly = 0;
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    PoolRun run;
    run.unlocked = five;
    run.random.Seed(seed);
    // The flag forbids tunnels, so three random levels and one fixed level give exactly four rooms
    // and the indexes below are level positions.
    auto rooms = run.sequence.Build(Day(1, {Entry("Random", 3, true), Entry("ForestScene", 1)}));
    auto scenes = Scenes(rooms);
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_NE(scenes[2], "ForestScene") << "seed " << seed;
    EXPECT_NE(scenes[0], scenes[1]);
    EXPECT_NE(scenes[1], scenes[2]);
    // Within one sequence no pool scene comes twice before the pool is used up.
    EXPECT_NE(scenes[0], scenes[2]);
    // Counts the seeds in which ForestScene comes up before the last random level. This shows that
    // the scene is barred just next to its fixed neighbour and not removed from the pool for the
    // whole day.
    forestEarly += (scenes[0] == "ForestScene" || scenes[1] == "ForestScene") ? 1 : 0;
  }
  EXPECT_GT(forestEarly, 0);  // the first two may take it
}

TEST(LevelSequenceRandom, AFixedSeedGivesAFixedDraw) {
  // Each call builds and seeds a new PoolRun, so the two results can agree only through the seed
  // and not through a shared pool.
  auto draw = [] {
    PoolRun run;
    run.unlocked = {"NightScene", "DayTimeScene", "ForestScene"};
    run.random.Seed(12345);
    return Scenes(run.sequence.Build(Day(1, {Entry("Random", 5, true)})));
  };
  auto first = draw();
  EXPECT_EQ(first, draw());
  // Three scenes over five levels: the pool is used up once and rebuilt.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.begin() + 3).size(), 3u);
  // This also covers the refill between levels 3 and 4: the new pool contains the scene just
  // played, which must not be drawn at once.
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]);
}

TEST(LevelSequenceRandom, APoolOfOneSceneStillYieldsItNextToItself) {
  PoolRun run;
  run.unlocked = {"ForestScene"};
  // The pool starts empty and is refilled with the one scene, which both neighbours rule out.
  // Returning it anyway is better than no level, and it leaves the pool empty.
  EXPECT_EQ(run.sequence.Draw("ForestScene", "ForestScene"), "ForestScene");
  EXPECT_EQ(run.pool, std::vector<std::string>{});
}

TEST(LevelSequenceRandom, NeighboursNamedMainSceneOrNightHomeCountAsTheNightScene) {
  PoolRun run;
  run.unlocked = {"NightScene", "DayTimeScene"};
  // Filled by hand so that Draw works on a known pool without a refill. Both neighbours count as
  // NightScene, which leaves DayTimeScene as the one possible result.
  run.pool = run.unlocked;
  EXPECT_EQ(run.sequence.Draw("MainScene", "NightHome"), "DayTimeScene");
  // The removed neighbour goes back to the end of the pool.
  EXPECT_EQ(run.pool, std::vector<std::string>{"NightScene"});
}

}  // namespace
}  // namespace hw
