/*
 * Drives the child's action pipeline through the shop, the hidden NPC and the TV, and checks what
 * ends up in the purse, the bomb count, the buffs and the popup. The fakes for shop, ads and
 * network mostly record calls and decide nothing, so a test plays their part itself: it raises the
 * purchase event or finishes the ad when it wants the child to react. Shared objects such as the
 * level, the settings and the status come from ChildFixture, and each test sets the shop and TV
 * flags it depends on before it taps.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/child/IGrandmaShop.h"
#include "actors/child/IShopGoods.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/ui/ITextTips.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameGoodsConfig.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"
#include "tests/actors/child/ChildFixture.h"
#include "tests/support/BombRig.h"

namespace hw::test {
namespace {

// Buying is only recorded here: no coins are taken and no success event follows. A test that wants
// a completed purchase raises OnBuySuccessInApoShop itself.
class FakeShop : public Component, public IGrandmaShop {
 public:
  std::vector<std::pair<std::string, int>> asked;
  // Every goods row costs this much, whatever the row holds, so two purchases from 30 coins leave
  // 23 and then 16.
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
  // Null stands for an NPC with nothing to give; otherwise the pointer leads to this component's
  // own offer.
  const NpcBuffInfo* TouchNpcAndGetNpcBuff() override { return offering ? &offer : nullptr; }
  bool hasShow() const override { return shown; }
  void SetHasShow(bool value) override { shown = value; }
};

class FakeAds : public IADServer {
 public:
  std::vector<ADPlacementEnum> played;
  bool hasPlayingAD() const override { return false; }
  void LoadAD(ADPlacementEnum) override {}
  // Playing only records the placement. The ad stays open until the test calls Finish, which lets
  // a test look at the state between the tap and the reward.
  void PlayAD(ADPlacementEnum placement) override { played.push_back(placement); }
  void PlayADError() override {}
  bool GetPlayableByPlacement(ADPlacementEnum) override { return true; }
  void Finish(ADPlacementEnum placement, bool valid) { onADFinishedEvent.Raise(ADCloseMsg{placement, valid}); }
};

class FakeNet : public INetConnectStatus {
 public:
  bool online = true;
  int checks = 0;
  bool canConnect() const override { return online; }
  // The check is counted but leaves online as it is, so a test's choice of network state holds
  // until the test changes it.
  void CheckNetStatus() override { ++checks; }
};

class FakeTips : public Component, public ITextTips {
 public:
  std::vector<std::string> shown;
  void Show(const std::string& text, float) override { shown.push_back(text); }
};

class FakeGoods : public Component, public IShopGoods {
 public:
  std::string id = "G1";
  const std::string& goodsId() const override { return id; }
};

// Adds the shop side to ChildFixture: purse, UI, popup, tips and the fakes, all handed to one
// child on the "Kid" object. The raw pointers only observe components, while ads and net are
// shared with the child, so a test sees the same objects the child calls.
class ChildShopTest : public ChildFixture {
 protected:
  void SetUp() override {
    // The base goes first because system, level and setting are used on the lines below.
    ChildFixture::SetUp();
    setting->buffConfigs.push_back(Buff("SHOES_BUFF", 9999, 1, BuffEffectType::AddSpeed));
    coins = system->AddComponent<CoinManager>();
    ui = level->gameObject().AddComponent<UIControl>();
    shop = engine.CreateGameObject("Shop")->AddComponent<FakeShop>();
    GameObject* kid = engine.CreateGameObject("Kid");
    // The shelf test relies on this collider: goods are selected by overlap, not by a direct call.
    kid->AddComponent<BoxCollider2D>()->isTrigger = true;
    child = kid->AddComponent<ChildGameControl>();
    GameObject* popupObject = engine.CreateGameObject("Popup");
    popup = popupObject->AddComponent<CommonRewardUI>();
    popup->rewardCount =
        engine.CreateGameObject("Count", &popupObject->transform())->AddComponent<Text>()->GetHandle<Text>();
    // The popup starts hidden, so finding it active later proves that a reward opened it.
    popupObject->SetActive(false);
    ui->apoRewardUI = popup->GetHandle<CommonRewardUI>();
    messages = engine.CreateGameObject("Messages")->AddComponent<ScreenMessageMgr>();
    GameObject* tipObject = engine.CreateGameObject("Tips");
    // The tips are not among the collaborators set below; the object is marked with the tag from
    // ITextTips instead.
    tipObject->SetTag(ITextTips::kTag);
    tips = tipObject->AddComponent<FakeTips>();
    ChildGameControl::Collaborators col = ChildCollaborators();
    col.coins = coins->GetHandle<CoinManager>();
    col.uiCtl = ui->GetHandle<UIControl>();
    col.setting = setting->GetHandle<GameSetting>();
    col.screenMessageMgr = messages->GetHandle<ScreenMessageMgr>();
    col.adServer = ads;
    col.netStatus = net;
    child->SetCollaborators(std::move(col));
    child->SetGrandmaShop(shop->GetHandle<IGrandmaShop>());
    Frames(1);
  }
  CoinManager* coins = nullptr;
  UIControl* ui = nullptr;
  FakeShop* shop = nullptr;
  ChildGameControl* child = nullptr;
  CommonRewardUI* popup = nullptr;
  ScreenMessageMgr* messages = nullptr;
  FakeTips* tips = nullptr;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeNet> net = std::make_shared<FakeNet>();

  // One reward set: that many caps and bombs.
  void TvTable(int caps, int bombs) {
    // A single option with rate 1 out of a sum of 1 leaves the draw one possible outcome, so the
    // tests can expect exact amounts. A zero amount leaves that reward out of the set.
    TVADRewardConfig option;
    option.rate = 1;
    if (caps) option.rewardConfigs.push_back({RewardType::BottleCap, caps});
    if (bombs) option.rewardConfigs.push_back({RewardType::Mimi, bombs});
    setting->tvADRewardConfigContainer.configs = {option};
    setting->tvADRewardConfigContainer.sumRate = 1;
  }
  // In the shop, past the first cool-down.
  void InShopReady() {
    level->inShop = true;
    // The last tap is placed 100 s before time 0, far beyond the 3 s between taps.
    child->clickWatchTVTime = -100;
  }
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
  // The shop receives the whole purse of 30, not a price.
  EXPECT_EQ(shop->asked[0], (std::pair<std::string, int>{"SHOES", 30}));
}

TEST_F(ChildShopTest, APurchasePaysTheSaleAndGrantsWhatTheRowGives) {
  coins->changeRunCoin(30);
  GameGoodsConfig shoes;
  shoes.goodsType = GoodsType::Shoes;
  shoes.buffId = "SHOES_BUFF";
  // This price is not what is paid: the purse falls by the shop's sale of 7. It only makes the
  // purchase count as a level, which the Mimi row below, with no upgrade price set, does not get.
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
  // The two refusals are tested apart: first an NPC already shown, then one that is unshown but
  // has no offer. The open count staying at 1 proves that neither opened the UI again.
  npc->shown = true;
  EXPECT_FALSE(child->RunActionPipeline());
  npc->shown = false;
  npc->offering = false;
  EXPECT_FALSE(child->RunActionPipeline());
  EXPECT_EQ(ui->npcUIOpenCount(), 1);
}

TEST_F(ChildShopTest, TheTvPlaysTheAdOnlyInTheShopUnwatchedAndOffCooldown) {
  setting->adSwitch = true;
  child->isSelectTV = true;
  EXPECT_FALSE(child->WatchTVADByTapScreen()) << "not in the shop";
  level->inShop = true;
  EXPECT_FALSE(child->WatchTVADByTapScreen()) << "the first cool-down counts from time 0";
  child->clickWatchTVTime = -100;
  shop->watched = true;
  EXPECT_FALSE(child->WatchTVADByTapScreen()) << "already watched";
  shop->watched = false;
  child->isSelectTV = false;
  EXPECT_FALSE(child->RunActionPipeline()) << "the action needs the TV";
  child->isSelectTV = true;
  // Goods and TV are both selected here, so the played ad and the cleared selection show which
  // action won.
  child->goodsOnSelected = "G1";
  EXPECT_TRUE(child->RunActionPipeline()) << "the TV comes before buying";
  EXPECT_EQ(ads->played, std::vector<ADPlacementEnum>{ADPlacementEnum::RewardAD});
  EXPECT_TRUE(child->goodsOnSelected.empty());
  EXPECT_FALSE(shop->watched) << "watched only when the ad ends well";
  EXPECT_EQ(net->checks, 1);
  // The taps are timed from the one that played the ad: at 2.5 s it is too early, and at 2.5 + 0.6
  // = 3.1 s the 3 s have passed. No ad was finished in between, so the watched flag does not
  // interfere.
  Seconds(2.5);
  EXPECT_FALSE(child->WatchTVADByTapScreen()) << "3 s between taps";
  Seconds(0.6);
  EXPECT_TRUE(child->WatchTVADByTapScreen()) << "the button needs no standing at the TV";
  EXPECT_EQ(ads->played.size(), 2u);
}

TEST_F(ChildShopTest, OnlyAValidEndOfTheTvAdPays) {
  TvTable(5, 0);
  const struct {
    ADPlacementEnum placement;
    bool valid;
    int caps;
  } cases[] = {{ADPlacementEnum::RewardAD, false, 0},
               {ADPlacementEnum::ResurgenceAD, true, 0},
               {ADPlacementEnum::DoubleRewardEndGame, true, 0},
               {ADPlacementEnum::RewardAD, true, 5}};
  for (const auto& c : cases) {
    // Each case starts unwatched and measures the purse by difference, so the order of the rows
    // does not affect the result.
    shop->watched = false;
    const int before = coins->getRunCoin();
    ads->Finish(c.placement, c.valid);
    EXPECT_EQ(coins->getRunCoin() - before, c.caps) << static_cast<int>(c.placement) << " " << c.valid;
    EXPECT_EQ(shop->watched, c.caps > 0);
  }
}

TEST_F(ChildShopTest, TheTvRewardPaysCapsWithTheAdBonusAndBombs) {
  setting->buffConfigs.push_back(Buff("AD_COIN", 9999, 2.7f, BuffEffectType::AddADCoin));
  buffMgr->AddBuff("AD_COIN", 0);
  TvTable(10, 2);
  child->GrantTvReward();
  // The bonus is cut to a whole number before it is added: 2.7 becomes 2, and 10 + 2 = 12. The
  // popup shows this total, bonus included, and leaves the 2 bombs out of its number.
  EXPECT_EQ(coins->getRunCoin(), 12) << "10 + the truncated 2.7";
  EXPECT_EQ(boom->boomNum(), 2);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->rewardCount->text(), "12");

  // With neither options nor a rate sum, the grant must leave the purse alone.
  setting->tvADRewardConfigContainer = {};
  child->GrantTvReward();
  EXPECT_EQ(coins->getRunCoin(), 12) << "an empty table pays nothing";
}

TEST_F(ChildShopTest, WithAdsOffTheTvPaysAtOnceAndOncePerVisit) {
  setting->adSwitch = false;
  net->online = false;
  TvTable(4, 0);
  InShopReady();
  EXPECT_TRUE(child->WatchTVADByTapScreen());
  EXPECT_EQ(coins->getRunCoin(), 4);
  EXPECT_TRUE(ads->played.empty());
  EXPECT_TRUE(shop->watched) << "offline changes nothing when no ad was asked for";
  EXPECT_TRUE(tips->shown.empty());
  // Four seconds are more than the 3 s cool-down, so the refusal that follows comes from the
  // watched flag alone.
  Seconds(4);
  EXPECT_FALSE(child->WatchTVADByTapScreen());
  EXPECT_EQ(coins->getRunCoin(), 4);
}

TEST_F(ChildShopTest, AnAdAskedForOfflineLeavesTheTvOpenAndShowsTheTip) {
  setting->adSwitch = true;
  net->online = false;
  InShopReady();
  // This refused tap must leave no trace: the next one works at once, so no cool-down was started,
  // and the total of 2 checks below belongs to the second tap alone.
  shop->watched = true;
  EXPECT_FALSE(child->WatchTVADByTapScreen());
  shop->watched = false;
  EXPECT_TRUE(child->WatchTVADByTapScreen());
  EXPECT_FALSE(shop->watched);
  EXPECT_EQ(tips->shown.size(), 1u);
  EXPECT_EQ(net->checks, 2) << "one check with the tap, another after the tip";
}

TEST_F(ChildShopTest, AShelfSelectsItsGoodsAndLeavingItInTheShopClearsIt) {
  std::vector<std::string> touched, left;
  // The connections are declared after the vectors their callbacks fill, so they are destroyed
  // first and no callback can outlive its vector.
  ScopedConnection t = child->OnTouchGoods.Subscribe([&](std::string id) { touched.push_back(id); });
  ScopedConnection l = child->OnExitGoods.Subscribe([&](std::string id) { left.push_back(id); });
  GameObject* shelf = engine.CreateGameObject("Shelf");
  shelf->SetTag("Shelf");
  shelf->AddComponent<BoxCollider2D>()->isTrigger = true;
  engine.CreateGameObject("Goods", &shelf->transform())->AddComponent<FakeGoods>();
  // The shelf moves and the child stays put; either way the overlap ends or begins, and the frames
  // after each move give physics time to report it.
  auto away = [&] { shelf->transform().SetPosition({50, 0, 0}); };
  auto back = [&] { shelf->transform().SetPosition({0, 0, 0}); };

  Frames(2);
  EXPECT_EQ(touched, std::vector<std::string>{"G1"});
  EXPECT_EQ(child->goodsOnSelected, "G1");
  away();
  Frames(2);
  EXPECT_TRUE(left.empty()) << "leaving counts in the shop only";
  level->inShop = true;
  back();
  Frames(2);
  away();
  Frames(2);
  EXPECT_EQ(left, std::vector<std::string>{"G1"});
  EXPECT_TRUE(child->goodsOnSelected.empty());
  // A bought goods is inactive: the shelf alone selects nothing.
  shelf->transform().Find("Goods")->gameObject().SetActive(false);
  back();
  Frames(2);
  // Two touches come from the first two overlaps. The third, with the goods inactive, adds none.
  EXPECT_EQ(touched.size(), 2u);
  EXPECT_TRUE(child->goodsOnSelected.empty());
}

}  // namespace
}  // namespace hw::test
