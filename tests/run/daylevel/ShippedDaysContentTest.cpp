/*
 * Checks the shipped days against the shipped difficulty sets and translations, so that a mistake
 * in the data fails here rather than in a run. The difficulty tests load the sets into a holder,
 * call Init, then load the days and look up each day's set by name. The text test reads the
 * localization table and looks up the keys that the days use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/data/Resources.h"
#include "foundation/i18n/LocalizationCsv.h"
#include "run/daylevel/DayLevelSetting.h"
#include "run/difficulty/GameDiffcultySettingSet.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

class ShippedDaysContent : public test::EngineFixture {};

// Every day's set is shipped, and every shipped set but the fallback "Default" is played by
// a day or derived from by another set.
TEST_F(ShippedDaysContent, EveryDayHasItsOwnSetAndEverySetIsUsed) {
  Resources assets{std::filesystem::path(test::AssetsDir())};
  auto* holder = engine.CreateGameObject("SystemScene")->AddComponent<GameDiffcultySettingSet>();
  ASSERT_TRUE(holder->LoadAssets(assets));
  holder->Init();
  auto days = DayLevelSetting::Load(assets);
  ASSERT_FALSE(days->dayLevelArr().empty());

  // Names referred to by a day or, further down, as a parent. The shipped sets are then checked
  // against this collection.
  std::set<std::string> used;
  for (const auto& day : days->dayLevelArr()) {
    EXPECT_TRUE(holder->FindSetting(day.difficulty))
        << "day " << day.dayNum << " plays a missing set " << day.difficulty;
    EXPECT_NE(day.difficulty, "Default") << "day " << day.dayNum << " names no set of its own";
    used.insert(day.difficulty);
  }
  // A parent counts as used even if no day plays it, since its values reach a day through the
  // derived set.
  for (const auto& level : holder->levelSettings) used.insert(level->parent);
  for (const auto& set : holder->settings) {
    if (set->name == "Default") continue;
    EXPECT_TRUE(used.count(set->name)) << set->name << " is shipped but never used";
  }
  for (const auto& level : holder->levelSettings) EXPECT_TRUE(used.count(level->name)) << level->name << " is unused";
}

// Later days are faster (a higher starting speed level also shortens the intervals between
// cars and father events), and the last day and the endless day bring big cars.
TEST_F(ShippedDaysContent, LaterDaysAreFasterAndTheLastOnesBringBigCars) {
  Resources assets{std::filesystem::path(test::AssetsDir())};
  auto* holder = engine.CreateGameObject("SystemScene")->AddComponent<GameDiffcultySettingSet>();
  ASSERT_TRUE(holder->LoadAssets(assets));
  holder->Init();
  auto days = DayLevelSetting::Load(assets);
  // A missing day is reported with ADD_FAILURE and answered with 0, because the fatal ASSERT
  // macros cannot be used in a function that returns a value.
  auto speedOf = [&](int dayNum) {
    for (const auto& day : days->dayLevelArr())
      if (day.dayNum == dayNum) return holder->GetSettingByName(day.difficulty)->initSpeedLevel;
    ADD_FAILURE() << "no day " << dayNum;
    return 0.0f;
  };
  const float first = speedOf(1);
  for (const auto& day : days->dayLevelArr()) {
    auto set = holder->GetSettingByName(day.difficulty);
    ASSERT_TRUE(set) << day.dayNum;
    // Each later day is compared with day 1, not with the day before it, so the days in between
    // may be tuned freely against each other.
    if (day.dayNum > 1) {
      EXPECT_GT(set->initSpeedLevel, first) << "day " << day.dayNum;
    }
    // The 7 is fixed here as the last regular day, so adding a day 8 means changing this line. The
    // switch is compared for equality: an earlier day that turns big cars on fails as well.
    bool bigCars = day.dayNum == 7 || day.levelType == LevelType::Endless;
    EXPECT_EQ(set->config->bigCarEventSwitch, bigCars) << "day " << day.dayNum;
  }
}

TEST(ShippedDaysText, DayNamesAndTipsAreTranslatedInBothLanguages) {
  Resources assets{std::filesystem::path(test::AssetsDir())};
  auto text = assets.LoadText("i18n/Localization.csv");
  ASSERT_TRUE(text);
  // The columns come back in the order asked for: keys, Chinese, English. The lookup below relies
  // on these positions.
  auto columns = LocalizationCsv::ConverCSV(*text, {"Name", "ChineseSimplified", "English"});
  ASSERT_EQ(columns.size(), 3u);
  // The first row with the key decides, and both languages must be filled; an absent key counts as
  // untranslated.
  auto translated = [&](const std::string& key) {
    for (std::size_t i = 0; i < columns[0].size(); ++i)
      if (columns[0][i] == key) return !columns[1][i].empty() && !columns[2][i].empty();
    return false;
  };
  auto days = DayLevelSetting::Load(assets);
  for (const auto& day : days->dayLevelArr()) {
    EXPECT_TRUE(translated(day.levelName)) << "day " << day.dayNum << ": " << day.levelName;
    // A blank tip means the day shows none.
    if (day.daytip.find_first_not_of(' ') != std::string::npos) {
      EXPECT_TRUE(translated(day.daytip)) << "day " << day.dayNum << ": " << day.daytip;
    }
  }
}

}  // namespace
}  // namespace hw
