#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/GameProgressFunctionEnum.h"
#include "foundation/store/ConstValue.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/StartButton.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/directory/DirectoryMgr.h"
#include "progression/npc/HideNPCTrigger.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/StartUI.h"
#include "progression/screens/achievement/AchievementItemUI.h"
#include "progression/screens/achievement/AchievementUI.h"
#include "progression/screens/directory/DirectoryItemUI.h"
#include "progression/screens/directory/DirectoryUI.h"
#include "progression/screens/npc/NPCUI.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraControl.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/ui/CommonRewardUI.h"
#include "run/world/GameWorld.h"
#include "tests/support/PlayFixture.h"

namespace hw {
namespace {

// The side menu's achievement and catalogue screens, played through taps on a save that has
// banked caps, both functions unlocked, one achievement reward waiting and one catalogue
// entry met but not opened.
class ProgressionScreensPlayTest : public test::PlayFixture {
 protected:
  void SetUp() override { MakeDir("hw-progression-play"); }
  // The seeded save, with what the test adds, then the game on it.
  void Launch(const std::function<void()>& alsoSave = {}) {
    SeedSave(alsoSave);
    Open(Options("", 3));
  }

  void SeedSave(const std::function<void()>& alsoSave) {
    SeedThroughLocalStore([&] {
      LocalStore::SetInt(ConstValue::SUM_COIN, 100);
      using F = GameProgressFunctionEnum;
      LocalStore::SetList(GameProgressMgr::Store::kFunctionKey,
                          std::vector<F>{F::Plane, F::GrandmaShop, F::Directory, F::Achievement});
      // Every tutorial done, so none stands over the start screen.
      std::ifstream in(std::filesystem::path(test::AssetsDir()) / "data" / "tutorials.json");
      nlohmann::json done = nlohmann::json::array();
      for (const auto& t : nlohmann::json::parse(in)) done.push_back(t.value("tutorialClass", ""));
      LocalStore::SetString("TutorialStoreData", nlohmann::json{{"_completeGuide", done}}.dump());
      LocalStore::SetList(AchievementMgr::kStoreKey, std::vector<AchievementSaveInfo>{
                                                         {AchievementType::SumDistance, 1000, "SumDistance_1", false}});
      LocalStore::SetList(DirectoryMgr::kStoreKey, std::vector<DirectorySaveInfo>{{DirectoryEnum::Child, true, false},
                                                                                  {DirectoryEnum::Father, true, true}});
      if (alsoSave) alsoSave();
    });
  }

  // A tap at the middle of a shown widget, as a finger or the mouse gives it, and a tenth of a
  // second to act on it.
  void Tap(const Component* widget) {
    ASSERT_TRUE(Shown(widget));
    PlayFixture::Tap(widget->gameObject());
    Seconds(0.1);
  }
  bool AtStartMenu() {
    bool shown = WaitForStartMenu();
    Seconds(0.2);
    return shown;
  }
  int Caps() { return LocalStore::GetInt(ConstValue::SUM_COIN, -1); }
  // Closes the reward popup once its close button works.
  void ClosePopup(CommonRewardUI* popup) {
    ASSERT_TRUE(RunUntil([&] { return popup->closeBtn.Get()->interactable; }, 2));
    Tap(popup->closeBtn.Get());
    ASSERT_TRUE(RunUntil([&] { return !Shown(popup); }, 1));
  }
};

TEST_F(ProgressionScreensPlayTest, FromTheSideMenuTheAchievementsPayTheirCapsAndTheCatalogueOpensOnce) {
  Launch();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  ASSERT_EQ(Caps(), 100);
  MenuUI* menu = Find<MenuUI>();
  ASSERT_NE(menu, nullptr);
  Tap(menu->arrowBtn.Get());
  Seconds(0.4);

  // Achievements: the waiting reward comes first; taking it shows the popup and banks its caps.
  Tap(menu->achievementBtn.Get());
  AchievementUI* achievements = Find<AchievementUI>();
  ASSERT_TRUE(Shown(achievements));
  EXPECT_FALSE(Shown(Find<StartUI>()));
  ASSERT_FALSE(achievements->rows().empty());
  EXPECT_EQ(achievements->rows().front().itemConfig.id, "SumDistance_1");
  auto* first = achievements->list.Get()->CellAt(0)->GetComponent<AchievementItemUI>();
  ASSERT_NE(first, nullptr);
  Tap(first->rewardBtn.Get());
  EXPECT_EQ(Caps(), 150);
  CommonRewardUI* popup = achievements->rewardUI.Get();
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->rewardCount.Get()->text(), "50");
  ClosePopup(popup);
  EXPECT_EQ(achievements->rows().back().itemConfig.id, "SumDistance_1") << "the taken row goes last";
  Tap(achievements->closeBtn.Get());
  EXPECT_TRUE(RunUntil([&] { return !Shown(achievements); }, 1)) << "the screen plays its closing and goes";
  EXPECT_TRUE(Shown(Find<StartUI>()));

  // The catalogue: the child is met and unopened, most entries are still "??????".
  Tap(menu->directoryBtn.Get());
  DirectoryUI* catalogue = Find<DirectoryUI>();
  ASSERT_TRUE(Shown(catalogue));
  ASSERT_EQ(catalogue->rows().size(), 35u);
  auto* child = catalogue->list.Get()->CellAt(0)->GetComponent<DirectoryItemUI>();
  auto* third = catalogue->list.Get()->CellAt(2)->GetComponent<DirectoryItemUI>();
  ASSERT_TRUE(child && third);
  EXPECT_EQ(child->enemyName.Get()->text(), catalogue->rows()[0].directoryDefine.name);
  EXPECT_TRUE(child->redPoint.Get() && child->redPoint.Get()->activeInHierarchy());
  EXPECT_EQ(third->enemyName.Get()->text(), "??????");
  Tap(child->detailBtn.Get());
  ASSERT_TRUE(Shown(catalogue->rewardBtn.Get()));
  ASSERT_NE(catalogue->figure(), nullptr);
  int paid = static_cast<int>(catalogue->rows()[0].directoryDefine.rewardBottleCap);
  Tap(catalogue->rewardBtn.Get());
  EXPECT_EQ(Caps(), 150 + paid);
  ClosePopup(catalogue->directoryRewardUI.Get());
  Tap(catalogue->rewardBtn.Get());  // now off: opening pays once
  EXPECT_EQ(Caps(), 150 + paid);
  Tap(catalogue->closeDetailBtn.Get());
  Tap(catalogue->closeBtn.Get());
  EXPECT_TRUE(RunUntil([&] { return !Shown(catalogue); }, 1));
  EXPECT_TRUE(Shown(Find<StartUI>()));

  bool opened = false;
  for (const auto& row : LocalStore::GetList<DirectorySaveInfo>(DirectoryMgr::kStoreKey, {}))
    if (row.directoryEnum == DirectoryEnum::Child) opened = row.isCheck;
  EXPECT_TRUE(opened);
  bool taken = false;
  for (const auto& row : LocalStore::GetList<AchievementSaveInfo>(AchievementMgr::kStoreKey, {}))
    if (row.id == "SumDistance_1") taken = row.isGetReward;
  EXPECT_TRUE(taken);
}

// From day 5 a character stands by the road: the child walks to it and talks, the view turns to
// it, and confirming plays the ad and grants its offer for the run.
TEST_F(ProgressionScreensPlayTest, OnDayFiveTheChildTalksToTheHiddenCharacterAndTakesItsOffer) {
  Launch([] {
    LocalStore::SetInt(DayLevelMgr::kDayCountKey, 5);
    LocalStore::SetInt(DayLevelMgr::kChosenDayKey, 5);
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  Tap(Find<StartUI>()->startBtn.Get());
  ASSERT_TRUE(RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 10));
  EXPECT_EQ(world()->loadedSceneName(), "CommercialStreetScene");
  auto* trigger = Find<HideNPCTrigger>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_TRUE(RunUntil([&] { return trigger->npcBuffInfo() != nullptr; }, 1)) << "day 5 shows a character";
  const std::string offer = trigger->npcBuffInfo()->buffId;

  // Walk right into the character's area, then press the action button until the window opens.
  Input* input = engine().GetService<Input>();
  auto* child = Find<ChildGameControl>();
  ASSERT_NE(child, nullptr);
  input->QueueKey("D", true);
  ASSERT_TRUE(RunUntil([&] { return child->isSelectNPC; }, 20));
  input->QueueKey("D", false);
  NPCUI* window = Find<NPCUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(RunUntil(
      [&] {
        input->QueueKey("K", true);
        engine().Step();
        input->QueueKey("K", false);
        return Shown(window);
      },
      5));
  auto* cameras = Find<CameraControl>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->curCam()->cameraType, CameraType::HideNpcCam);
  EXPECT_FALSE(child->gameObject().activeSelf()) << "the child steps aside while the offer shows";
  Seconds(1.2);

  Tap(window->btnConfirm.Get());
  ASSERT_TRUE(RunUntil([&] { return !Shown(window); }, 8)) << "the desktop ad answers and the offer is granted";
  auto* buffs = Find<BuffManager>();
  ASSERT_NE(buffs, nullptr);
  EXPECT_TRUE(buffs->hasBuff(offer));
  EXPECT_TRUE(trigger->hasShow());
  EXPECT_TRUE(Shown(window->getAbilityMessage.Get()));
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_TRUE(RunUntil([&] { return cameras->curCam()->cameraType != CameraType::HideNpcCam; }, 2));
  EXPECT_TRUE(RunUntil([&] { return !Shown(window->getAbilityMessage.Get()); }, NPCUI::kAbilityMessageSeconds + 1));
}

}  // namespace
}  // namespace hw
