/*
 * Tests the factory that turns enum values into game objects by looking up a template name in one
 * of its lists. Most tests fill these lists with numbered dummy templates, so the name of the made
 * object reveals which entry was used. A probe component records the order of mode switch,
 * injection and Awake, and whether the container's service arrived. Cases that make nothing also
 * count the root objects, because a half-made object left in the scene would otherwise go
 * unnoticed. The final test leaves the dummies aside and checks the default lists against the
 * asset documents.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/di/Container.h"
#include "foundation/factory/IBottleCap.h"
#include "foundation/factory/PrefabPool.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// A collaborator the factory's container hands to what it makes.
struct Service {
  // Not zero, so an injected probe can be told from one that kept its initial serviceId of 0.
  int id = 7;
};

// Records its hooks, and whether it was switched to big-car mode before injection.
class ProbeCap : public Component, public IBottleCap {
 public:
  // Set by the template's builder right after the component is added, early enough for all the
  // hooks below to be recorded.
  Trace* trace = nullptr;
  int serviceId = 0;
  void setBigCarMode() override {
    if (trace) trace->Add("bigCarMode");
  }
  void InitDP(Container& c) override {
    // A container without the service is accepted and leaves serviceId as it was.
    if (auto s = c.TryResolve<Service>()) serviceId = s->id;
    if (trace) trace->Add("InitDP");
  }

 protected:
  void Awake() override {
    if (trace) trace->Add("Awake");
  }
};

class PrefabPoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    container = std::make_shared<Container>();
    container->BindInstance(std::make_shared<Service>());
    pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
    pool->InitDP(*container);
    Trace* trace = &t;
    // The builder keeps a copy of the pointer because it runs later, each time the template is
    // used.
    engine.RegisterPrefab("ProbeCap", [trace](GameObject& g) { g.AddComponent<ProbeCap>()->trace = trace; });
  }

  // Makes a code template per list entry, named after the list and the entry.
  std::vector<std::string> Numbered(const std::string& list, std::size_t n) {
    // For "car" and 3 this registers car0, car1 and car2 with builders that add nothing.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) {
      names.push_back(list + std::to_string(i));
      engine.RegisterPrefab(names.back(), [](GameObject&) {});
    }
    return names;
  }

  std::size_t RootCount() const { return engine.AllRoots().size(); }

  std::shared_ptr<Container> container;
  PrefabPool* pool = nullptr;
};

// What a call made: the name of the template it used, or nothing.
std::optional<std::string> NameOf(GameObject* g) {
  // Null becomes an empty optional, so a missing object can be compared like a name and is not
  // dereferenced.
  if (!g) return std::nullopt;
  return g->name();
}

TEST_F(PrefabPoolTest, EachCarKindTakesItsEntryAndTheRestMakeNothing) {
  pool->prefabs = Numbered("car", 25);
  struct Row {
    CarType type;
    std::optional<int> entry;
  };
  // Ties each kind to a position in the list, so reordering the default names or the lookup shows
  // up here. None, WaterBucket and a number outside the enum must make nothing.
  const Row rows[] = {
      {CarType::Car, 0},
      {CarType::Dog, 1},
      {CarType::Block, 2},
      {CarType::BalanceCar, 3},
      {CarType::TractorCar, 4},
      {CarType::Plumber, 5},
      {CarType::Monkey, 6},
      {CarType::TakeawayCar, 7},
      {CarType::WaterCar, 8},
      {CarType::Fish, 9},
      {CarType::Car2, 10},
      {CarType::Dog2, 11},
      {CarType::BalanceCar2, 12},
      {CarType::TakeawayCar2, 13},
      {CarType::Plumber2, 14},
      {CarType::Zombie, 15},
      {CarType::Pumpkin, 16},
      {CarType::Mummy, 17},
      {CarType::Ghost, 18},
      {CarType::TakewayCarIdle, 19},
      {CarType::TakewayCar2Idle, 20},
      {CarType::WaterCarIdle, 21},
      {CarType::ElectictTruck, 22},
      {CarType::RoadRoller, 23},
      {CarType::WildBoar, 24},
      {CarType::None, std::nullopt},
      {CarType::WaterBucket, std::nullopt},
      {static_cast<CarType>(999), std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    // Taken anew for each row, since the cars made by earlier rows stay in the scene.
    std::size_t before = RootCount();
    auto made = NameOf(pool->createCar(row.type));
    if (row.entry) {
      EXPECT_EQ(made, "car" + std::to_string(*row.entry));
    } else {
      EXPECT_EQ(made, std::nullopt);
      EXPECT_EQ(RootCount(), before);
    }
  }
}

TEST_F(PrefabPoolTest, ItemsGoodsRewardsAndEffectsFollowTheirTables) {
  // The five kinds that make something use entries 0 to 4. The sixth entry belongs to the bottle
  // cap, so Boboxing has to return nothing even though item5 exists.
  pool->items = Numbered("item", 6);
  pool->gameGoods = Numbered("goods", 30);
  pool->rewards = Numbered("reward", 2);
  pool->effects = Numbered("fx", 8);

  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::Cart)), "item0");
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::Fenda)), "item1");
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::Libao)), "item2");
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::Mimi)), "item3");
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::SB)), "item4");
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::None)), std::nullopt);
  EXPECT_EQ(NameOf(pool->createItem(DroppedItemType::Boboxing)), std::nullopt);

  // Every goods kind but Balloon has its own entry.
  std::vector<bool> taken(30, false);
  // Walks the whole enum, so a goods kind added later without an entry of its own fails here.
  for (const auto& entry : EnumNames<GoodsType>::entries) {
    SCOPED_TRACE(std::string(entry.name));
    auto made = NameOf(pool->createGameGoods(entry.value));
    if (entry.value == GoodsType::Balloon) {
      EXPECT_EQ(made, std::nullopt);
      continue;
    }
    ASSERT_TRUE(made.has_value());
    // Skips the five letters of "goods": "goods21" gives 21.
    std::size_t index = std::stoul(made->substr(5));
    EXPECT_FALSE(taken[index]);
    taken[index] = true;
  }
  // The loop only proves that the entries differ; these three fix actual positions, including the
  // last one.
  EXPECT_EQ(NameOf(pool->createGameGoods(GoodsType::Mimi)), "goods0");
  EXPECT_EQ(NameOf(pool->createGameGoods(GoodsType::KuugaBelt)), "goods21");
  EXPECT_EQ(NameOf(pool->createGameGoods(GoodsType::PumpkinHat)), "goods29");

  EXPECT_EQ(NameOf(pool->createReward(RewardType::BottleCap)), "reward0");
  EXPECT_EQ(NameOf(pool->createReward(RewardType::Mimi)), "reward1");
  EXPECT_EQ(NameOf(pool->createReward(static_cast<RewardType>(2))), std::nullopt);

  EXPECT_EQ(NameOf(pool->createEffect(PrefabPool::EffectType::ChildAttack)), "fx0");
  EXPECT_EQ(NameOf(pool->createEffect(PrefabPool::EffectType::Jing_Rush)), "fx7");
  // One past the last effect, which is entry 7.
  EXPECT_EQ(NameOf(pool->createEffect(static_cast<PrefabPool::EffectType>(8))), std::nullopt);
}

TEST_F(PrefabPoolTest, AShortListMakesNothingInsteadOfReadingPastItsEnd) {
  // WildBoar looks for entry 24 and Block for entry 2, which is the last one in a list of three.
  pool->prefabs = Numbered("car", 3);
  EXPECT_EQ(pool->createCar(CarType::WildBoar), nullptr);
  EXPECT_FALSE(pool->HasCarTemplate(CarType::WildBoar));
  EXPECT_TRUE(pool->HasCarTemplate(CarType::Block));
}

TEST_F(PrefabPoolTest, ABigCarsCapIsSwitchedBeforeInjectionAndADogsIsNot) {
  pool->items = Numbered("item", 5);
  // Lands at index 5, the entry from which caps are made.
  pool->items.push_back("ProbeCap");

  GameObject* big = pool->creatBottleCap(CarType::RoadRoller);
  ASSERT_NE(big, nullptr);
  // The mode is set first so that both injection and Awake can already rely on it.
  EXPECT_EQ(t.lines, (std::vector<std::string>{"bigCarMode", "InitDP", "Awake"}));
  EXPECT_EQ(big->GetComponent<ProbeCap>()->serviceId, 7);  // injected by the factory's container

  // Removes the lines of the first cap, which would otherwise hide a wrong mode switch for the
  // dog.
  t.lines.clear();
  ASSERT_NE(pool->creatBottleCap(CarType::Dog), nullptr);
  EXPECT_EQ(t.lines, (std::vector<std::string>{"InitDP", "Awake"}));
}

TEST_F(PrefabPoolTest, CapsAreGoneTwentySecondsAfterTheyAppearEvenWhenTakenEarlier) {
  pool->items = Numbered("item", 5);
  pool->items.push_back("ProbeCap");
  // Handles are kept instead of raw pointers because they can still be asked after the object is
  // gone.
  Handle<GameObject> kept = pool->creatBottleCap(CarType::Dog)->GetHandle();
  Handle<GameObject> taken = pool->creatBottleCap(CarType::ElectictTruck)->GetHandle();
  Seconds(5);
  engine.Destroy(taken.Get());  // collected: its own logic destroys it
  // 5 and 14.9 make 19.9 seconds, just short of the limit, and the 0.2 below passes it. The
  // removal due at 20 seconds also has to cope with the cap that was destroyed at 5.
  Seconds(14.9);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(taken);
  Seconds(0.2);
  EXPECT_FALSE(kept);
}

TEST_F(PrefabPoolTest, TheGenericFormReturnsTheComponentOrLeavesNothing) {
  engine.RegisterPrefab("Plain", [](GameObject&) {});
  ProbeCap* cap = pool->InstantiateByPrefab<ProbeCap>("ProbeCap");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->serviceId, 7);

  std::size_t before = RootCount();
  // The template exists but has no ProbeCap, so the object made from it must be removed again
  // before the call returns; no frame runs before the count.
  EXPECT_EQ(pool->InstantiateByPrefab<ProbeCap>("Plain"), nullptr);
  EXPECT_EQ(RootCount(), before);
  EXPECT_EQ(pool->InstantiateByPrefab<ProbeCap>("NoSuchTemplate"), nullptr);
}

TEST_F(PrefabPoolTest, WithoutItsContainerTheFactoryStillMakesObjects) {
  // Without a container injection is skipped, which leaves serviceId at 0, but the object is still
  // made and returned.
  pool->diContainer.reset();
  ProbeCap* cap = pool->InstantiateByPrefab<ProbeCap>("ProbeCap");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->serviceId, 0);
}

// The game's own template documents: every name the default lists use exists, except the
// big cars and the shop goods, whose templates come with their own features.
TEST(PrefabPoolAssets, TheDefaultListsNameExistingTemplates) {
  Engine engine(1);
  // The environment variable replaces the engine's asset directory; without it the engine's own
  // setting stays.
  if (const char* dir = std::getenv("HW_ASSETS")) engine.SetAssetsDir(dir);
  auto exists = [&](const std::string& name) { return SceneLoader::PrefabDocumentExists(engine, name); };
  auto prefabs = PrefabPool::DefaultPrefabs();
  ASSERT_EQ(prefabs.size(), 25u);
  for (const auto& entry : EnumNames<CarType>::entries) {
    auto index = PrefabPool::CarEntry(entry.value);
    // Kinds numbered 1000 and above are the big cars. They still need a list entry, but their
    // documents are not looked for.
    bool ordinary =
        entry.value != CarType::None && entry.value != CarType::WaterBucket && static_cast<int>(entry.value) < 1000;
    EXPECT_EQ(index.has_value(), entry.value != CarType::None && entry.value != CarType::WaterBucket) << entry.name;
    if (ordinary) {
      // Stops before the next line reads the optional, which has to hold a value there.
      ASSERT_TRUE(index.has_value());
      EXPECT_TRUE(exists(prefabs[*index])) << prefabs[*index];
    }
  }
  for (const auto& name : PrefabPool::DefaultItems()) EXPECT_TRUE(exists(name)) << name;
  for (const auto& name : PrefabPool::DefaultEffects()) EXPECT_TRUE(exists(name)) << name;
  for (const auto& name : PrefabPool::DefaultRewards()) EXPECT_TRUE(exists(name)) << name;
  // These two are single names and not lists, so they are read from a default-built factory that
  // belongs to no object.
  EXPECT_TRUE(exists(PrefabPool{}.plane));
  EXPECT_TRUE(exists(PrefabPool{}.pocket));
}

}  // namespace
}  // namespace hw::test
