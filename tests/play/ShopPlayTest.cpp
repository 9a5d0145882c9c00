#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/IChildEquipStatus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopScene.h"
#include "progression/shop/TvReward.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/ui/CommonRewardUI.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

// The assets with the channel's ads switched off: the shop TV pays at once.
void CopyAssetsWithoutAds(const std::filesystem::path& to) {
  std::filesystem::copy(test::AssetsDir(), to, std::filesystem::copy_options::recursive);
  const auto scene = to / "scenes" / "SystemScene.json";
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(scene));
  bool set = false;
  std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& j) {
    if (j.is_object()) {
      if (j.value("type", "") == "GameSetting") {
        j["adSwitch"] = false;
        set = true;
      }
      for (auto& [k, v] : j.items()) walk(v);
    } else if (j.is_array()) {
      for (auto& v : j) walk(v);
    }
  };
  walk(doc);
  ASSERT_TRUE(set);
  std::ofstream(scene) << doc.dump(1);
}

class ShopPlayTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    MakeDir("hw-shop-play");
    tapFrames = 2;
    CopyAssetsWithoutAds(dir / "assets");
    // The shop's own tutorial would hold the screen with its speech box.
    OpenSave()->SetString("TutorialStoreData", test::LessonsDone({"GrandmaShopTutorial"}));
    app::AppOptions o = Options("5 press Space\n5.1 release Space\n", 1);
    o.assetsDir = (dir / "assets").string();
    SeedTutorialsDone();
    Open(o);
    ASSERT_NE(engine().GetService<Input>(), nullptr);
  }

  ChildGameControl* Child() { return engine().FindObjectOfType<ChildGameControl>(); }
  float ChildX() { return Child()->transform().position().x; }
  // Frames until the condition holds, looked at before the first; false once `seconds` of game
  // time have passed.
  bool RunUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
    const double deadline = now() + seconds;
    while (!done()) {
      if (now() > deadline) return false;
      if (each) each();
      engine().Step();
    }
    return true;
  }

  // Holds the walk keys until the child stands within reach of x.
  bool WalkTo(float x, float reach = 0.25f) {
    bool right = false, left = false;
    bool arrived = RunUntil([&] { return std::fabs(ChildX() - x) <= reach; }, 10,
                            [&] {
                              bool r = ChildX() < x, l = !r;
                              if (r != right) input().QueueKey("D", right = r);
                              if (l != left) input().QueueKey("A", left = l);
                            });
    if (right) input().QueueKey("D", false);
    if (left) input().QueueKey("A", false);
    Frames(2);
    return arrived;
  }
};

// Day 1 played by the pilot into its tunnel; from there the child walks in at the door,
// watches the TV from the overlay's button, buys what stands on a shelf and walks out at
// the exit, all by the player's keys and taps.
TEST_F(ShopPlayTest, TheChildWalksInWatchesTheTvBuysAndWalksOut) {
  auto world = [&] { return engine().FindObjectOfType<GameWorld>(); };
  ChildPilot pilot;
  ASSERT_TRUE(RunUntil(
      [&] { return world() && world()->loadedSceneName() == "Tunnel" && world()->state() == GameStateEnum::Playing; },
      300, [&] { pilot.Drive(engine(), input()); }));
  pilot.ReleaseAll(input());
  Frames(5);

  auto* shop = engine().FindObjectOfType<GrandmaShop>();
  auto* level = engine().FindObjectOfType<LevelControl>();
  auto* overlay = engine().FindObjectOfType<GrandmaShopUI>(true);
  auto* tv = engine().FindObjectOfType<TV>();
  auto* coins = engine().FindObjectOfType<CoinManager>();
  auto* data = engine().FindObjectOfType<GameDataMgr>();
  ChildGameControl* child = Child();
  ASSERT_TRUE(shop && level && overlay && tv && coins && data && child);
  GameObject* shopRoot = engine().Find("Shop");
  ASSERT_NE(shopRoot, nullptr);
  GameObject* exit = &shopRoot->transform().Find("Exit")->gameObject();
  // Between the shopkeeper and the first shelf: he arrives standing at no goods.
  const float door = shopRoot->transform().Find("Door")->position().x;
  auto upload = std::make_shared<test::FakeUpload>();
  GrandmaShop::Collaborators shopSide = shop->collaborators();
  shopSide.upload = upload;
  shop->SetCollaborators(shopSide);

  // Three goods on the shelves, each priced; nothing of the shop shows outside it.
  ASSERT_EQ(shop->goodsObjects.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    Goods* goods = shop->goodsObjects[i].Get();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->transform().parent(), &shop->goodsPositions[i].Get()->transform());
    EXPECT_EQ(goods->priceTag.Get()->GetComponentInChildren<Text>(true)->text(),
              std::to_string(shop->GetGoodsSale(goods->goodsConfig)));
  }
  EXPECT_FALSE(overlay->shown());
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_FALSE(tv->bobbing());

  // Away from the door the action does not lead in; under it, it does.
  ASSERT_TRUE(WalkTo(door - 4));
  PressKey("K");
  Frames(30);
  EXPECT_FALSE(level->inShop);
  ASSERT_TRUE(WalkTo(door));
  PressKey("K");
  ASSERT_TRUE(RunUntil([&] { return level->inShop && child->canOperate(); }, 5));
  EXPECT_TRUE(overlay->shown());
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_TRUE(tv->bobbing());
  EXPECT_NEAR(child->transform().localScale().y, 0.7f, 1e-3f);

  // The overlay's TV button pays the TV's caps at once, shown in the popup; only once.
  const int capsBefore = coins->getRunCoin();
  Tap(overlay->tvButton.Get()->gameObject());
  const int paid = coins->getRunCoin() - capsBefore;
  EXPECT_EQ(paid, 300);
  EXPECT_TRUE(shop->hasWatchTv());
  CommonRewardUI* popup = overlay->apoRewardUI.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->rewardCount.Get()->text(), "300");
  Frames(60);
  Tap(popup->closeBtn.Get()->gameObject());
  Frames(30);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  Frames(200);
  Tap(overlay->tvButton.Get()->gameObject());
  EXPECT_EQ(coins->getRunCoin() - capsBefore, 300) << "the TV pays once per visit";

  // At a shelf the goods lifts and the action buys it with the run's caps.
  Goods* goods = shop->goodsObjects[0].Get();
  const GameGoodsConfig row = goods->goodsConfig;
  const int price = shop->GetGoodsSale(row);
  ASSERT_LE(price, coins->getRunCoin());
  ASSERT_TRUE(WalkTo(goods->transform().position().x));
  ASSERT_TRUE(RunUntil([&] { return goods->goodsShowState == GoodsShowState::Up; }, 1));
  EXPECT_EQ(child->goodsOnSelected, goods->id);
  ChildStatus* status = engine().FindObjectOfType<ChildStatus>();
  ASSERT_NE(status, nullptr);
  const int levelBefore = status->getGoodsStatus(row.goodsType);
  const int capsBeforeBuy = coins->getRunCoin();
  PressKey("K");
  EXPECT_EQ(coins->getRunCoin(), capsBeforeBuy - price);
  EXPECT_FALSE(goods->gameObject().activeSelf());
  EXPECT_EQ(shop->goodsObjects.size(), 2u);
  EXPECT_EQ(data->gameData().grandmaPurchaseCount, 1);
  EXPECT_EQ(status->getGoodsStatus(row.goodsType), levelBefore + (row.upgradePrice > 0 ? 1 : 0));
  if (!row.equipId.empty()) {
    EXPECT_TRUE(status->equipStatus()->equipSet().count(row.equipId)) << row.equipId;
  }
  ASSERT_EQ(upload->reports.size(), 1u);
  EXPECT_EQ(upload->reports[0], "BuyGrandmaShop:" + std::string(EnumName(row.goodsType)) +
                                    ":1:" + std::to_string(static_cast<int>(row.price)));

  // The exit sign leads out; the overlay and the hint go with the shop.
  input().QueueKey("A", true);
  ASSERT_TRUE(RunUntil([&] { return !child->canOperate(); }, 10)) << "never reached the exit";
  input().QueueKey("A", false);
  ASSERT_TRUE(RunUntil([&] { return !level->inShop && child->canOperate(); }, 5));
  EXPECT_FALSE(overlay->shown());
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_FALSE(tv->bobbing());
  EXPECT_NEAR(child->transform().localScale().y, 1, 1e-3f);
}

}  // namespace
}  // namespace hw
