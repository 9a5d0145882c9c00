#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "run/level/LevelControl.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/director/CommandDirector.h"

namespace hw {
namespace {

// Day 1 with its first tutorial done, headless: the tunnel's shop tutorial, left half-way and
// finished in the next run's tunnel.
class ShopTutorialPlayTest : public test::PlayFixture {
 protected:
  ChildPilot pilot;

  void SetUp() override {
    ClearCache();
    MakeDir("hw-play-shop-tutorial");
    OpenSave()->SetString("TutorialStoreData", test::LessonsDone({"BaseActionTutorial"}));
    Open(Options("", 5));
  }

  TutorialControl* control() { return engine().FindObjectOfType<TutorialControl>(); }
  LevelControl* level() { return engine().FindObjectOfType<LevelControl>(); }
  GrandmaShop* shop() { return engine().FindObjectOfType<GrandmaShop>(); }
  ChildGameControl* child() { return engine().FindObjectOfType<ChildGameControl>(); }
  bool Running(int index) {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>("GrandmaShopTutorial") &&
           c->tutorialIndex() == index;
  }
  bool InTunnel() {
    GameWorld* w = world();
    return w && w->loadedSceneName() == "Tunnel" && w->state() == GameStateEnum::Playing;
  }

  void Frame() override {
    engine().Step();
    CountRestarts();
  }
  // The start screen waits for the start key; on the road the pilot plays the child.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    double end = now() + seconds;
    while (now() < end) {
      GameWorld* w = world();
      if (w && w->state() == GameStateEnum::StartMenu && engine().time().frameCount() % 60 == 0) {
        input().QueueKey("Space", true);
        Frame();
        input().QueueKey("Space", false);
      }
      pilot.Drive(engine(), input());
      Frame();
      if (done()) {
        pilot.ReleaseAll(input());
        Frame();
        return true;
      }
    }
    pilot.ReleaseAll(input());
    return false;
  }
  // Holds the walking key towards x until the child stands there.
  bool WalkTo(float x, double seconds) {
    double end = now() + seconds;
    const char* held = nullptr;
    while (now() < end) {
      ChildGameControl* c = child();
      if (!c) return false;
      float dx = x - c->transform().position().x;
      const char* want = std::abs(dx) < 0.25f ? nullptr : (dx > 0 ? "D" : "A");
      if (want != held) {
        if (held) input().QueueKey(held, false);
        if (want) input().QueueKey(want, true);
        held = want;
      }
      if (!want) {
        Frame();
        return true;
      }
      Frame();
    }
    if (held) input().QueueKey(held, false);
    return false;
  }
  float XOf(const char* path) {
    GameObject* shopRoot = engine().Find("Shop");
    Transform* t = shopRoot ? shopRoot->transform().Find(path) : nullptr;
    return t ? t->position().x : (shopRoot ? shopRoot->transform().position().x : 0.0f);
  }
  // At the door the action key takes the child in; the shop's cut-scene then plays.
  bool EnterTheShop() {
    if (!WalkTo(XOf("Door"), 20)) return false;
    for (int tries = 0; tries < 3 && !level()->inShop; ++tries) {
      PressKey("K");
      RunUntil([&] { return level() && level()->inShop; }, 6);
    }
    return level() && level()->inShop;
  }
};

TEST_F(ShopTutorialPlayTest, LeftAfterItsFirstSceneItResumesAtTheNextTunnelAndCompletes) {
  // Scene 0 waits for the child to go in.
  ASSERT_TRUE(PlayUntil([&] { return InTunnel(); }, 400));
  ASSERT_TRUE(RunUntil([&] { return Running(1); }, 5));
  const auto& handlers = engine().FindObjectOfType<CommandDirector>()->commandDisposeMap();
  for (CommandType type : {CommandType::WaitEnterShop, CommandType::GrandmaSayByShop, CommandType::WaitBuyGoods,
                           CommandType::ShopGoodsDiscount, CommandType::ShowShopTVTip})
    EXPECT_TRUE(handlers.contains(type)) << EnumName(type);
  EXPECT_FALSE(handlers.contains(CommandType::WaitBuyEquipGoods));
  ASSERT_TRUE(EnterTheShop());

  // Scene 1: her lines, the arrows over the goods, everything free; he buys nothing.
  ASSERT_TRUE(RunUntil([&] { return Running(2); }, 2));
  GrandmaShopDialogText* bubble = engine().FindObjectOfType<GrandmaShopDialogText>();
  GrandmaShopTipControl* tips = engine().FindObjectOfType<GrandmaShopTipControl>();
  ASSERT_TRUE(bubble && tips);
  ASSERT_TRUE(RunUntil([&] { return bubble->shown(); }, 2));
  ASSERT_TRUE(RunUntil([&] { return tips->timerRunning(); }, 20));
  EXPECT_EQ(shop()->goodsDiscount, 0);
  for (const auto& goods : shop()->goodsObjects) EXPECT_EQ(shop()->GetGoodsSale(goods.Get()->goodsConfig), 0);

  // Out through the exit and on to the tunnel's end: the tutorial failed in scene 1.
  ASSERT_TRUE(WalkTo(XOf("Exit"), 20));
  ASSERT_TRUE(RunUntil([&] { return !level()->inShop; }, 6));
  ASSERT_TRUE(PlayUntil([&] { return restarts == 1; }, 200));

  // The next run's first level knows no shop tutorial and keeps the resume point for the tunnel.
  ASSERT_TRUE(PlayUntil(
      [&] {
        return world() && world()->loadedSceneName() == "MainScene" && world()->state() == GameStateEnum::Playing;
      },
      60));
  EXPECT_FALSE(control()->curTutorialName().has_value());
  ASSERT_TRUE(PlayUntil([&] { return InTunnel(); }, 400));
  // Resumed at scene 1 from its restart list: it waits for the child at the entrance again.
  ASSERT_TRUE(RunUntil([&] { return Running(2); }, 5));
  EXPECT_EQ(shop()->goodsDiscount, 1);
  ASSERT_TRUE(EnterTheShop());
  bubble = engine().FindObjectOfType<GrandmaShopDialogText>();
  tips = engine().FindObjectOfType<GrandmaShopTipControl>();
  ASSERT_TRUE(bubble && tips);
  ASSERT_TRUE(RunUntil([&] { return shop()->goodsDiscount == 0; }, 20));

  // This time he takes the goods at the middle shelf, free; then the TV arrow and its line.
  ASSERT_TRUE(WalkTo(XOf("Shelf1"), 10));
  const std::size_t before = shop()->goodsObjects.size();
  PressKey("K");
  ASSERT_TRUE(RunUntil([&] { return Running(3); }, 3));
  EXPECT_LT(shop()->goodsObjects.size(), before);
  ASSERT_TRUE(RunUntil([&] { return tips->tvArrow.Get() && tips->tvArrow.Get()->activeSelf(); }, 3));
  EXPECT_EQ(shop()->goodsDiscount, 1);
  ASSERT_TRUE(RunUntil([&] { return !control()->curTutorialName().has_value(); }, 20));
  EXPECT_FALSE(tips->tvArrow.Get()->activeSelf());
  EXPECT_FALSE(bubble->shown());
  EXPECT_EQ(restarts, 1);

  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetString("TutorialStoreData", ""),
            R"({"_completeGuide":["BaseActionTutorial","GrandmaShopTutorial"]})");
}

}  // namespace
}  // namespace hw
