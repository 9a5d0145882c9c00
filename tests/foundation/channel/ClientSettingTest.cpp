/*
 * Checks how client settings are read from JSON and what survives when the text or the file is
 * bad. Load goes through a Resources object, while FromText takes the JSON itself plus a file name
 * that is used for warnings. Both return a usable object even on failure, so the tests call the
 * getters straight away and detect a complaint by the growth of the log's warning count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "foundation/channel/ClientSetting.h"

namespace hw {
namespace {

TEST(ClientSettingTest, TheDesktopAssetIsTheAlphaBuildOnTheFirstAdNetwork) {
  auto s = ClientSetting::Load(Resources());
  EXPECT_EQ(s->GetEnableADServer(), ADEnum::AdNetA);
  EXPECT_EQ(s->GetChannel(), "");
  EXPECT_EQ(s->GetBuildType(), BuildTypeEnum::Alpha);
  EXPECT_EQ(s->GetClientVersion(), "0.1");
  EXPECT_EQ(s->GetBuildCode(), 1);
}

TEST(ClientSettingTest, ReadsEveryField) {
  // The key clientVerstion is spelled this way in the data, so the parser has to match that
  // spelling.
  auto s = ClientSetting::FromText(
      R"({"clientVerstion":"1.2.3","buildCode":7,"enableADServer":2,"channel":"Zelvo","buildType":2})", "x.json");
  EXPECT_EQ(s->GetClientVersion(), "1.2.3");
  EXPECT_EQ(s->GetBuildCode(), 7);
  EXPECT_EQ(s->GetEnableADServer(), ADEnum::AdNetB);
  EXPECT_EQ(s->GetChannel(), "Zelvo");
  EXPECT_EQ(s->GetBuildType(), BuildTypeEnum::GA);
}

TEST(ClientSettingTest, BadDataWarnsNamingTheFileAndKeepsDefaults) {
  struct Case {
    const char* text;
    const char* channel;
    ADEnum ad;
    BuildTypeEnum build;
  };
  // Fields fail one at a time: in the second row the numeric channel falls back to empty, yet
  // buildType 1 still becomes Beta.
  const Case cases[] = {
      {"not json", "", ADEnum::None, BuildTypeEnum::Alpha},
      {R"({"channel":5,"buildType":1})", "", ADEnum::None, BuildTypeEnum::Beta},
      {R"({"channel":"c","enableADServer":9})", "c", ADEnum::None, BuildTypeEnum::Alpha},
      {R"({"buildType":-1,"enableADServer":1})", "", ADEnum::AdNetA, BuildTypeEnum::Alpha},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The count carries over from earlier cases, so growth is compared, not a fixed number.
    int before = log::WarningCount();
    auto s = ClientSetting::FromText(c.text, "data/odd_setting.json");
    EXPECT_GT(log::WarningCount(), before);
    EXPECT_NE(log::LastWarning().find("data/odd_setting.json"), std::string::npos);
    EXPECT_EQ(s->GetChannel(), c.channel);
    EXPECT_EQ(s->GetEnableADServer(), c.ad);
    EXPECT_EQ(s->GetBuildType(), c.build);
    EXPECT_EQ(s->GetClientVersion(), "0.1");
  }
}

TEST(ClientSettingTest, AMissingFileGivesTheDefaults) {
  int before = log::WarningCount();
  // The default ad server is None, unlike the AdNetA of the desktop asset, so this also shows that
  // the asset was not picked up.
  auto s = ClientSetting::Load(Resources(std::filesystem::temp_directory_path()), "data/no_such_setting.json");
  EXPECT_GT(log::WarningCount(), before);
  EXPECT_EQ(s->GetEnableADServer(), ADEnum::None);
  EXPECT_EQ(s->GetBuildCode(), 1);
}

}  // namespace
}  // namespace hw
