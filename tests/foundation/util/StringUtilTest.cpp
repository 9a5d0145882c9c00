/*
 * Checks conversions between text and enums, Base64 and yes/no words. Unusable input gets a
 * fallback and not an error: the caller's default for an enum, an empty string for Base64, false
 * for a bool.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/types/GameTypes.h"
#include "foundation/util/StringUtil.h"

namespace hw {
namespace {

TEST(StringUtilTest, ToEnumMatchesNamesIgnoringCaseAndNumbersByValue) {
  struct Case {
    const char* text;
    SceneType expected;
  };
  // A number counts only if it is the value of a member: 999 is None, while 6 belongs to none and
  // yields the default. Blanks around a name are ignored, but the whole name must match.
  const Case cases[] = {
      {"night", SceneType::Night},
      {"Forest", SceneType::Forest},
      {"COMMERCIALSTREET", SceneType::CommercialStreet},
      {" Tunnel ", SceneType::Tunnel},
      {"3", SceneType::Forest},
      {"999", SceneType::None},
      {"", SceneType::DayTime},            // empty: the default
      {"nightscene", SceneType::DayTime},  // no such member
      {"6", SceneType::DayTime},           // a number that names no member
      {"2x", SceneType::DayTime},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringUtil::ToEnum(c.text, SceneType::DayTime), c.expected) << '"' << c.text << '"';
}

TEST(StringUtilTest, ToEnumReadsNegativeValues) {
  EXPECT_EQ(StringUtil::ToEnum("-1", DirectEnum::None), DirectEnum::Left);
  EXPECT_EQ(StringUtil::ToEnum("wildboar", CarType::None), CarType::WildBoar);
}

TEST(StringUtilTest, SharedEnumsKeepTheirValues) {
  // ToEnum reads these numbers from text, so renumbering a member changes what existing data
  // means.
  EXPECT_EQ(static_cast<int>(SceneType::None), 999);
  EXPECT_EQ(static_cast<int>(CarType::None), 8);
  EXPECT_EQ(static_cast<int>(CarType::WaterCarIdle), 23);
  EXPECT_EQ(static_cast<int>(CarType::ElectictTruck), 1000);
  EXPECT_EQ(static_cast<int>(DirectEnum::Left), -1);
  EXPECT_EQ(static_cast<int>(DadEvent::Spit), 5);
  EXPECT_EQ(EnumName(CarType::TakewayCar2Idle), "TakewayCar2Idle");
  EXPECT_EQ(EnumName(SupportDegree::Perfect), "Perfect");
  EXPECT_EQ(EnumName(static_cast<GameModeEnum>(7)), "");
}

TEST(StringUtilTest, Base64RoundTripsUtf8) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // One byte left over ends in ==, two in =. The Chinese text is 4 characters of 3 bytes, 12 in
  // all, which gives 16 letters and no padding.
  const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"商店解锁", "5ZWG5bqX6Kej6ZSB"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StringUtil::Base64Encode(c.plain), c.encoded);
    EXPECT_EQ(StringUtil::Base64Decode(c.encoded), c.plain);
  }
}

TEST(StringUtilTest, Base64DecodeRejectsMalformedText) {
  // An empty result is also what valid empty text gives, so a caller cannot tell the two apart.
  for (const char* bad : {"Zg", "Z", "Zm9v!A==", "===="}) EXPECT_EQ(StringUtil::Base64Decode(bad), "") << bad;
}

TEST(StringUtilTest, String2boolAcceptsExactlyTheListedSpellings) {
  for (const char* yes : {"1", "true", "True", "TRUE", "Yes", "yes", "YES"}) EXPECT_TRUE(StringUtil::String2bool(yes));
  // Unlike in ToEnum, blanks and odd capitals are not forgiven.
  for (const char* no : {"", "0", "tRue", "y", "on", " true", "false"}) EXPECT_FALSE(StringUtil::String2bool(no)) << no;
}

}  // namespace
}  // namespace hw
