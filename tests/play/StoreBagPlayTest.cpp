#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/boot/GameUpgrade.h"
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
#include "tests/support/TestAssets.h"
#include "tutorial/effect/RectMask.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw {
namespace {

// From a save with banked caps and the tutorials done: the side menu's store sells an item,
// the bag wears it, day 1 is played to its end and the reward screen is closed; the save
// then holds what a player did.
class StoreBagPlayTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::unique_ptr<app::GameApp> game;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("hw-storebag-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // A save with these caps, these lessons done and these functions open.
  void Seed(int caps, const std::string& doneLessons, const std::vector<GameProgressFunctionEnum>& functions) {
    auto save = PreferenceStore::Open((dir / "save").string());
    LocalStore::SetStore(save);
    LocalStore::SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    LocalStore::SetInt(CoinManager::kSumCoinKey, caps);
    LocalStore::SetString(TutorialMgr::kStoreKey, R"({"_completeGuide":[)" + doneLessons + "]}");
    LocalStore::SetList<GameProgressFunctionEnum>(GameProgressMgr::Store::kFunctionKey, functions);
    LocalStore::SetStore(nullptr);
  }
  static constexpr const char* kRoadLessons =
      R"("BaseActionTutorial","GrandmaShopTutorial","PlaneTutorial","BoomTutorial","GhostStreetStory")";
  void Launch(std::uint32_t seed) {
    app::AppOptions o;
    o.headless = true;
    o.seed = seed;
    o.assetsDir = test::AssetsDir();
    o.dataDir = (dir / "save").string();
    o.logLevel = "warn";
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Init());
  }
  GameWorld* world() { return engine().FindObjectOfType<GameWorld>(); }
  bool AtStartMenu() {
    bool at = RunUntil(
        [&] {
          return Up(Find<StartUI>() ? &Find<StartUI>()->gameObject() : nullptr) && world() &&
                 world()->state() == GameStateEnum::StartMenu;
        },
        30);
    Frames(10);
    return at;
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dir);
  }

  Engine& engine() { return game->engine(); }
  double now() { return engine().time().time(); }
  template <class T>
  T* Find() {
    return engine().FindObjectOfType<T>(true);
  }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, const std::function<void()>& each = {}) {
    double end = now() + maxSeconds;
    while (now() < end) {
      if (each) each();
      engine().Step();
      if (done()) return true;
    }
    return false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().Step();
  }
  static bool Up(GameObject* g) { return g && g->activeInHierarchy(); }
  template <class C>
  static bool Up(const Handle<C>& c) {
    return c.Get() && c.Get()->gameObject().activeInHierarchy();
  }
  // A tap at the middle of a widget, as a finger gives it, and a few frames to act on it.
  void Tap(GameObject& widget) {
    auto* rect = widget.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << widget.name();
    Rect r = rect->ScreenRect();
    Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    Input* input = engine().GetService<Input>();
    input->QueuePointer(kTapPointer, PointerPhase::Down, at);
    input->QueuePointer(kTapPointer, PointerPhase::Up, at);
    Frames(3);
  }
  template <class C>
  void Tap(const Handle<C>& c) {
    ASSERT_TRUE(c.Get());
    Tap(c.Get()->gameObject());
  }
  static constexpr int kTapPointer = 7;

  void OpenMenuFor(const Handle<Button>& button) {
    auto* menu = Find<MenuUI>();
    ASSERT_NE(menu, nullptr);
    if (!menu->isOpen) {
      Tap(menu->arrowBtn);
      Frames(30);  // the slide
    }
    ASSERT_TRUE(Up(button));
    Tap(button);
  }
};

TEST_F(StoreBagPlayTest, BuyWearPlayDayOneAndTakeTheReward) {
  Seed(1000, std::string(kRoadLessons) + R"(,"EquipShopTutorial","BagTutorial")",
       {GameProgressFunctionEnum::EquipShop, GameProgressFunctionEnum::Bag, GameProgressFunctionEnum::Plane});
  Launch(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AtStartMenu());

  // The store, on its equipment tab: buy the first row.
  OpenMenuFor(Find<MenuUI>()->shopBtn);
  auto* store = Find<SystemStoreUI>();
  ASSERT_TRUE(RunUntil([&] { return store && Up(&store->gameObject()); }, 2));
  auto* equipTab = Find<EquipStoreUI>();
  ASSERT_TRUE(Up(&equipTab->gameObject()));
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
  ASSERT_TRUE(RunUntil([&] { return !Up(&store->gameObject()) && Up(&Find<StartUI>()->gameObject()); }, 2));

  // The bag: wear what was bought.
  OpenMenuFor(Find<MenuUI>()->bagBtn);
  auto* bag = Find<RepositoryUI>();
  ASSERT_TRUE(RunUntil([&] { return bag && Up(&bag->gameObject()); }, 2));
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
  ASSERT_TRUE(RunUntil([&] { return !Up(&bag->gameObject()) && Up(&Find<StartUI>()->gameObject()); }, 2));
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
  ASSERT_TRUE(RunUntil([&] { return Up(next); }, 5));
  Tap(next);
  auto* reward = Find<EndGameRewarUI>();
  ASSERT_TRUE(RunUntil(
      [&] { return Up(&reward->gameObject()) && Up(reward->closeBtn) && reward->closeBtn.Get()->interactable; }, 5));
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
    Seed(0, kRoadLessons, {GameProgressFunctionEnum::EquipShop, GameProgressFunctionEnum::Plane});
  }
  bool Done(const char* lesson) {
    return LocalStore::GetString(TutorialMgr::kStoreKey, "").find('"' + std::string(lesson) + '"') != std::string::npos;
  }
  GameObject* Hand() {
    for (const char* name : {"EquipHand", "BagHand"})
      if (GameObject* g = engine().Find(name); Up(g)) return g;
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
      const Vec2 point{hand.x + hand.width / 2, hand.y + hand.height / 2};
      EXPECT_TRUE(point.x > hole.x && point.x < hole.x + hole.width && point.y > hole.y &&
                  point.y < hole.y + hole.height)
          << "tap " << taps << ": the hand points outside the hole";
      Handle<GameObject> tapped = at->GetHandle();
      Tap(*at);
      // The hand goes once the step is done: a closing screen takes its clip's length.
      RunUntil([&] { return !Up(tapped.Get()); }, 2);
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
    ASSERT_TRUE(Up(&bag->gameObject()));
    Tap(bag->closeBtn);
    EXPECT_TRUE(RunUntil([&] { return !Up(&bag->gameObject()) && Up(&Find<StartUI>()->gameObject()); }, 2));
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
