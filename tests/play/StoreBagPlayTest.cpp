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
    auto save = PreferenceStore::Open((dir / "save").string());
    LocalStore::SetStore(save);
    LocalStore::SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
    LocalStore::SetInt(CoinManager::kSumCoinKey, 1000);
    LocalStore::SetString(TutorialMgr::kStoreKey,
                          R"({"_completeGuide":["BaseActionTutorial","GrandmaShopTutorial","PlaneTutorial",)"
                          R"("BoomTutorial","EquipShopTutorial","BagTutorial","GhostStreetStory"]})");
    LocalStore::SetList<GameProgressFunctionEnum>(
        GameProgressMgr::Store::kFunctionKey,
        {GameProgressFunctionEnum::EquipShop, GameProgressFunctionEnum::Bag, GameProgressFunctionEnum::Plane});
    LocalStore::SetStore(nullptr);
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
  app::AppOptions o;
  o.headless = true;
  o.seed = 1;
  o.assetsDir = test::AssetsDir();
  o.dataDir = (dir / "save").string();
  o.logLevel = "warn";
  game = std::make_unique<app::GameApp>(o);
  ASSERT_TRUE(game->Init());
  auto world = [&] { return engine().FindObjectOfType<GameWorld>(); };
  ASSERT_TRUE(RunUntil(
      [&] {
        return Up(Find<StartUI>() ? &Find<StartUI>()->gameObject() : nullptr) && world() &&
               world()->state() == GameStateEnum::StartMenu;
      },
      30));
  Frames(10);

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

}  // namespace
}  // namespace hw
