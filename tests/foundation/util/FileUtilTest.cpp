/*
 * Checks reading CSV text into records and writing it back, with a small record whose Fields()
 * ties column names to members. Reading finds columns by the header's names; writing puts them out
 * in the order of Fields().
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "foundation/types/GameTypes.h"
#include "foundation/util/FileUtil.h"

namespace hw {
namespace {

struct CarRate {
  SceneType sceneType = SceneType::Night;
  int beginMeter = 0;
  float Car = 0;
  std::string note;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"sceneType", &CarRate::sceneType}, RecordField{"beginMeter", &CarRate::beginMeter},
                      RecordField{"Car", &CarRate::Car}, RecordField{"note", &CarRate::note}};
  }
};

TEST(FileUtilTest, ConverCsvMapsColumnsByNameAndKeepsDefaults) {
  // The second row's cells for known columns are empty, which leaves the defaults in place, and
  // the final line break adds no third row. The quoted comma stays inside note.
  auto rows = FileUtil::ConverCsv<CarRate>("beginMeter,extra,sceneType,note\r\n100,x,3,\"a, b\"\r\n,y,,\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].beginMeter, 100);
  EXPECT_EQ(rows[0].sceneType, SceneType::Forest);
  EXPECT_EQ(rows[0].note, "a, b");
  EXPECT_EQ(rows[0].Car, 0.0f);  // no such column
  EXPECT_EQ(rows[1].beginMeter, 0);
  EXPECT_EQ(rows[1].sceneType, SceneType::Night);
}

TEST(FileUtilTest, ConverCsv2stringRoundTrips) {
  // The quote inside note has to be escaped on writing for the text to read back unchanged.
  std::vector<CarRate> rows{{SceneType::Tunnel, 5, 1.5f, "q\"uote"}, {SceneType::None, 0, 0, ""}};
  std::string text = FileUtil::ConverCsv2string(rows);
  EXPECT_EQ(text.substr(0, text.find('\n')), "sceneType,beginMeter,Car,note");
  auto back = FileUtil::ConverCsv<CarRate>(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].sceneType, SceneType::Tunnel);
  EXPECT_EQ(back[0].Car, 1.5f);
  EXPECT_EQ(back[0].note, "q\"uote");
  EXPECT_EQ(back[1].sceneType, SceneType::None);
}

}  // namespace
}  // namespace hw
