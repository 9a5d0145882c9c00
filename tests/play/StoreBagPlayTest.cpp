#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/contracts/GameProgressFunctionEnum.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/StartButton.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/directory/DirectoryMgr.h"
#include "progression/equip/EquipStore.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/repository/Repository.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/StartUI.h"
#include "progression/screens/bag/RepositoryItem.h"
#include "progression/screens/bag/RepositoryUI.h"
#include "progression/screens/store/EquipStoreItemUI.h"
#include "progression/screens/store/EquipStoreUI.h"
#include "progression/screens/store/SystemStoreUI.h"
#include "run/coin/CoinManager.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tutorial/effect/RectMask.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw {
namespace {

// From a save with banked caps and the tutorials done: the side menu's store sells an item,
// the bag wears it, day 1 is played to its end and the reward screen is closed; the save
// then holds what a player did.
class StoreBagPlayTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    MakeDir("hw-storebag-play");
    tapFrames = 3;
  }
  // A save with these caps, these lessons done and these functions open.
  void Seed(int caps, const std::string& doneLessons, const std::vector<GameProgressFunctionEnum>& functions) {
    SeedThroughLocalStore([&] {
      LocalStore::SetInt(CoinManager::kSumCoinKey, caps);
      LocalStore::SetString(TutorialMgr::kStoreKey, doneLessons);
      LocalStore::SetList<GameProgressFunctionEnum>(GameProgressMgr::Store::kFunctionKey, functions);
    });
  }
  // The lessons of the road, and more.
  static std::string RoadLessonsAnd(std::initializer_list<std::string_view> more) {
    std::vector<std::string_view> all{"BaseActionTutorial", "GrandmaShopTutorial", "PlaneTutorial", "BoomTutorial",
                                      "GhostStreetStory"};
    all.insert(all.end(), more);
    return test::LessonsDone(all);
  }
  void Launch(std::uint32_t seed) { Open(Options("", seed)); }
  bool AtStartMenu() {
    bool at = WaitForStartMenu();
    Frames(10);
    return at;
  }

  void OpenMenuFor(const Handle<Button>& button) {
    auto* menu = Find<MenuUI>();
    ASSERT_NE(menu, nullptr);
    if (!menu->isOpen) {
      Tap(menu->arrowBtn);
      Frames(30);  // the slide
    }
    ASSERT_TRUE(Shown(button));
    Tap(button);
  }
};

TEST_F(StoreBagPlayTest, BuyWearPlayDayOneAndTakeTheReward) {
  Seed(1000, RoadLessonsAnd({"EquipShopTutorial", "BagTutorial"}),
       {GameProgressFunctionEnum::EquipShop, GameProgressFunctionEnum::Bag, GameProgressFunctionEnum::Plane});
  Launch(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());

  // The store, on its equipment tab: buy the first row.
  OpenMenuFor(Find<MenuUI>()->shopBtn);
  auto* store = Find<SystemStoreUI>();
  ASSERT_TRUE(RunUntil([&] { return Shown(store); }, 2));
  auto* equipTab = Find<EquipStoreUI>();
  ASSERT_TRUE(Shown(equipTab));
  Frames(20);
  GameObject* first = equipTab->scrollRectList.Get()->CellAt(0);
  ASSERT_NE(first, nullptr);
  auto* row = first->GetComponent<EquipStoreItemUI>();
  const std::string bought = row->data.itemConfig.templateID;
  const int price = row->data.price;
  ASSERT_FALSE(bought.empty());
  Tap(row->buyBtn);
  EXPECT_TRUE(equipTab->itemData[0].hasSold);
  EXPECT_EQ(LocalStore::GetInt(CoinManager::kSumCoinKey, 0), 1000 - price);
  Tap(store->closeBtn);
  ASSERT_TRUE(RunUntil([&] { return !Shown(store) && Shown(Find<StartUI>()); }, 2));

  // The bag: wear what was bought.
  OpenMenuFor(Find<MenuUI>()->bagBtn);
  auto* bag = Find<RepositoryUI>();
  ASSERT_TRUE(RunUntil([&] { return Shown(bag); }, 2));
  Frames(20);
  int index = -1;
  for (const auto& r : bag->equipItemArr)
    if (r.itemInfo.templateID == bought) index = r.index;
  ASSERT_GE(index, 0);
  GameObject* cell = bag->scrollRectList.Get()->CellAt(index);
  ASSERT_NE(cell, nullptr);
  Tap(cell->GetComponent<RepositoryItem>()->content);
  EXPECT_TRUE(bag->equipItemArr[static_cast<std::size_t>(index)].hasSelect);
  Tap(bag->closeBtn);
  ASSERT_TRUE(RunUntil([&] { return !Shown(bag) && Shown(Find<StartUI>()); }, 2));
  Frames(20);

  // Day 1, from the start button to its end.
  Tap(Find<StartUI>()->startBtn);
  ASSERT_TRUE(RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 5));
  int ends = 0;
  bool won = false;
  Handle<GameWorld> watched;
  ScopedConnection endLink;
  ChildPilot pilot;
  Input* input = engine().GetService<Input>();
  auto watch = [&] {
    if (GameWorld* w = world(); w && watched.Get() != w) {
      watched = w->GetHandle<GameWorld>();
      endLink = w->onEndGameEvent.Subscribe([&](int, bool victory, bool) {
        ++ends;
        won = victory;
      });
    }
  };
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 400,
                       [&] {
                         watch();
                         pilot.Drive(engine(), *input);
                       }));
  pilot.ReleaseAll(*input);
  std::map<std::string, std::int64_t> records;
  for (const auto& r : LocalStore::GetList<AchievementSaveInfo>(AchievementMgr::kStoreKey, {}))
    records[r.id] = r.record;
  EXPECT_EQ(records["SuccessDay_1"], won ? 1 : 0);
  EXPECT_GT(records["SumDistance_1"], 0);
  const int runCaps = Find<CoinManager>()->getRunCoin();

  // The end screen's button, then the reward screen's close, which banks the run's caps.
  EndUI* end = Find<EndUI>();
  const Handle<StartButton>& next = won ? end->nextDayBtn : end->startBtn;
  ASSERT_TRUE(RunUntil([&] { return Shown(next); }, 5));
  Tap(next);
  auto* reward = Find<EndGameRewarUI>();
  ASSERT_TRUE(
      RunUntil([&] { return Shown(reward) && Shown(reward->closeBtn) && reward->closeBtn.Get()->interactable; }, 5));
  Frames(2);
  Tap(reward->closeBtn);
  ASSERT_TRUE(
      RunUntil([&] { return world() && world()->state() == GameStateEnum::StartMenu && ends == 1; }, 10, watch));
  Frames(30);

  // What the save holds.
  EXPECT_EQ(LocalStore::GetInt(CoinManager::kSumCoinKey, 0), 1000 - price + runCaps);
  EXPECT_NE(LocalStore::GetString(EquipStore::kStoreKey, "").find(bought), std::string::npos);
  EXPECT_NE(LocalStore::GetString(Repository::kStoreKey, "").find(bought), std::string::npos);
  EXPECT_NE(LocalStore::GetString("ChildEquipStore1", "").find(bought), std::string::npos);
  std::map<std::string, std::int64_t> after;
  for (const auto& r : LocalStore::GetList<AchievementSaveInfo>(AchievementMgr::kStoreKey, {})) after[r.id] = r.record;
  EXPECT_EQ(after, records) << "one end feeds the records once";
  std::map<DirectoryEnum, bool> met;
  for (const auto& r : LocalStore::GetList<DirectorySaveInfo>(DirectoryMgr::kStoreKey, {}))
    met[r.directoryEnum] = r.unlock;
  EXPECT_TRUE(met[DirectoryEnum::Child]);
  EXPECT_TRUE(met[DirectoryEnum::Father]);
  EXPECT_GT(std::count_if(met.begin(), met.end(), [](const auto& m) { return m.second; }), 2) << "no kind met";
}

// A player who has won day 1 is led by the hand: the menu, the store, the free item, the
// store's close, the bag and the item worn. The tests tap only where the hand points; the
// masks let nothing else through.
class MenuLessonsPlayTest : public StoreBagPlayTest {
 protected:
  void SetUp() override {
    StoreBagPlayTest::SetUp();
    Seed(0, RoadLessonsAnd({}), {GameProgressFunctionEnum::EquipShop, GameProgressFunctionEnum::Plane});
  }
  bool Done(const char* lesson) {
    return LocalStore::GetString(TutorialMgr::kStoreKey, "").find('"' + std::string(lesson) + '"') != std::string::npos;
  }
  GameObject* Hand() {
    for (const char* name : {"EquipHand", "BagHand"})
      if (GameObject* g = engine().Find(name); Shown(g)) return g;
    return nullptr;
  }
  // Taps where the hand points, once its hole has closed in, until `enough` or `most` taps.
  int FollowTheHand(int most, const std::function<bool()>& enough) {
    int taps = 0;
    for (; taps < most && !enough(); ++taps) {
      GameObject* at = nullptr;
      if (!RunUntil([&] { return (at = Hand()) != nullptr || enough(); }, 5) || !at) break;
      // Till the hole lands the mask holds every tap.
      auto* mask = engine().FindObjectOfType<RectMask>();
      EXPECT_TRUE(RunUntil([&] { return mask && mask->hasFinish; }, 3)) << "the hole never landed";
      if (!(at = Hand())) break;
      Rect hole = mask->frame()->ScreenRect();
      Rect hand = at->GetComponent<RectTransform>()->ScreenRect();
      const Vec2 point = Middle(hand);
      EXPECT_TRUE(point.x > hole.x && point.x < hole.x + hole.width && point.y > hole.y &&
                  point.y < hole.y + hole.height)
          << "tap " << taps << ": the hand points outside the hole";
      Handle<GameObject> tapped = at->GetHandle();
      Tap(*at);
      // The hand goes once the step is done: a closing screen takes its clip's length.
      RunUntil([&] { return !Shown(tapped.Get()); }, 2);
    }
    return taps;
  }
  void ExpectTheItemWornAndTheMenuBack() {
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(LocalStore::GetInt(CoinManager::kSumCoinKey, -1), 0) << "the lesson's item is free";
    EXPECT_NE(LocalStore::GetString(Repository::kStoreKey, "").find("Banana"), std::string::npos);
    EXPECT_NE(LocalStore::GetString("ChildEquipStore1", "").find("Banana"), std::string::npos) << "worn";
    // The lessons over, the bag closes as any screen does and the start screen is back.
    auto* bag = Find<RepositoryUI>();
    ASSERT_TRUE(Shown(bag));
    Tap(bag->closeBtn);
    EXPECT_TRUE(RunUntil([&] { return !Shown(bag) && Shown(Find<StartUI>()); }, 2));
  }
};

TEST_F(MenuLessonsPlayTest, TheStoreAndBagLessonsLeadThePlayerToBuyAndWear) {
  Launch(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  auto both = [&] { return Done("EquipShopTutorial") && Done("BagTutorial"); };
  EXPECT_EQ(FollowTheHand(10, both), 6) << "the arrow, the store, buy, close, the bag, the item";
  EXPECT_TRUE(both());
  ExpectTheItemWornAndTheMenuBack();
}

// The app closed between the purchase and the bag: the bag lesson resumes from a closed menu.
TEST_F(MenuLessonsPlayTest, ClosedBeforeTheBagTheBagLessonResumesFromTheMenu) {
  Launch(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  ASSERT_EQ(FollowTheHand(4, [] { return false; }), 4) << "the arrow, the store, buy, close";
  ASSERT_TRUE(Done("EquipShopTutorial"));
  ASSERT_FALSE(Done("BagTutorial"));
  game.reset();

  Launch(2);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  EXPECT_EQ(FollowTheHand(10, [&] { return Done("BagTutorial"); }), 3) << "the arrow, the bag, the item";
  EXPECT_TRUE(Done("BagTutorial"));
  ExpectTheItemWornAndTheMenuBack();
  game.reset();

  // Done is done: the next launch leads nowhere.
  Launch(3);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());
  Frames(60);
  EXPECT_EQ(Hand(), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<RectMask>(), nullptr);
}

}  // namespace
}  // namespace hw
