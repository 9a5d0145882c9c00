/*
 * Checks weighted drawing with fixed draw values, with a seeded random source and on a table read
 * from JSON. PickByRate walks the entries in order and takes each rate off the draw; the entry
 * that brings it to 0 or below is picked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "foundation/util/RateConfigContainer.h"

namespace hw {
namespace {

struct NamedItem : RandomConfigItem {
  std::string name;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"rate", &NamedItem::rate}, RecordField{"name", &NamedItem::name}};
  }
};

// sumRate is passed apart from the rates so that a case can make the two disagree.
RateConfigContainer<NamedItem> Table(std::initializer_list<int> rates, float sumRate) {
  RateConfigContainer<NamedItem> table;
  int i = 0;
  for (int r : rates) {
    NamedItem item;
    item.rate = r;
    item.name = "e" + std::to_string(i++);
    table.configs.push_back(item);
  }
  table.sumRate = sumRate;
  return table;
}

TEST(RateConfigContainerTest, DrawWalksRatesInOrder) {
  struct Case {
    std::initializer_list<int> rates;
    float sumRate;
    float r;
    const char* expected;  // nullptr: nothing drawn
  };
  // Draw 1.5 from {1, 0, 3}: 1.5 - 1 = 0.5, minus 0 is still 0.5, minus 3 is -2.5, so e2. Draw 5
  // still has 1 left after the last entry, so nothing is picked.
  const Case cases[] = {
      {{1, 0, 3}, 4, 0.0f, "e0"},     // r = 0 returns the first entry, whatever its rate
      {{1, 0, 3}, 4, 1.0f, "e0"},     // boundary: r falls exactly to 0
      {{1, 0, 3}, 4, 1.5f, "e2"},     // the zero-rate entry is skipped
      {{1, 0, 3}, 4, 4.0f, "e2"},     // top of the closed range
      {{0, 2}, 2, 0.0f, "e0"},        // a zero rate first still wins a draw of exactly 0
      {{1, 0, 3}, 6, 5.0f, nullptr},  // sumRate larger than the rates
      {{}, 0, 0.0f, nullptr},         // empty list
  };
  for (const auto& c : cases) {
    auto table = Table(c.rates, c.sumRate);
    const NamedItem* picked = table.PickByRate(c.r);
    if (c.expected == nullptr) {
      EXPECT_EQ(picked, nullptr) << "r=" << c.r;
    } else {
      ASSERT_NE(picked, nullptr) << "r=" << c.r;
      EXPECT_EQ(picked->name, c.expected) << "r=" << c.r;
    }
  }
}

TEST(RateConfigContainerTest, RandomDrawsFollowTheWeightsAndNeverPickAZeroRate) {
  auto table = Table({1, 0, 3}, 4);
  Random random(7);
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) {
    const NamedItem* picked = table.getConfigRandom(random);
    ASSERT_NE(picked, nullptr);
    ++counts[picked->name];
  }
  // What is left of the draw on reaching e1 is above 0, and taking off 0 keeps it there, so the
  // walk cannot stop at e1.
  EXPECT_EQ(counts.count("e1"), 0u);
  // About 1000 of the 4000 draws should be e0; the margin is 160 draws, where chance alone spreads
  // by about 27.
  EXPECT_NEAR(counts["e0"] / 4000.0, 0.25, 0.04);
  EXPECT_NEAR(counts["e2"] / 4000.0, 0.75, 0.04);
}

TEST(RateConfigContainerTest, ReadsFromJsonData) {
  RateConfigContainer<NamedItem> table;
  ASSERT_EQ(Json::Read(R"({"configs":[{"rate":2,"name":"a"},{"rate":5,"name":"b"}],"sumRate":7})", table),
            JsonReadResult::Ok);
  ASSERT_EQ(table.configs.size(), 2u);
  EXPECT_EQ(table.configs[1].name, "b");
  EXPECT_EQ(table.PickByRate(2.5f)->name, "b");
}

}  // namespace
}  // namespace hw
