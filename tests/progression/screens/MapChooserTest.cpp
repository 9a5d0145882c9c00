/*
 * Builds the map-style day chooser from its template and checks where cards, points, lines and the
 * arrow land, which days can be chosen, and what is logged about bad configuration. Open replaces
 * the template's cards and progress before the first frames run, and the tests then read positions
 * from the named layers inside the scroll content. Warnings are gathered by a log sink that lives
 * from SetUp to TearDown. The last test skips Open in order to look at the template's own cards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/screens/map/ChooseLevelScrollView.h"
#include "progression/screens/map/ChooseLevelUIV2.h"
#include "progression/screens/map/LevelPoint.h"
#include "tests/progression/screens/ScreenTemplateFixture.h"

namespace hw::test {
namespace {

using C = CardNodeType;

class MapChooser : public ScreenTemplateFixture {
 protected:
  std::shared_ptr<DaysInCode> days = std::make_shared<DaysInCode>();
  GameObject* root = nullptr;
  ChooseLevelUIV2* map = nullptr;
  ChooseLevelScrollView* common = nullptr;
  std::vector<std::string> warnings;
  int sink = -1;

  void SetUp() override {
    ScreenTemplateFixture::SetUp();
    // The only days the map can resolve; a card naming another number, such as 9, refers to an
    // unknown day.
    for (int d : {1, 2, 3, 4, 1000}) {
      DayLevelConfig day;
      day.dayNum = d;
      day.levelName = "Day " + std::to_string(d);
      if (d == 1000) {
        day.levelType = LevelType::Endless;
        day.unlookLevelBydayNum = 3;
      }
      days->days.push_back(day);
    }
    sink = log::AddSink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Warn) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed, or
    // later log lines would reach a dead object.
    log::RemoveSink(sink);
    ScreenTemplateFixture::TearDown();
  }
  // The shipped template with these cards and this progress.
  void Open(std::vector<CardNodeInfo> cards, int pass, std::vector<std::string> templates = {}) {
    root = Build("ui/map/MapChooser");
    root->SetActive(true);
    map = root->GetComponent<ChooseLevelUIV2>();
    ASSERT_NE(map, nullptr);
    // Days, cards, progress and templates must all be in place before the frames below, in which
    // the map lays itself out.
    map->SetDayLevelSetting(days);
    map->config.commonLevelArr = std::move(cards);
    map->passLevel = pass;
    common = map->commonScrollView.Get();
    common->cardYCoord = -152;
    if (!templates.empty()) common->cardNodeTemplates = std::move(templates);
    Frames(2);
  }
  RectTransform* Layer(const char* name) {
    return Find<RectTransform>(*root, (std::string("Common/Viewport/Content/") + name).c_str());
  }
  // Positions come in child order, so the expected lists depend on the order in which the objects
  // were created.
  std::vector<float> Xs(const char* layer) {
    std::vector<float> out;
    for (const auto& ch : Layer(layer)->gameObject().children())
      out.push_back(ch->GetComponent<RectTransform>()->anchoredPosition.x);
    return out;
  }
  // Compares only the start and end of a message, leaving the wording in between free to change.
  bool Warned(const std::string& start, const std::string& end) const {
    for (const auto& w : warnings)
      if (w.starts_with(start) && w.ends_with(end)) return true;
    return false;
  }
};

TEST_F(MapChooser, CardsPointsAndTheStripFollowTheLayoutNumbers) {
  Open({{C::Night, {1, 2}}, {C::DayTime, {3}}, {C::Forest, {4}}}, 2);
  RectTransform* content = Find<RectTransform>(*root, "Common/Viewport/Content");
  // Card centres are 744 apart, starting at 462. The last one, at 1950, is followed by the same
  // 462 as margin, which makes 2412.
  EXPECT_FLOAT_EQ(content->rect().width, 2412);
  EXPECT_EQ(Xs("CardFront"), (std::vector<float>{462, 1206, 1950}));
  // A card with two days puts their points 161 to either side of its centre, here 301 and 623; a
  // single day sits on the centre.
  EXPECT_EQ(Xs("Points"), (std::vector<float>{462 - 161, 462 + 161, 1206, 1950}));
  EXPECT_FLOAT_EQ(Layer("CardFront")->gameObject().children()[0]->GetComponent<RectTransform>()->anchoredPosition.y,
                  -152);
  // Each card's pendant goes behind the cards.
  EXPECT_EQ(Layer("CardBG")->gameObject().children().size(), 3u);
  // The arrow marks the progress day.
  ASSERT_EQ(Layer("Other")->gameObject().children().size(), 1u);
  // Progress 2 is the second point of the first card, at 623.
  EXPECT_FLOAT_EQ(Xs("Other")[0], 462 + 161);
}

TEST_F(MapChooser, ALockedDayIsGreyAndJoinedByADottedLine) {
  Open({{C::Night, {1, 2}}, {C::DayTime, {3}}}, 2);
  auto& lines = Layer("Lines")->gameObject().children();
  ASSERT_EQ(lines.size(), 2u);  // 1-2 and 2-3; nothing leaves day 3, which is not open
  // Days 1 and 2 are both open, so their line is solid; the one to day 3 is dotted because that
  // day is still locked.
  Image* solid = lines[0]->GetComponent<Image>();
  Image* dotted = lines[1]->GetComponent<Image>();
  EXPECT_EQ(solid->sprite, "map/line");
  EXPECT_EQ(dotted->sprite, "map/line_dotted");
  auto* l = lines[1]->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(l->anchoredPosition.x, (462 + 161 + 1206) / 2.0f);
  // The line is centred between its points and 87 shorter than their distance: from 623 to 1206 is
  // 583, which leaves 496.
  EXPECT_FLOAT_EQ(l->sizeDelta.x, 1206 - (462 + 161) - 87);
  LevelPoint* day3 = common->levelPointDict.at(3).Get();
  EXPECT_FALSE(day3->btn.Get()->interactable);
  EXPECT_TRUE(day3->disableImage.Get()->gameObject().activeSelf());
  // Selecting a day marks it and tells the chooser, nothing else.
  common->levelPointDict.at(1).Get()->btn.Get()->onClick.Invoke();
  EXPECT_EQ(map->curSelectLevel, 1);
  EXPECT_TRUE(common->levelPointDict.at(1).Get()->selected());
  EXPECT_FALSE(common->levelPointDict.at(2).Get()->selected());
}

TEST_F(MapChooser, BadTemplatesAndDaysAreWarnedAbout) {
  // The card kind is matched to a template by exact name, so both "Nights" and "night" are
  // reported, as is Halloween, which has no template in this list.
  Open({{C::Halloween, {1}}, {C::Night, {9, 2}}, {C::Night, {2}}}, 2,
       {"ui/map/Night", "ui/map/Nights", "ui/map/night", "ui/map/DayTime"});
  EXPECT_TRUE(Warned("[ChooseLevelSV]: ", "ui/map/Nights"));
  EXPECT_TRUE(Warned("[ChooseLevelSV]: ", "ui/map/night"));
  EXPECT_TRUE(Warned("[ChooseLevelSV]: ", "Halloween"));
  // The Halloween card took the first template; day 9 got no point, day 2 kept its first.
  EXPECT_EQ(Layer("CardFront")->gameObject().children()[0]->GetComponent<Image>()->sprite, "map/card_Night");
  EXPECT_EQ(common->levelPointDict.count(9), 0u);
  // Day 1 is alone on its card, at 462. The second card keeps its two-point layout although day 9
  // is left out, so day 2 stays on the right, at 1367. The third card adds no point, since day 2
  // already has one.
  EXPECT_EQ(Xs("Points"), (std::vector<float>{462, 1206 + 161}));
}

TEST_F(MapChooser, ModulesSwitchAndTheShippedMapNamesKnownDays) {
  root = Build("ui/map/MapChooser");
  map = root->GetComponent<ChooseLevelUIV2>();
  ASSERT_FALSE(map->config.commonLevelArr.empty());
  // Shared by both arrays, so a day used twice fails even if one use is on the common map and the
  // other on the special one.
  std::set<int> seen;
  for (auto* arr : {&map->config.commonLevelArr, &map->config.specialLevelArr})
    for (const CardNodeInfo& card : *arr) {
      EXPECT_NE(card.cardType, C::None);
      for (int d : card.level) EXPECT_TRUE(seen.insert(d).second) << d;
    }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 1000}));
  map->SetDayLevelSetting(days);
  root->SetActive(true);
  Frames(2);
  EXPECT_TRUE(map->commonScrollView.Get()->gameObject().activeSelf());
  EXPECT_FALSE(map->specialScrollView.Get()->gameObject().activeSelf());
  // Switching shows one module and hides the other, so exactly one of the two scroll views is
  // active before and after the click.
  map->specialLevelBtn.Get()->onClick.Invoke();
  EXPECT_FALSE(map->hasCommonModule);
  EXPECT_TRUE(map->specialScrollView.Get()->gameObject().activeSelf());
  EXPECT_FALSE(map->commonScrollView.Get()->gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::test
