#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "engine/di/Container.h"
#include "foundation/factory/PrefabPool.h"
#include "foundation/store/LocalStore.h"
#include "run/buff/BuffManager.h"
#include "run/coin/BottleCap.h"
#include "run/coin/CoinManager.h"
#include "run/coin/DroppedItem.h"
#include "run/event/IFatherGameControl.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

// Its state is public, so a test can move the father, change his speed or end his life between two
// frames.
class StandingFather : public IFatherGameControl {
 public:
  bool alive = true;
  float x = 0;
  float speed = 2;
  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return speed; }
  float PositionX() const override { return x; }
  void addDadEvent(const OccurDadEvent&) override {}
  Event<>& EndSpitEvent() override { return endSpit; }
  Event<> endSpit;
};

class CoinAndCapTest : public EngineFixture {
 protected:
  void SetUp() override {
    // LocalStore is static and shared by the whole process, so totals go to a new in-memory store
    // per test, and TearDown takes it out again.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    GameObject* world = engine.CreateGameObject("World");
    coins = world->AddComponent<CoinManager>();
    coins->SetCollaborators({}, upload);
    buffs = world->AddComponent<BuffManager>();
    buffs->SetBuffConfigs(&table);
    child = engine.CreateGameObject("Child");
    child->SetTag("Player");
    // Far to the right of the caps and items, which start at x = 0, so a pull toward the child
    // shows as a growing x.
    child->transform().SetPosition({20, 0, 0});
  }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  BottleCap* MakeCap(float x, float y) {
    GameObject* g = engine.CreateGameObject("Cap");
    g->transform().SetPosition({x, y, 0});
    auto* cap = g->AddComponent<BottleCap>();
    cap->SetCollaborators({}, HandleOf(fatherShared), buffs->GetHandle<BuffManager>());
    return cap;
  }

  std::vector<BuffConfig> table{
      BuffConfig("SUCK", BuffConfig::kRunLong, 1, BuffEffectType::SuckCoin, false, false),
      BuffConfig("SUCK_ITEM", BuffConfig::kRunLong, 0, BuffEffectType::SuckPlaneItem, false, false)};
  std::shared_ptr<FakeUpload> upload = std::make_shared<FakeUpload>();
  std::shared_ptr<StandingFather> fatherShared = std::make_shared<StandingFather>();
  CoinManager* coins = nullptr;
  BuffManager* buffs = nullptr;
  GameObject* child = nullptr;
};

TEST_F(CoinAndCapTest, TheRunCapsAreBankedAtTheRestartAndReportedEvenWhenNone) {
  Frames(1);  // the first start stores both totals as 0
  EXPECT_EQ(LocalStore::GetInt(CoinManager::kSumCoinKey, -1), 0);
  // Nothing has been collected yet, but a report of 0 is sent all the same; it is the first entry
  // expected below.
  coins->OnRestartGameEvent();
  coins->changeRunCoin(7);
  coins->changeRunCoin(-2);
  coins->changeRunCandy(3);
  EXPECT_NE(coins->getRunCoin(), 0);
  std::vector<int> sums;
  auto c = coins->onChangeSumCoinEvent.Subscribe([&](int v) { sums.push_back(v); });
  // Banks 7 - 2 = 5 caps and 3 candies on top of totals of 0. The event carries the new cap total;
  // the candies do not raise it.
  coins->OnRestartGameEvent();
  EXPECT_THAT(upload->reports, ElementsAre("Bonus:2:0", "Bonus:2:5"));
  EXPECT_EQ(coins->getSumCoin(), 5);
  EXPECT_EQ(coins->getSumCandy(), 3);
  EXPECT_THAT(sums, ElementsAre(5));
  coins->OnStartLevel();
  EXPECT_EQ(coins->getRunCoin(), 0);
  // A missing total takes the amount alone, silently.
  LocalStore::DeleteKey(CoinManager::kSumCoinKey);
  // With the key gone there is no old total to add to, so -4 is stored as it is and the event list
  // stays unchanged.
  coins->changeSumCoin(-4);
  EXPECT_EQ(coins->getSumCoin(), -4);
  EXPECT_THAT(sums, ElementsAre(5));
}

TEST_F(CoinAndCapTest, ACapIsTakenOnlyFromTheTopOfItsFirstArcAndRestsAfterFourArcs) {
  BottleCap* cap = MakeCap(0, 1);
  Frames(1);
  int arcs = 1, frames = 0;
  bool wasGettableRising = false;
  BottleCapState last = cap->state;
  // A new arc is counted when the state goes from None to Up; the count starts at 1 because the
  // first arc has already begun. During that arc's rise the cap must not be gettable. The limit of
  // 600 frames, 10 s, turns a cap that does not settle into a failure instead of an endless loop.
  while (!cap->Settled() && frames < 600) {
    float y = cap->transform().position().y;
    Frames(1);
    ++frames;
    if (cap->state == BottleCapState::Up && last == BottleCapState::None) ++arcs;
    if (arcs == 1 && cap->state == BottleCapState::Up && cap->canGet) wasGettableRising = true;
    if (arcs == 1 && cap->state == BottleCapState::Up) {
      EXPECT_GT(cap->transform().position().y, y - 1e-4f);
    }
    last = cap->state;
  }
  EXPECT_FALSE(wasGettableRising);
  EXPECT_TRUE(cap->canGet);
  EXPECT_EQ(arcs, 4);
  EXPECT_FLOAT_EQ(cap->transform().position().y, 1);
}

TEST_F(CoinAndCapTest, TheSuctionMovesACapOnlyAfterItsLastArc) {
  buffs->addBuff("SUCK", 0);
  BottleCap* cap = MakeCap(0, 0);
  Frames(1);
  cap->direct = 1;
  // Without a speed of its own the cap does not drift sideways, so a change of x can come only
  // from the suction.
  cap->v = 0;
  const float x = cap->transform().position().x;
  // x is checked before each frame, so the frame in which the cap settles is itself left
  // unchecked.
  while (!cap->Settled()) {
    ASSERT_FLOAT_EQ(cap->transform().position().x, x) << "moved toward the child in mid-flight";
    Frames(1);
  }
  Frames(2);
  EXPECT_GT(cap->transform().position().x, x);
}

TEST_F(CoinAndCapTest, ACapBehindTheFatherFliesAheadFasterThanHeWalks) {
  fatherShared->x = 30;
  fatherShared->speed = 4;
  // The speed is drawn at random, so one cap would prove little. The draw of 3 to 6 has the
  // father's speed added: at 4 it lies between 7 and 10.
  for (int i = 0; i < 20; ++i) {
    BottleCap* cap = MakeCap(0, 0);
    Frames(1);
    EXPECT_EQ(cap->direct, 1);
    EXPECT_GE(cap->v, 3 + 4);
    EXPECT_LE(cap->v, 6 + 4);
  }
}

TEST_F(CoinAndCapTest, TheFactoryDrawsABigCarsCapFromTheWiderRanges) {
  auto container = std::make_shared<Container>();
  auto* pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
  pool->InitDP(*container);
  engine.RegisterPrefab("Cap", [](GameObject& g) { g.AddComponent<BottleCap>(); });
  pool->items[PrefabPool::kBottleCapItem] = "Cap";
  struct Case {
    CarType type;
    float riseMin, riseMax, vMax;
  };
  for (const Case& c : {Case{CarType::Car, 0.18f, 0.22f, 8}, Case{CarType::ElectictTruck, 0.25f, 0.35f, 12}}) {
    // The highest draws show that the wide range is really used. A truck's cap must get above 0.35
    // - 0.02 = 0.33 for the rise and 12 - 1.5 = 10.5 for v, both out of reach for a car's limits
    // of 0.22 and 8.
    float highestRise = 0, highestV = 0;
    for (int i = 0; i < 60; ++i) {
      BottleCap* cap = pool->creatBottleCap(c.type)->GetComponent<BottleCap>();
      EXPECT_GE(cap->riseTime, c.riseMin);
      EXPECT_LE(cap->riseTime, c.riseMax);
      EXPECT_LE(cap->v, c.vMax);
      highestRise = std::max(highestRise, cap->riseTime);
      highestV = std::max(highestV, cap->v);
    }
    EXPECT_GT(highestRise, c.riseMax - 0.02f);
    EXPECT_GT(highestV, c.vMax - 1.5f);
  }
}

TEST_F(CoinAndCapTest, AReleasedItemFallsOrFollowsTheChildWhileTheFatherLives) {
  GameObject* g = engine.CreateGameObject("Item");
  g->transform().SetPosition({0, 10, 0});
  auto* item = g->AddComponent<DroppedItem>();
  item->SetCollaborators(HandleOf(fatherShared), buffs->GetHandle<BuffManager>());
  Frames(3);
  EXPECT_FLOAT_EQ(g->transform().position().y, 10) << "it hangs until released";
  item->drop();
  Frames(1);
  EXPECT_LT(g->transform().position().y, 10);
  buffs->addBuff("SUCK_ITEM", 0);
  float x = g->transform().position().x;
  Frames(1);
  EXPECT_GT(g->transform().position().x, x);
  // The suction buff is still active, so the father's death alone must stop the sideways pull.
  fatherShared->alive = false;
  x = g->transform().position().x;
  Frames(1);
  EXPECT_FLOAT_EQ(g->transform().position().x, x);

  // An item released at the road's height or lower is gone in its first frame of fall.
  GameObject* low = engine.CreateGameObject("Low");
  low->transform().SetPosition({0, DroppedItem::kGroundY, 0});
  auto* lowItem = low->AddComponent<DroppedItem>();
  // Taken before the drop, because the object is destroyed during the frame and its raw pointer
  // may not be used afterwards; the handle then tests false. This item has no collaborators set,
  // so reaching the ground must work without father or buffs.
  Handle<GameObject> lowHandle = low->GetHandle();
  lowItem->drop();
  Frames(1);
  EXPECT_FALSE(lowHandle);
}

}  // namespace
}  // namespace hw::test
