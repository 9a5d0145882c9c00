#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/child/IGrandmaShop.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameGoodsConfig.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/ui/UIControl.h"
#include "tests/actors/child/ChildTestDoubles.h"
#include "tests/actors/entity/EntityFixture.h"

namespace hw::test {
namespace {

class FakeShop : public Component, public IGrandmaShop {
 public:
  std::vector<std::pair<std::string, int>> asked;
  int sale = 7;
  void buyGoods(const std::string& id, int coins) override { asked.emplace_back(id, coins); }
  int GetGoodsSale(const GameGoodsConfig&) const override { return sale; }
  bool hasWatchTv() const override { return watched; }
  void SetHasWatchTv(bool value) override { watched = value; }
  bool watched = false;
};

class FakeNpc : public Component, public IHideNpcTrigger {
 public:
  NpcBuffInfo offer{"NPC_BUFF", "npc/intro"};
  bool offering = true;
  bool shown = false;
  const NpcBuffInfo* TouchNpcAndGetNpcBuff() override { return offering ? &offer : nullptr; }
  bool hasShow() const override { return shown; }
  void SetHasShow(bool value) override { shown = value; }
};

class ChildShopTest : public EntityFixture {
 protected:
  void SetUp() override {
    EntityFixture::SetUp();
    GameObject* system = engine.CreateGameObject("SystemScene");
    boom = system->AddComponent<BoomManager>();
    buffMgr = system->AddComponent<BuffManager>();
    buffMgr->SetBuffConfigs(&setting->buffConfigs);
    BuffConfig shoes;
    shoes.buffId = "SHOES_BUFF";
    shoes.duration = 9999;
    shoes.effect = 1;
    shoes.buffEffectType = BuffEffectType::AddSpeed;
    setting->buffConfigs.push_back(shoes);
    coins = system->AddComponent<CoinManager>();
    status->boomManager = boom->GetHandle<BoomManager>();
    status->SetBuffSource(std::shared_ptr<IChildBuffSource>(buffMgr, [](IChildBuffSource*) {}));
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
    ui = level->gameObject().AddComponent<UIControl>();
    shop = engine.CreateGameObject("Shop")->AddComponent<FakeShop>();
    dad = engine.CreateGameObject("Dad")->AddComponent<FakeFather>();
    child = engine.CreateGameObject("Kid")->AddComponent<ChildGameControl>();
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.father = dad->GetHandle<ISupportableFather>();
    col.coins = coins->GetHandle<CoinManager>();
    col.levelCtl = level->GetHandle<LevelControl>();
    col.uiCtl = ui->GetHandle<UIControl>();
    child->SetCollaborators(std::move(col));
    child->SetGrandmaShop(shop->GetHandle<IGrandmaShop>());
    Frames(1);
  }
  BoomManager* boom = nullptr;
  BuffManager* buffMgr = nullptr;
  CoinManager* coins = nullptr;
  LevelControl* level = nullptr;
  UIControl* ui = nullptr;
  FakeShop* shop = nullptr;
  FakeFather* dad = nullptr;
  ChildGameControl* child = nullptr;
};

TEST_F(ChildShopTest, BuyingAsksTheShopOnlyInsideWithGoodsSelected) {
  coins->changeRunCoin(30);
  child->goodsOnSelected = "SHOES";
  EXPECT_FALSE(child->RunActionPipeline()) << "not in the shop";
  level->inShop = true;
  child->goodsOnSelected.clear();
  EXPECT_FALSE(child->RunActionPipeline()) << "nothing selected";
  child->goodsOnSelected = "SHOES";
  EXPECT_TRUE(child->RunActionPipeline());
  ASSERT_EQ(shop->asked.size(), 1u);
  EXPECT_EQ(shop->asked[0], (std::pair<std::string, int>{"SHOES", 30}));
}

TEST_F(ChildShopTest, APurchasePaysTheSaleAndGrantsWhatTheRowGives) {
  coins->changeRunCoin(30);
  GameGoodsConfig shoes;
  shoes.goodsType = GoodsType::Shoes;
  shoes.buffId = "SHOES_BUFF";
  shoes.upgradePrice = 5;
  shop->OnBuySuccessInApoShop.Raise(shoes);
  EXPECT_EQ(coins->getRunCoin(), 23);
  EXPECT_TRUE(buffMgr->hasBuff("SHOES_BUFF"));
  EXPECT_EQ(status->getGoodsStatus(GoodsType::Shoes), 1);
  GameGoodsConfig mimi;
  mimi.goodsType = GoodsType::Mimi;
  shop->OnBuySuccessInApoShop.Raise(mimi);
  EXPECT_EQ(boom->boomNum(), 1) << "a Mimi is one bomb";
  EXPECT_EQ(status->getGoodsStatus(GoodsType::Mimi), 0) << "no upgrade price: no level";
  EXPECT_EQ(coins->getRunCoin(), 16);
}

TEST_F(ChildShopTest, TheHiddenNpcOffersItsBuffOnceWhileTheChildStandsAtIt) {
  GameObject* g = engine.CreateGameObject("HideNPC");
  auto* npc = g->AddComponent<FakeNpc>();
  level->inShop = false;
  EXPECT_FALSE(child->RunActionPipeline()) << "not standing at it";
  child->isSelectNPC = true;
  EXPECT_TRUE(child->RunActionPipeline());
  EXPECT_EQ(ui->npcUIOpenCount(), 1);
  npc->shown = true;
  EXPECT_FALSE(child->RunActionPipeline());
  npc->shown = false;
  npc->offering = false;
  EXPECT_FALSE(child->RunActionPipeline());
  EXPECT_EQ(ui->npcUIOpenCount(), 1);
}

}  // namespace
}  // namespace hw::test
