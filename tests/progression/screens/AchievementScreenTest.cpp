/*
 * Runs the achievement screen against real achievement, store and repository services and checks
 * both what the rows show and what a claimed reward pays. The fixture writes a four-entry
 * configuration, registers a row prefab built in code and hands the services to the screen. A test
 * then sets records, shows the screen, clicks a row's button and follows the result through the
 * list order, the reward popup, the caps balance and the inventory. The services share one
 * repository and one coin account, so a reward paid by one is visible through the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "foundation/contracts/IItemConfig.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/achievement/AchievementSetting.h"
#include "progression/equip/EquipStore.h"
#include "progression/repository/Repository.h"
#include "progression/screens/achievement/AchievementItemUI.h"
#include "progression/screens/achievement/AchievementUI.h"
#include "tests/progression/screens/ScreenListKit.h"

namespace hw::test {
namespace {

using A = AchievementType;

// Covers the two items the rewards refer to, with an icon path for each so that the popup's
// picture can be checked.
class TwoItems : public IItemConfig {
 public:
  TwoItems() {
    rows.resize(2);
    rows[0].templateID = "Hat";
    rows[0].equipInfo.icon = "equip/Hat";
    rows[1].templateID = "Locked";
    rows[1].equipInfo.icon = "equip/Locked";
  }
  // The pointer refers into rows, so it stays valid only while that vector is not changed; an
  // unknown id gives null.
  const BaseItemConfig* GetItemConfig(const std::string& id) const override {
    for (const auto& r : rows)
      if (r.templateID == id) return &r;
    return nullptr;
  }
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return rows; }
  std::vector<BaseItemConfig> rows;
};

class AchievementScreenTest : public ScreenListFixture {
 protected:
  void SetUp() override {
    // The base comes first, since the list and the other inherited parts are used further down.
    ScreenListFixture::SetUp();
    // Three distance tiers carry three kinds of reward: caps alone, caps with an item, and the
    // unlocking of a store entry. The combo entry adds a second type, so the order between types
    // can be tested.
    setting->configFile = R"({"list":[
      {"achieveType":"SumDistance","id":"d1","count":1000,"reward":{"bottleCap":50},"desc":"Walk 1000 m"},
      {"achieveType":"SumDistance","id":"d2","count":5000,"reward":{"bottleCap":10,"equipment":"Hat"}},
      {"achieveType":"SumDistance","id":"d3","count":10000,"reward":{"unlock_equipment":"Locked"}},
      {"achieveType":"MaxCombo","id":"c1","count":10,"reward":{"bottleCap":5}}
    ]})";
    setting->achievementTitleImages = {{A::SumDistance, "achievement/SumDistance", "Long Road"}};
    // Parses the text assigned above, so it has to follow configFile and the titles and come
    // before the manager that uses the setting.
    setting->Initialize();
    mgr = std::make_shared<AchievementMgr>(coinsShared, equipStore, upload, repository, setting);

    // Builds a list row in code. The name must match the screen's cellTemplate below, and each
    // handle the row reads has to be filled here.
    engine.RegisterPrefab("test/AchievementRow", [this](GameObject& g) {
      g.AddComponent<RectTransform>()->sizeDelta = {900, 100};
      auto* cell = g.AddComponent<AchievementItemUI>();
      cell->icon = Part<Image>(g, "Icon")->GetHandle<Image>();
      cell->title = Part<Text>(g, "Title")->GetHandle<Text>();
      cell->desc = Part<Text>(g, "Desc")->GetHandle<Text>();
      cell->completeImg = Child(g, "Complete", false)->GetHandle();
      cell->cantRewardImg = Child(g, "CantReward", false)->GetHandle();
      cell->rewardBtn = Part<Button>(g, "RewardBtn", false)->GetHandle<Button>();
      cell->processText = Part<Text>(g, "Progress")->GetHandle<Text>();
      cell->processSlider = Part<Slider>(g, "Slider")->GetHandle<Slider>();
      cell->itemImage = Part<Image>(g, "Item")->GetHandle<Image>();
    });
    GameObject* g = ScreenObject("AchievementUI");
    screen = g->AddComponent<AchievementUI>();
    screen->list = list->GetHandle<RecyclingList>();
    screen->rewardUI = Popup(*g)->GetHandle<CommonRewardUI>();
    screen->cellTemplate = "test/AchievementRow";
    screen->SetCollaborators({mgr, std::make_shared<TwoItems>(), {}});
  }

  // Lists the ids in displayed order; an index that has no cell at the moment is skipped.
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (int i = 0; i < list->totalCount; ++i)
      if (auto* cell = Cell<AchievementItemUI>(i)) ids.push_back(cell->data().itemConfig.id);
    return ids;
  }
  // Searches afresh each time because claiming a reward reorders the rows, so a cell kept from
  // before may show another achievement. Gives null when the id has no row.
  AchievementItemUI* CellOf(const std::string& id) {
    for (int i = 0; i < list->totalCount; ++i)
      if (auto* cell = Cell<AchievementItemUI>(i); cell && cell->data().itemConfig.id == id) return cell;
    return nullptr;
  }
  // Clicks the button as a player would and first requires that it is showing. A failed ASSERT
  // here leaves only this helper; the calling test goes on.
  void Take(const std::string& id) {
    AchievementItemUI* cell = CellOf(id);
    ASSERT_NE(cell, nullptr) << id;
    ASSERT_TRUE(Active(cell->rewardBtn)) << id;
    cell->rewardBtn.Get()->onClick.Invoke();
  }
  CommonRewardUI* popup() { return screen->rewardUI.Get(); }

  std::shared_ptr<AchievementSetting> setting = std::make_shared<AchievementSetting>();
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(nullptr);
  // Needs repository, so it must stay declared after it: members are initialised in declaration
  // order. The single store entry starts locked, which lets the third distance tier prove that it
  // unlocks it.
  std::shared_ptr<EquipStore> equipStore =
      std::make_shared<EquipStore>(std::make_shared<EquipStoreConfig>(EquipStoreConfig{{{"Locked", 100, true, -1}}}),
                                   repository, coinsShared, upload);
  std::shared_ptr<AchievementMgr> mgr;
  AchievementUI* screen = nullptr;
};

TEST_F(AchievementScreenTest, RowsShowTheirStateAndProgressAndATakenRewardMovesItsRowLast) {
  // Added records sum up, 700 + 600 = 1300, which passes the 1000 of d1 and falls short of the
  // 5000 of d2. SetRecord gives the combo its value directly.
  mgr->AddRecord(A::SumDistance, 700);
  mgr->AddRecord(A::SumDistance, 600);
  mgr->SetRecord(A::MaxCombo, 3);
  screen->Show(true);
  // d1 waits (1000 of 1000), c1 is 3 of 10, d2 the next tier at 1300 of 5000; d3 is not shown.
  ASSERT_EQ(Ids(), (std::vector<std::string>{"d1", "c1", "d2"}));
  struct Row {
    const char* id;
    bool button, cant, complete, itemLit;
    const char* progress;
    float slider;
  };
  // Text and slider stop at the goal, so d1 shows 1000 although 1300 was walked. The other sliders
  // are plain ratios, 3 / 10 and 1300 / 5000. The item picture is lit only on the row whose reward
  // can be taken.
  for (const Row& r :
       {Row{"d1", true, false, false, true, "1000 / 1000", 1.0f}, Row{"c1", false, true, false, false, "3 / 10", 0.3f},
        Row{"d2", false, true, false, false, "1300 / 5000", 0.26f}}) {
    SCOPED_TRACE(r.id);
    AchievementItemUI* cell = CellOf(r.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Active(cell->rewardBtn), r.button);
    EXPECT_EQ(Active(cell->cantRewardImg), r.cant);
    EXPECT_EQ(Active(cell->completeImg), r.complete);
    EXPECT_EQ(cell->itemImage.Get()->enabled(), r.itemLit);
    EXPECT_EQ(cell->processText.Get()->text(), r.progress);
    EXPECT_NEAR(cell->processSlider.Get()->value(), r.slider, 1e-5);
  }
  EXPECT_EQ(CellOf("d1")->title.Get()->text(), "Long Road");
  EXPECT_EQ(CellOf("d1")->icon.Get()->sprite, "achievement/SumDistance");
  EXPECT_EQ(CellOf("d1")->desc.Get()->text(), "Walk 1000 m");

  Take("d1");
  // Taken rows come after every untaken one, whatever their progress.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"c1", "d2", "d1"}));
  EXPECT_TRUE(Active(CellOf("d1")->completeImg));
  EXPECT_FALSE(Active(CellOf("d1")->rewardBtn));
  EXPECT_FALSE(mgr->CheckNewAchievement());
  // The mark and the caps are saved: a rebuilt service sees the reward taken.
  EXPECT_EQ(Caps(), 50);
  auto reloaded = std::make_shared<AchievementMgr>(coinsShared, equipStore, upload, repository, setting);
  for (const auto& info : reloaded->GetAllAchievementInfo()) {
    if (info.config.id == "d1") {
      EXPECT_TRUE(info.isGetReward);
    }
  }
}

TEST_F(AchievementScreenTest, TakingARewardShowsItsPopupAndPaysWhatItNames) {
  // Enough for all three distance tiers, whose highest goal is 10000, so each of them can be
  // claimed in turn.
  mgr->AddRecord(A::SumDistance, 20000);
  screen->Show(true);
  struct Case {
    const char* id;
    const char* sprite;
    std::string text;
    int caps;  // banked by this reward
    int hats;  // owned afterwards
    bool storeUnlocked;
  };
  int before = 0;
  // The rows build on each other: caps is the gain of that one reward, while hats and
  // storeUnlocked are the state reached so far. That is why d3 still expects one hat although it
  // grants none.
  for (const Case& c : {
           Case{"d1", "ui_bottle_cap", "50", 50, 0, false},
           Case{"d2", "equip/Hat", "1", 10, 1, false},  // caps and an item: the popup shows the item
           Case{"d3", "equip/Locked", CommonRewardUI::kUnlockText, 0, 1, true},
       }) {
    SCOPED_TRACE(c.id);
    // Hidden before each claim, so an active popup afterwards must come from that claim and not
    // from the one before.
    popup()->gameObject().SetActive(false);
    Take(c.id);
    EXPECT_TRUE(popup()->gameObject().activeSelf());
    EXPECT_EQ(popup()->icon.Get()->sprite, c.sprite);
    EXPECT_EQ(popup()->rewardCount.Get()->text(), c.text);
    EXPECT_EQ(Caps() - before, c.caps);
    before = Caps();
    EXPECT_EQ(repository->GetItemNum("Hat"), c.hats);
    EXPECT_EQ(!equipStore->GetItemInfo("Locked")->locked, c.storeUnlocked);
  }
  // Asking again for a taken reward pays nothing and shows no popup.
  popup()->gameObject().SetActive(false);
  AchievementItemData stale = CellOf("d1")->data();
  // Makes the copy claim that its reward is still open. The manager has to go by its own record of
  // d1, or the 50 caps would be paid a second time.
  stale.isGetReward = false;
  screen->GetReward(stale);
  EXPECT_EQ(Caps(), before);
  EXPECT_FALSE(popup()->gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::test
