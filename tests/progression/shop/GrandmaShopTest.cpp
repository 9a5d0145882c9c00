/*
 * Tests the shop from the weighted draw to the purchase and the lifting of goods on touch. The
 * draw tests call the static function with chosen or seeded rolls. The other tests build a shop on
 * real managers with fake uploading and recorded audio, and by default each roll is 0, so goods
 * come in table order. MakeShop wires everything and then runs a frame, after which the shelves
 * are stocked. Later steps use the id given to each placed item, not its shelf number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/ChildStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/factory/PrefabPool.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/widgets/ImageOutlineEffect.h"
#include "run/buff/BuffManager.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// Builds one table row. With the default upgrade price of 0, earlier purchases do not raise the
// price, and an empty equipment id marks goods that are not equipment.
GameGoodsConfig Row(GoodsType type, int rate, float price, float upgrade = 0, std::string equip = {}) {
  GameGoodsConfig row;
  row.goodsType = type;
  row.rate = rate;
  row.price = price;
  row.upgradePrice = upgrade;
  row.equipId = std::move(equip);
  return row;
}

GameGoodsConfigContainer Table(std::vector<GameGoodsConfig> rows) {
  GameGoodsConfigContainer t;
  t.configs = std::move(rows);
  // The sum must match the rows, since the draw starts from it and subtracts from it. A wrong sum
  // would shift the range of each roll.
  for (auto& r : t.configs) t.sumRate += static_cast<float>(r.rate);
  return t;
}

std::vector<GoodsType> Types(const std::vector<const GameGoodsConfig*>& rows) {
  std::vector<GoodsType> out;
  for (auto* r : rows) out.push_back(r->goodsType);
  return out;
}

// Each roll is a fraction of the rates still in play. With 0.5 and four rates of 10, the first
// roll is 20 of 40 and lands on Banana, the second is 15 of the remaining 30 and lands on Duck,
// and the third is 10 of 20 and lands on Mimi. A roll equal to a running total therefore belongs
// to the row that reaches it.
TEST(GrandmaShopDraw, DistinctRowsWithoutWornEquipment) {
  using G = GoodsType;
  const auto table = Table({Row(G::Mimi, 10, 50), Row(G::Banana, 10, 50, 0, "Banana"), Row(G::Duck, 10, 200, 0, "Duck"),
                            Row(G::Broom, 10, 180, 0, "Broom")});
  struct Case {
    const char* name;
    // Ids of worn equipment. Rows with one of these ids leave the draw before the first roll, and
    // an id that matches no row has no effect.
    std::set<std::string> worn;
    std::vector<float> rolls;  // fractions of the remaining sum
    std::vector<G> expected;
  };
  const Case cases[] = {
      {"roll 0 takes the first row left", {}, {0, 0, 0}, {G::Mimi, G::Banana, G::Duck}},
      {"roll = sum takes the last row left", {}, {1, 1, 1}, {G::Broom, G::Duck, G::Banana}},
      {"worn equipment is never drawn", {"Banana", "Duck"}, {0, 0, 0}, {G::Mimi, G::Broom}},
      {"worn ids without a row change nothing", {"KingSword"}, {0.5f, 0.5f, 0.5f}, {G::Banana, G::Duck, G::Mimi}},
      {"every row worn but one", {"Banana", "Duck", "Broom"}, {1, 1, 1}, {G::Mimi}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t next = 0;
    // Keeps the upper limit passed to each roll, so the test can see the sum that the draw works
    // with and not just its result.
    std::vector<float> maxima;
    // Three rows are requested, but the result is shorter when fewer remain: two worn ids out of
    // four rows leave two goods.
    auto rows = GrandmaShop::getGameGoodsRandomNotRepeat(table, c.worn, 3, [&](float max) {
      maxima.push_back(max);
      return c.rolls[next++] * max;
    });
    EXPECT_EQ(Types(rows), c.expected);
    // The sum shrinks by every excluded and every drawn rate.
    ASSERT_FALSE(maxima.empty());
    // The first limit is 40 less 10 for each worn id that has a row. Two worn rows give 20 and
    // three give 10, while KingSword has no row here, is taken off the count and leaves 40.
    EXPECT_FLOAT_EQ(maxima.front(), 40 - 10 * static_cast<float>(std::min<std::size_t>(c.worn.size(), 3) -
                                                                 (c.worn.count("KingSword") ? 1 : 0)));
  }
}

TEST(GrandmaShopDraw, SeededDrawsStayDistinctAndSkipWorn) {
  GameSetting setting;
  const std::set<std::string> worn{"Banana", "WizardHat", "KingSword"};
  // The fixed seed makes the 200 draws the same on every run, so a failure can be repeated.
  Random random(7);
  for (int n = 0; n < 200; ++n) {
    auto rows = GrandmaShop::getGameGoodsRandomNotRepeat(setting.gameGoodsConfigContainer, worn, 3,
                                                         [&](float max) { return random.Range(0.0f, max); });
    ASSERT_EQ(rows.size(), 3u);
    // The rows are pointers into the goods table, so these comparisons test for the same table
    // row, not for rows with equal contents.
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_NE(rows[1], rows[2]);
    EXPECT_NE(rows[0], rows[2]);
    for (auto* r : rows) EXPECT_EQ(worn.count(r->equipId), 0u) << r->equipId;
  }
}

// A shop with three shelves, tags and the real goods table's collaborators.
class GrandmaShopTest : public EngineFixture {
 protected:
  std::shared_ptr<FakeUpload> upload = std::make_shared<FakeUpload>();
  std::vector<std::uint32_t> posted;
  ScopedConnection postedConn;
  GameSetting* setting = nullptr;
  ChildStatus* status = nullptr;
  BuffManager* buffs = nullptr;
  CoinManager* coins = nullptr;
  GameDataMgr* data = nullptr;
  PrefabPool* pool = nullptr;
  LevelControl* level = nullptr;
  // Lives in the fixture because the buff manager is given its address, so the rows must stay
  // valid while the manager uses them.
  std::vector<BuffConfig> buffRows;
  GameGoodsConfigContainer table;
  // One common log for sounds and purchase listeners. Separate lists could show what happened but
  // not which came first.
  std::vector<std::string> trace;

  void SetUp() override {
    // Posted sounds go into both records: the id for checks of which sound was played, and a plain
    // entry in the trace for checks of order.
    auto& audio = AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                                       AudioBank::FromJson(nlohmann::json::object()));
    postedConn = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) {
      posted.push_back(id);
      trace.push_back("sound");
    });
    GameObject* system = engine.CreateGameObject("SystemScene");
    setting = system->AddComponent<GameSetting>();
    status = system->AddComponent<ChildStatus>();
    buffs = system->AddComponent<BuffManager>();
    coins = system->AddComponent<CoinManager>();
    data = system->AddComponent<GameDataMgr>();
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
    // Goods react to touch only while this flag is set, so the fixture starts inside the shop and
    // one test clears it.
    level->inShop = true;
    pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
    // Balloon gets no template although the table has a row for it. This gives the placement test
    // an item that is drawn but cannot be put on its shelf.
    for (GoodsType type : {GoodsType::Mimi, GoodsType::Fenda1, GoodsType::Banana, GoodsType::Duck})
      engine.RegisterPrefab("goods/" + std::string(EnumName(type)), [](GameObject& g) {
        g.AddComponent<SpriteRenderer>();
        g.AddComponent<Goods>();
        g.AddComponent<ImageOutlineEffect>();
      });
    using G = GoodsType;
    // The order matters: with rolls of 0 the first three rows are drawn, so the shop gets Mimi,
    // Fenda1 and Balloon, and only the first two appear. Banana and Duck come up only with other
    // rolls.
    table = Table({Row(G::Mimi, 10, 50), Row(G::Fenda1, 10, 50, 100), Row(G::Balloon, 10, 5),
                   Row(G::Banana, 10, 50, 0, "Banana"), Row(G::Duck, 10, 200, 0, "Duck")});
  }

  // Builds a shop with the given numbers of shelves and price tags and optional rolls, and returns
  // it stocked. State that affects stocking, such as earlier purchases or buffs, must be set
  // before the call.
  GrandmaShop* MakeShop(int shelves = 3, int tags = 3, std::function<float(float)> roll = {}) {
    GameObject* root = engine.CreateGameObject("Shop");
    auto* shop = root->AddComponent<GrandmaShop>();
    for (int i = 0; i < shelves; ++i)
      shop->goodsPositions.push_back(
          engine.CreateGameObject("Shelf" + std::to_string(i), &root->transform())->GetHandle());
    for (int i = 0; i < tags; ++i) {
      GameObject* tag = engine.CreateGameObject("Tag" + std::to_string(i), &root->transform());
      GameObject* label = engine.CreateGameObject("Price", &tag->transform());
      label->AddComponent<RectTransform>();
      label->AddComponent<Text>();
      // Tags start hidden and are shown when their goods are touched, so a test that looks for a
      // tag being hidden must first show it.
      tag->SetActive(false);
      shop->priceTags.push_back(tag->GetHandle());
    }
    GrandmaShop::Collaborators c;
    c.status = status->GetHandle<ChildStatus>();
    c.setting = setting->GetHandle<GameSetting>();
    c.factory = pool->GetHandle<PrefabPool>();
    c.buffs = buffs->GetHandle<BuffManager>();
    c.coins = coins->GetHandle<CoinManager>();
    c.statistics = data->GetHandle<GameDataMgr>();
    c.upload = upload;
    shop->SetCollaborators(std::move(c));
    // Rolls of 0: the first rows left, in table order.
    shop->SetRoll(roll ? roll : [](float) { return 0.0f; });
    // The shop keeps a pointer to this table, so it has to be a member that outlives the shop and
    // not a local variable.
    shop->config = &table;
    setting->gameGoodsConfigContainer = table;
    // The shop, its rolls and its table are all in place before this frame runs; the tests read
    // the goods and prices right after it.
    Frames(1);
    return shop;
  }
  static std::string PriceOf(GrandmaShop& shop, int i) {
    // The tags are inactive at first, so the search has to include inactive children.
    return shop.priceTags[static_cast<std::size_t>(i)].Get()->GetComponentInChildren<Text>(true)->text();
  }
  // The index counts placed goods, not shelves. The two differ as soon as an item without a
  // template is skipped.
  static Goods* Shown(GrandmaShop& shop, int i) { return shop.goodsObjects[static_cast<std::size_t>(i)].Get(); }
};

TEST_F(GrandmaShopTest, PlacesGoodsUnderTheShelvesWithTheirPrices) {
  // Two earlier purchases are recorded before the shop is built, because the price on the tag is
  // written when the goods are placed.
  status->setGoodsStatus(GoodsType::Fenda1, 2);
  GrandmaShop* shop = MakeShop();
  // Mimi, Fenda1, then Balloon (no template: skipped, its shelf stays empty).
  ASSERT_EQ(shop->goodsObjects.size(), 2u);
  EXPECT_EQ(Shown(*shop, 0)->goodsConfig.goodsType, GoodsType::Mimi);
  EXPECT_EQ(Shown(*shop, 0)->transform().parent(), &shop->goodsPositions[0].Get()->transform());
  EXPECT_EQ(Shown(*shop, 1)->goodsConfig.goodsType, GoodsType::Fenda1);
  EXPECT_EQ(PriceOf(*shop, 0), "50");
  EXPECT_EQ(PriceOf(*shop, 1), "250");  // 50 + 100 x 2 earlier purchases
  EXPECT_EQ(shop->goodsPositions[2].Get()->transform().childCount(), 0);
  // The ids must differ, since touching and buying find an item by its id alone. An unknown id
  // gives null and not some other row.
  EXPECT_NE(Shown(*shop, 0)->id, Shown(*shop, 1)->id);
  EXPECT_EQ(shop->getGoodsConfigById(Shown(*shop, 1)->id)->goodsType, GoodsType::Fenda1);
  EXPECT_EQ(shop->getGoodsConfigById("nobody"), nullptr);
  EXPECT_FALSE(shop->hasWatchTv());
}

TEST_F(GrandmaShopTest, MissingShelvesAndTagsSkipOnlyTheirGoods) {
  // One shelf and no tags: three goods are drawn, but only the first has a place. It is still put
  // out, just without a price tag.
  GrandmaShop* shop = MakeShop(1, 0);
  ASSERT_EQ(shop->goodsObjects.size(), 1u);
  EXPECT_FALSE(Shown(*shop, 0)->priceTag);
}

TEST_F(GrandmaShopTest, SalePriceFollowsDiscountAndPurchases) {
  GrandmaShop* shop = MakeShop();
  struct Case {
    float discount, price, upgrade;
    int bought, expected;
  };
  // The price is discount x (price + upgrade x bought), cut to a whole number: 0.5 x (15 + 10) is
  // 12.5 and gives 12, 50 + 100 x 3 gives 350, and 0.33 x 10 is 3.3 and gives 3. Four purchases
  // with an upgrade price of 0 leave 0.9 x 50 at 45.
  for (const Case& c : {Case{0.5f, 15, 10, 1, 12}, Case{1, 15, 10, 0, 15}, Case{1, 50, 100, 3, 350},
                        Case{0.9f, 50, 0, 4, 45}, Case{0.33f, 10, 0, 0, 3}}) {
    SCOPED_TRACE(c.expected);
    shop->goodsDiscount = c.discount;
    status->setGoodsStatus(GoodsType::Umbrella, c.bought);
    EXPECT_EQ(shop->GetGoodsSale(Row(GoodsType::Umbrella, 1, c.price, c.upgrade)), c.expected);
  }
}

TEST_F(GrandmaShopTest, BuyingNeedsTheShownIdAndEnoughCaps) {
  struct Case {
    const char* name;
    bool knownId;
    int caps;
    bool bought;
  };
  for (const Case& c : {Case{"exact caps", true, 50, true}, Case{"one short", true, 49, false},
                        Case{"unknown id", false, 500, false}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own shop, because a successful purchase takes the item out of the shop.
    GrandmaShop* shop = MakeShop();
    Goods* goods = Shown(*shop, 0);
    GameObject* tag = goods->priceTag.Get();
    tag->SetActive(true);
    int raised = 0;
    ScopedConnection conn = shop->OnBuySuccessInApoShop.Subscribe([&](const GameGoodsConfig&) { ++raised; });
    upload->reports.clear();
    // The statistics outlive the shop of each case, so the count is compared with its value just
    // before the purchase.
    const int before = data->gameData().grandmaPurchaseCount;
    // The caller passes the caps available, and the shop compares the price with that number: 50
    // buys the item priced 50 and 49 does not.
    shop->buyGoods(c.knownId ? goods->id : "other", c.caps);
    EXPECT_EQ(raised, c.bought ? 1 : 0);
    EXPECT_EQ(goods->gameObject().activeSelf(), !c.bought);
    EXPECT_EQ(tag->activeSelf(), !c.bought);
    // Two goods were placed at the start, since Balloon has no template. A purchase removes its
    // entry, and a refusal leaves both.
    EXPECT_EQ(shop->goodsObjects.size(), c.bought ? 1u : 2u);
    EXPECT_EQ(data->gameData().grandmaPurchaseCount, before + (c.bought ? 1 : 0));
    EXPECT_EQ(upload->reports.size(), c.bought ? 1u : 0u);
    engine.Destroy(&shop->gameObject());
    Frames(1);
  }
}

TEST_F(GrandmaShopTest, PurchaseListenersRunBeforeTheReportSoundAndCount) {
  status->setGoodsStatus(GoodsType::Fenda1, 1);
  GrandmaShop* shop = MakeShop();
  shop->goodsDiscount = 0.5f;
  // The listener records the price, count and number of reports at the moment it is called, which
  // fixes its place in the sequence. Code that reacts to a purchase may rely on seeing the state
  // from before it was counted.
  ScopedConnection conn = shop->OnBuySuccessInApoShop.Subscribe([&](const GameGoodsConfig& row) {
    trace.push_back("listener:" + std::string(EnumName(row.goodsType)) + ":" + std::to_string(shop->GetGoodsSale(row)));
    trace.push_back("count:" + std::to_string(data->gameData().grandmaPurchaseCount));
    trace.push_back("reports:" + std::to_string(upload->reports.size()));
  });
  posted.clear();
  shop->buyGoods(Shown(*shop, 1)->id, 1000);
  // The price is 0.5 x (50 + 100 x 1) = 75, so the listener still sees one earlier purchase and
  // not two. The sound follows the listener in the trace.
  EXPECT_EQ(trace, (std::vector<std::string>{"listener:Fenda1:75", "count:0", "reports:0", "sound"}));
  // The report carries the list price, not the sale price.
  EXPECT_EQ(upload->reports, (std::vector<std::string>{"BuyGrandmaShop:Fenda1:1:50"}));
  EXPECT_EQ(posted, (std::vector<std::uint32_t>{SoundIds::EVENTS::PLAY_PURCHASE_ITEM}));
  EXPECT_EQ(data->gameData().grandmaPurchaseCount, 1);
}

TEST_F(GrandmaShopTest, RepricingSkipsBoughtGoods) {
  GrandmaShop* shop = MakeShop();
  Goods* first = Shown(*shop, 0);
  shop->buyGoods(first->id, 100);
  // The setter rewrites the tags of goods still on sale; writing the field alone, as other tests
  // here do, changes only later price calculations. Fenda1 has no earlier purchases, so its tag
  // goes from 50 to 25.
  shop->SetGoodsDiscount(0.5f);
  EXPECT_EQ(PriceOf(*shop, 0), "50");  // bought: left as it was
  EXPECT_EQ(PriceOf(*shop, 1), "25");
}

TEST_F(GrandmaShopTest, EntryGrantsTheTunnelCapBonusAndDropsTheNextRoomCart) {
  for (const BuffConfig& row : setting->buffConfigs)
    if (row.buffEffectType == BuffEffectType::TunnelAddCoin || row.buffEffectType == BuffEffectType::NextRoomCart)
      buffRows.push_back(row);
  // The fraction shows how the bonus is turned into caps: 7.9 adds 7, so it is cut off and not
  // rounded.
  for (BuffConfig& row : buffRows)
    if (row.buffEffectType == BuffEffectType::TunnelAddCoin) row.effect = 7.9f;
  buffs->SetBuffConfigs(&buffRows);
  // The buffs are added before the shop is built, since entering the shop is what pays the bonus
  // and removes the cart buff.
  for (const BuffConfig& row : buffRows) buffs->addBuff(row.buffId, 0);
  // Makes sure the buff was really there; otherwise the check for its removal would pass without
  // showing anything.
  ASSERT_TRUE(buffs->hasBuff(BuffEffectType::NextRoomCart));
  const int before = coins->getRunCoin();
  MakeShop();
  EXPECT_EQ(coins->getRunCoin(), before + 7);
  EXPECT_FALSE(buffs->hasBuff(BuffEffectType::NextRoomCart));
}

TEST_F(GrandmaShopTest, GoodsLiftsOnItsOwnIdAndSettlesBack) {
  GrandmaShop* shop = MakeShop();
  Goods* goods = Shown(*shop, 0);
  goods->SetCollaborators({}, level->GetHandle<LevelControl>());
  ImageOutlineEffect* outline = goods->effect.Get();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->enabled());
  GameObject* tag = goods->priceTag.Get();

  // Touches are sent with an id, and goods ignore one that is not their own. The state has to stay
  // Normal here.
  goods->OnTouch("someone else");
  EXPECT_EQ(goods->goodsShowState, GoodsShowState::Normal);
  goods->OnTouch(goods->id);
  EXPECT_EQ(goods->goodsShowState, GoodsShowState::Up);
  EXPECT_TRUE(tag->activeSelf());
  EXPECT_TRUE(outline->enabled());
  Seconds(0.1);  // half way up, then away and back again
  // Leaving and returning in the middle of the movement must not shift the goal. The checks below
  // measure from the stored origin, so a lift that started again from the current height would end
  // too high and fail.
  goods->OnExit(goods->id);
  Seconds(0.05);
  goods->OnTouch(goods->id);
  Seconds(0.5);
  EXPECT_NEAR(goods->transform().localPosition().y, goods->originPosition.y + Goods::kLift, 1e-4);
  EXPECT_NEAR(goods->transform().localScale().x, goods->originScale.x * Goods::kGrow, 1e-4);

  goods->OnExit(goods->id);
  Seconds(0.5);
  EXPECT_EQ(goods->goodsShowState, GoodsShowState::Normal);
  // The item has to return exactly to its starting place and size, so that repeated touches cannot
  // make it drift or grow.
  EXPECT_NEAR(goods->transform().localPosition().y, goods->originPosition.y, 1e-4);
  EXPECT_NEAR(goods->transform().localScale().x, goods->originScale.x, 1e-4);
  EXPECT_FALSE(tag->activeSelf());
  EXPECT_FALSE(outline->enabled());

  level->inShop = false;  // outside the shop nothing lifts
  goods->OnTouch(goods->id);
  EXPECT_EQ(goods->goodsShowState, GoodsShowState::Normal);
}

}  // namespace
}  // namespace hw::test
