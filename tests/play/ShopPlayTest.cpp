#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/lib/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "progression/shop/ShopScene.h"
#include "progression/shop/TvReward.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/play/TutorialsDone.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

// Day 1 played by the pilot into its tunnel. The child's own way into the shop is not built
// yet, so from the tunnel on the shop is driven through the level's and the shop's contract.
TEST(ShopPlayTest, TheTunnelShopOpensSellsAndCloses) {
  const auto dir = std::filesystem::temp_directory_path() / ("hw-shop-play-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    app::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.assetsDir = test::AssetsDir();
    o.dataDir = (dir / "save").string();
    test::SeedTutorialsDone(dir / "save");
    o.logLevel = "warn";
    o.inputScript = (dir / "input.txt").string();
    std::ofstream(o.inputScript) << "5 press Space\n5.1 release Space\n";
    auto game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Init());
    Engine& engine = game->engine();
    Input* input = engine.GetService<Input>();
    ASSERT_NE(input, nullptr);
    auto world = [&] { return engine.FindObjectOfType<GameWorld>(); };
    ChildPilot pilot;
    const double deadline = engine.time().time() + 300;
    while (engine.time().time() < deadline &&
           !(world() && world()->loadedSceneName() == "Tunnel" && world()->state() == GameStateEnum::Playing)) {
      pilot.Drive(engine, *input);
      engine.Step();
    }
    ASSERT_EQ(world() ? world()->loadedSceneName() : "", "Tunnel");
    pilot.ReleaseAll(*input);
    for (int i = 0; i < 5; ++i) engine.Step();

    auto* shop = engine.FindObjectOfType<GrandmaShop>();
    auto* level = engine.FindObjectOfType<LevelControl>();
    auto* overlay = engine.FindObjectOfType<GrandmaShopUI>(true);
    auto* tv = engine.FindObjectOfType<TV>();
    auto* coins = engine.FindObjectOfType<CoinManager>();
    auto* data = engine.FindObjectOfType<GameDataMgr>();
    ASSERT_TRUE(shop && level && overlay && tv && coins && data);
    GameObject* shopRoot = engine.Find("Shop");
    Transform* exitSign = shopRoot ? shopRoot->transform().Find("Exit") : nullptr;
    GameObject* exit = exitSign ? &exitSign->gameObject() : nullptr;
    ASSERT_NE(exit, nullptr);

    // Three goods on the shelves, each priced; nothing of the shop shows outside it.
    ASSERT_EQ(shop->goodsObjects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      Goods* goods = shop->goodsObjects[i].Get();
      ASSERT_NE(goods, nullptr);
      EXPECT_EQ(goods->transform().parent(), &shop->goodsPositions[i].Get()->transform());
      GameObject* tag = goods->priceTag.Get();
      ASSERT_NE(tag, nullptr);
      EXPECT_EQ(tag->GetComponentInChildren<Text>(true)->text(),
                std::to_string(shop->GetGoodsSale(goods->goodsConfig)));
    }
    EXPECT_FALSE(overlay->shown());
    EXPECT_FALSE(exit->activeSelf());
    EXPECT_FALSE(tv->bobbing());

    level->EnterShop();
    for (int i = 0; i < 240 && !level->inShop; ++i) engine.Step();
    ASSERT_TRUE(level->inShop);
    EXPECT_TRUE(overlay->shown());
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_TRUE(tv->bobbing());

    // A purchase with the run's caps, at the sale price.
    Goods* goods = shop->goodsObjects[0].Get();
    const int price = shop->GetGoodsSale(goods->goodsConfig);
    coins->changeRunCoin(price);
    shop->buyGoods(goods->id, coins->getRunCoin());
    EXPECT_EQ(shop->goodsObjects.size(), 2u);
    EXPECT_FALSE(goods->gameObject().activeSelf());
    EXPECT_EQ(data->gameData().grandmaPurchaseCount, 1);

    level->LeaveShop();
    for (int i = 0; i < 240 && level->inShop; ++i) engine.Step();
    EXPECT_FALSE(overlay->shown());
    EXPECT_FALSE(exit->activeSelf());
    EXPECT_FALSE(tv->bobbing());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hw
