/*
 * Checks how TutorialSetting turns tutorial JSON into command records and tutorial entries. Two
 * tests fill the command map themselves and pass single objects to ToCommand; the others give a
 * whole configuration to Initialize and look the results up by class name. Warnings are part of
 * the contract, so they are measured as a difference around an action, which keeps a test
 * independent of what was logged before it. The last test applies the same reading to the real
 * asset file and ties the code to its present content.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/support/TestAssets.h"
#include "tutorial/config/TutorialSetting.h"

namespace hw {
namespace {

// Puts the text straight into configFile, so no resource is loaded. InitCommandMap is not called
// here, yet the command lists of the parsed scenes are filled, so Initialize alone has to be
// enough.
std::shared_ptr<TutorialSetting> Parse(const std::string& text) {
  auto setting = std::make_shared<TutorialSetting>();
  setting->configFile = text;
  setting->Initialize();
  return setting;
}

TEST(TutorialSettingTest, CommandObjectsBecomeTheirRecordsOrAreDroppedWithOrWithoutAWarning) {
  TutorialSetting setting;
  setting.InitCommandMap();
  // The size is exact: adding or removing a command type means changing this number too.
  EXPECT_EQ(setting.commandTypeMap().size(), 42u);
  struct Case {
    const char* json;
    bool made;
    CommandType type;
    bool warns;
  };
  const Case cases[] = {
      {R"({"command":"waitinterval","interval":2})", true, CommandType::WaitInterval, false},
      {R"({"command":"17","interval":2})", true, CommandType::WaitInterval, false},
      {R"({"command":"WaitCarClean"})", true, CommandType::WaitCarClean, false},
      {R"({"command":"OpenMenu","extra":1})", true, CommandType::OpenMenu, false},
      {R"({"TODO":"later"})", false, CommandType::None, false},
      {R"({"TODO":"later","x":1})", false, CommandType::None, true},
      {R"({"command":"NoSuchThing"})", false, CommandType::None, true},
      {R"({"command":"99"})", false, CommandType::None, true},
      {R"({"command":17})", false, CommandType::None, true},
      {R"({"interval":2})", false, CommandType::None, true},
      {R"([1,2])", false, CommandType::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    int before = log::WarningCount();
    std::shared_ptr<ICommand> command = setting.ToCommand(nlohmann::json::parse(c.json));
    EXPECT_EQ(command != nullptr, c.made);
    if (command) {
      EXPECT_EQ(command->commandType(), c.type);
    }
    // Compared for equality, so a failure that is reported twice breaks the test as well as one
    // that is not reported.
    EXPECT_EQ(log::WarningCount() - before, c.warns ? 1 : 0);
    if (c.warns) {
      // The message carries the parsed object written out again, not the source text, so the
      // expectation goes through the same parse and dump.
      EXPECT_EQ(log::LastWarning(),
                "[TutorialSetting] [ToCommand]: [" + nlohmann::json::parse(c.json).dump() + "] Parse Fail");
    }
  }
  // A command with members of its own arrives as its own record type; one without, such as
  // WaitCarClean, arrives as a CommonCommand that only carries its type.
  auto wait = std::dynamic_pointer_cast<WaitIntervalCommand>(
      setting.ToCommand(nlohmann::json::parse(R"({"command":"waitinterval","interval":2})")));
  ASSERT_NE(wait, nullptr);
  EXPECT_FLOAT_EQ(wait->interval, 2);
  EXPECT_NE(std::dynamic_pointer_cast<CommonCommand>(
                setting.ToCommand(nlohmann::json::parse(R"({"command":"WaitCarClean"})"))),
            nullptr);
}

TEST(TutorialSettingTest, MembersMapByNameAndMissingOnesKeepTheirZeroValues) {
  TutorialSetting setting;
  setting.InitCommandMap();
  auto mask = std::dynamic_pointer_cast<CreateRectMaskCommand>(setting.ToCommand(
      nlohmann::json::parse(R"({"command":"CreateRectMask","name":"","targetPos":{"x":3,"y":-4},"smooth":2.5})")));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->name, std::optional<std::string>(""));  // empty, not absent
  // An absent string stays an empty optional, so later code can tell it from the empty name above.
  EXPECT_FALSE(mask->parent.has_value());
  EXPECT_FLOAT_EQ(mask->targetPos.x, 3);
  EXPECT_FLOAT_EQ(mask->targetPos.y, -4);
  EXPECT_FLOAT_EQ(mask->sizeDelta.x, 0);
  EXPECT_FLOAT_EQ(mask->smooth, 2.5f);

  // The record type does not always share the command's name: NPCDialog makes an NPCSayCommand.
  // The JSON member "auto" lands in auto_, since auto is a C++ keyword.
  auto say = std::dynamic_pointer_cast<NPCSayCommand>(setting.ToCommand(
      nlohmann::json::parse(R"({"command":"NPCDialog","dialog":"k","auto":true,"autoClickDelay":1})")));
  ASSERT_NE(say, nullptr);
  EXPECT_TRUE(say->auto_);
  EXPECT_FALSE(say->skip);

  auto rating = std::dynamic_pointer_cast<EndRatingBrunmoorCommand>(setting.ToCommand(nlohmann::json::parse(
      R"({"command":"EndRatingBrunmoor","rating":[{"dialog":"a"},{"dialog":"b","timeLimit":2}]})")));
  ASSERT_NE(rating, nullptr);
  ASSERT_TRUE(rating->rating.has_value());
  ASSERT_EQ(rating->rating->size(), 2u);
  EXPECT_EQ((*rating->rating)[1].dialog, std::optional<std::string>("b"));
  EXPECT_FLOAT_EQ((*rating->rating)[1].timeLimit, 2);

  int before = log::WarningCount();
  // A member of the wrong type does not cost the whole command. The record is still made, the
  // member keeps its zero and exactly one warning is logged, unlike an unknown command, which
  // gives null.
  auto bad = std::dynamic_pointer_cast<WaitIntervalCommand>(
      setting.ToCommand(nlohmann::json::parse(R"({"command":"WaitInterval","interval":"two"})")));
  ASSERT_NE(bad, nullptr);
  EXPECT_FLOAT_EQ(bad->interval, 0);
  EXPECT_EQ(log::WarningCount() - before, 1);
}

TEST(TutorialSettingTest, TutorialsScenesAndConditionsAreReadInOrder) {
  auto setting = Parse(R"([
    {"tutorialClass":"A","enableCondition":{"frontTutorial":["X"],"triggerByLevel":1},
     "scrpits":[{"tutorialName":"one","scriptSequence":[{"command":"WaitCarClean"},{"command":"Nope"},{"command":"PauseGame"}]},
                {"scriptSequence":[],"restartScript":[{"command":"ContinueGame"}],"commonScriptList":[{"command":"OpenMenu"}]}]},
    {"tutorialClass":"B","scrpits":[]},
    {"tutorialClass":"C","enableCondition":{},"scrpits":[]}
  ])");
  const TutorialInfo* a = setting->GetTutorialConfig("A");
  ASSERT_NE(a, nullptr);
  // Priority is the position in the top-level array, counted from 0. B takes position 1 although
  // it has no condition, so C gets 2 below.
  EXPECT_EQ(a->priority, 0);
  ASSERT_TRUE(a->enableCondition.has_value());
  EXPECT_EQ(a->enableCondition->triggerByLevel, 1);
  // The day numbers left out of a condition read as -1, not as the zero that command members fall
  // back to.
  EXPECT_EQ(a->enableCondition->enableDayNum, -1);
  EXPECT_EQ(a->enableCondition->forceEnableDayNum, -1);
  EXPECT_EQ(a->enableCondition->frontTutorial, std::optional<std::vector<std::string>>({"X"}));
  ASSERT_EQ(a->scrpits.size(), 2u);
  EXPECT_EQ(a->scrpits[0].scriptScriptList.size(), 2u);  // the invalid one is left out
  EXPECT_TRUE(a->scrpits[0].restartScript.empty());
  EXPECT_TRUE(a->scrpits[0].commonScriptList.empty());
  EXPECT_EQ(a->scrpits[0].tutorialName, std::optional<std::string>("one"));
  // The scene index also comes from the array position; the JSON does not state it.
  EXPECT_EQ(a->scrpits[1].index, 1);
  EXPECT_EQ(a->scrpits[1].restartScript.size(), 1u);
  EXPECT_EQ(a->scrpits[1].commonScriptList.size(), 1u);

  // A missing enableCondition leaves the optional empty, which is a different state from an empty
  // object.
  EXPECT_FALSE(setting->GetTutorialConfig("B")->enableCondition.has_value());
  EXPECT_EQ(setting->GetTutorialConfig("C")->priority, 2);
  // Class names are matched with their letter case, unlike command names.
  EXPECT_EQ(setting->GetTutorialConfig("a"), nullptr);
  EXPECT_EQ(setting->GetTutorialConfig("Missing"), nullptr);
}

TEST(TutorialSettingTest, BadFilesAndEntriesWarnAndKeepWhatIsReadable) {
  struct Case {
    const char* text;
    std::vector<std::string> classes;
  };
  // In order: a repeated class, an entry that is not an object, broken JSON and a root that is not
  // an array. The first two lose one entry; the last two leave the dictionary empty, and
  // Initialize must still return normally.
  const Case cases[] = {
      {R"([{"tutorialClass":"A","scrpits":[]},{"tutorialClass":"A","enableCondition":{},"scrpits":[]}])", {"A"}},
      {R"([7,{"tutorialClass":"B","scrpits":[]}])", {"B"}},
      {R"([{"tutorialClass":"A","scrpits":[)", {}},
      {R"({"tutorialClass":"A"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int before = log::WarningCount();
    auto setting = Parse(c.text);
    // Only a lower bound, so one bad entry may be reported by more than one warning.
    EXPECT_GE(log::WarningCount() - before, 1);
    std::vector<std::string> names;
    for (const auto& [name, info] : setting->infoDict()) names.push_back(name);
    EXPECT_EQ(names, c.classes);
  }
  // A repeated class keeps the first, priority and all.
  auto twice = Parse(R"([{"tutorialClass":"A","scrpits":[]},{"tutorialClass":"A","enableCondition":{},"scrpits":[]}])");
  // Only the second entry has a condition, so its absence proves that the first entry was the one
  // kept.
  EXPECT_FALSE(twice->GetTutorialConfig("A")->enableCondition.has_value());
  EXPECT_EQ(twice->GetTutorialConfig("A")->priority, 0);
}

TEST(TutorialSettingTest, TheShippedFileParsesWithoutAWarning) {
  Resources resources(test::AssetsDir());
  int before = log::WarningCount();
  auto setting = TutorialSetting::Load(resources);
  setting->Initialize();
  EXPECT_EQ(log::WarningCount(), before) << log::LastWarning();
  const char* expected[] = {"BaseActionTutorial", "GrandmaShopTutorial", "PlaneTutorial",   "BoomTutorial",
                            "EquipShopTutorial",  "BagTutorial",         "GhostStreetStory"};
  // The count, the array above and the loop limit below belong together: a tutorial added to the
  // asset file needs all three changed, and its place in the array must match its place in the
  // file.
  ASSERT_EQ(setting->infoDict().size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const TutorialInfo* info = setting->GetTutorialConfig(expected[i]);
    ASSERT_NE(info, nullptr) << expected[i];
    EXPECT_EQ(info->priority, i);
    EXPECT_TRUE(info->enableCondition.has_value());
    // Starts at 1 because a resume in scene 0 plays that scene's own list again, while a resume in
    // a later scene begins with its restartScript.
    for (std::size_t s = 1; s < info->scrpits.size(); ++s)
      EXPECT_FALSE(info->scrpits[s].restartScript.empty()) << expected[i] << " scene " << s << " has no restartScript";
  }
}

}  // namespace
}  // namespace hw
