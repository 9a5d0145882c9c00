/*
 * Feeds small CSV texts to ConverSceneDiffcultyCsv and checks the entries that come back: a scene,
 * a difficulty and a list of car kinds with weights. The parameterized cases cover how a base kind
 * shares its weight with its variant; the plain tests cover how scenes are read, unknown scenes,
 * missing columns and the link between the CarType names and the weight properties. The last test
 * runs the same conversion on the shipped table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/CsvTable.h"
#include "foundation/util/EnumNames.h"
#include "run/carrate/CarOccurConfigItem.h"

namespace hw {
namespace {

std::vector<CarRate> RatesOf(const std::string& header, const std::string& row) {
  auto entries =
      CarOccurConfigItem::ConverSceneDiffcultyCsv("sceneType,diffculty," + header + "\nNight,1," + row + "\n");
  EXPECT_EQ(entries.size(), 1u);
  // Returning an empty list after the failed expectation keeps entries[0] from being read out of
  // range.
  return entries.empty() ? std::vector<CarRate>{} : entries[0].carRates;
}

struct SplitCase {
  // Becomes the suffix of the generated test name, where GoogleTest accepts only letters, digits
  // and underscores.
  const char* name;
  std::string header;
  std::string row;
  std::vector<CarRate> expected;
};

class ColorSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ColorSplitTest, SplitsTheBaseWeightWithItsVariant) {
  const SplitCase& c = GetParam();
  std::vector<CarRate> rates = RatesOf(c.header, c.row);
  // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(rates.size(), c.expected.size());
  for (std::size_t i = 0; i < rates.size(); ++i) {
    EXPECT_EQ(rates[i].carType, c.expected[i].carType) << i;
    EXPECT_NEAR(rates[i].rate, c.expected[i].rate, 1e-5f) << i;
  }
}

// A variant value below 1 is a share of the base: 10 with 0.3 splits into 7 and 3. From 1 on it is
// a weight of its own and the base keeps its full value. Negative values count as 0, and kinds
// that end at 0 are left out, so a share of a base of 0 yields nothing. The result follows the
// enum's order, not the order of the columns.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColorSplitTest,
    ::testing::Values(SplitCase{"ShareBelowOne", "Car,Car2", "10,0.3", {{CarType::Car, 7}, {CarType::Car2, 3}}},
                      SplitCase{
                          "OneOrMoreStandsAsWritten", "Car,Car2", "10,4", {{CarType::Car, 10}, {CarType::Car2, 4}}},
                      SplitCase{"ExactlyOneStands", "Dog,Dog2", "6,1", {{CarType::Dog, 6}, {CarType::Dog2, 1}}},
                      SplitCase{"VariantWithoutBaseNeverComes", "Dog,Dog2", "0,0.5", {}},
                      SplitCase{"BaseWithoutVariantKeepsWeight", "Plumber", "5", {{CarType::Plumber, 5}}},
                      SplitCase{"AscendingKindOrder", "Ghost,Block", "2,1", {{CarType::Block, 1}, {CarType::Ghost, 2}}},
                      SplitCase{"NegativeIsZero", "Block,Car,Car2", "-3,4,-0.5", {{CarType::Car, 4}}},
                      SplitCase{"IdleScooterPair",
                                "TakewayCarIdle,TakewayCar2Idle",
                                "8,0.25",
                                {{CarType::TakewayCarIdle, 6}, {CarType::TakewayCar2Idle, 2}}},
                      SplitCase{"EveryPair",
                                "BalanceCar,BalanceCar2,TakeawayCar,TakeawayCar2,Plumber,Plumber2",
                                "4,0.5,10,0.1,2,0.5",
                                {{CarType::BalanceCar, 2},
                                 {CarType::Plumber, 1},
                                 {CarType::TakeawayCar, 9},
                                 {CarType::BalanceCar2, 2},
                                 {CarType::TakeawayCar2, 1},
                                 {CarType::Plumber2, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarOccurConfigItemTest, ReadsScenesByNameOrNumberInRowOrder) {
  // Columns are found by name, so their order is free and the extra one is ignored. Scene 5 is
  // read as the enum's number, and an empty scene cell becomes Night.
  auto entries =
      CarOccurConfigItem::ConverSceneDiffcultyCsv("Car,diffculty,sceneType,unused\n1,3,Forest,x\n2,1,5,y\n3,2,,z\n");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].sceneType, SceneType::Forest);
  EXPECT_EQ(entries[0].diffculty, 3);
  EXPECT_EQ(entries[1].sceneType, SceneType::GhostStreet);
  EXPECT_EQ(entries[2].sceneType, SceneType::Night);
  EXPECT_EQ(entries[2].carRates, (std::vector<CarRate>{{CarType::Car, 3}}));
}

TEST(CarOccurConfigItemTest, UnknownSceneLeavesTheRowOutWithAWarning) {
  int before = log::WarningCount();
  auto entries = CarOccurConfigItem::ConverSceneDiffcultyCsv("sceneType,diffculty,Car\nMoon,1,1\n7,1,1\nDayTime,2,1\n",
                                                             "data/test.csv");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].sceneType, SceneType::DayTime);
  EXPECT_EQ(log::WarningCount() - before, 2);
  // The header counts as row 1, so Moon is in row 2 and the unknown number 7 in row 3, the last
  // one warned about.
  EXPECT_NE(log::LastWarning().find("data/test.csv row 3"), std::string::npos) << log::LastWarning();
}

TEST(CarOccurConfigItemTest, MissingColumnReadsZeroWithoutWarning) {
  int before = log::WarningCount();
  auto entries = CarOccurConfigItem::ConverSceneDiffcultyCsv("sceneType,diffculty,Ghost,Pumpkin\nGhostStreet,1,2,3\n");
  EXPECT_EQ(log::WarningCount(), before);
  ASSERT_EQ(entries.size(), 1u);
  // The kinds without a column read 0 and drop out of the list.
  EXPECT_EQ(entries[0].carRates, (std::vector<CarRate>{{CarType::Pumpkin, 3}, {CarType::Ghost, 2}}));
}

TEST(CarOccurConfigItemTest, EveryOrdinaryKindHasAWeightProperty) {
  for (const auto& entry : EnumNames<CarType>::entries) {
    // None, WaterBucket and kinds numbered 1000 or higher have no weight. A new kind below 1000
    // fails here until it gets a weight property.
    bool ordinary =
        entry.value != CarType::None && entry.value != CarType::WaterBucket && static_cast<int>(entry.value) < 1000;
    EXPECT_EQ(CarOccurConfigItem::FindWeightProperty(entry.name) != nullptr, ordinary) << entry.name;
  }
  EXPECT_EQ(CarOccurConfigItem::FindWeightProperty("beginMeter"), nullptr);
}

// The shipped table: every road scene at every difficulty the days use, no tunnel rows,
// and every kind column named.
TEST(CarOccurConfigItemTest, ShippedTableCoversEveryRoadSceneAndDifficulty) {
  // The path is relative, so the test must be started from the directory that holds assets.
  std::ifstream in("assets/data/scene_car_rate.csv", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CsvTable table = CsvTable::Parse(text);
  for (const auto& entry : EnumNames<CarType>::entries) {
    if (CarOccurConfigItem::FindWeightProperty(entry.name)) {
      // A missing column would read as 0 without a warning, so the conversion below could not
      // reveal it.
      EXPECT_TRUE(table.HasColumn(entry.name)) << entry.name;
    }
  }

  int before = log::WarningCount();
  auto entries = CarOccurConfigItem::ConverSceneDiffcultyCsv(text, "data/scene_car_rate.csv");
  EXPECT_EQ(log::WarningCount(), before);
  std::set<std::pair<SceneType, int>> seen;
  for (const auto& e : entries) {
    EXPECT_NE(e.sceneType, SceneType::Tunnel);
    EXPECT_TRUE(seen.insert({e.sceneType, e.diffculty}).second) << "repeated row";
    EXPECT_FALSE(e.carRates.empty());
  }
  // Five scenes at eight difficulties make 40 required pairs; further rows are allowed as long as
  // none repeats or names the tunnel.
  for (SceneType scene :
       {SceneType::Night, SceneType::DayTime, SceneType::Forest, SceneType::CommercialStreet, SceneType::GhostStreet})
    for (int d = 1; d <= 8; ++d) EXPECT_TRUE(seen.count({scene, d})) << EnumName(scene) << " " << d;
}

}  // namespace
}  // namespace hw
