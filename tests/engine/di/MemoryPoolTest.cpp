/*
 * Checks that pools hand out, take back and recreate items without giving one item to two owners.
 * The first test drives a pool directly with its own factory, the second gets one from a
 * container, and the last pools prefab components in a running engine. Spawn parameters travel
 * through the pool to the item's OnSpawned, which records them for the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/di/AttachToEngine.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/ProjectContext.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// The pool calls these two methods itself; the list keeps their order and arguments, so a reused
// item shows its whole history.
struct Bullet {
  std::vector<std::string> calls;
  void OnSpawned(int damage, std::string owner) { calls.push_back("spawn " + std::to_string(damage) + " " + owner); }
  void OnDespawned() { calls.push_back("despawn"); }
};
using BulletPool = MemoryPool<Bullet, int, std::string>;

TEST(MemoryPoolTest, SpawnReusesADespawnedItemAndPassesTheSpawnParameters) {
  int made = 0;
  // Counts real constructions, so reuse can be told from making a new item.
  BulletPool pool([&made] {
    ++made;
    return std::make_shared<Bullet>();
  });
  auto first = pool.Spawn(3, "dad");
  auto second = pool.Spawn(5, "kid");
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.NumActive(), 2);
  pool.Despawn(first);
  EXPECT_EQ(pool.NumInactive(), 1);
  auto again = pool.Spawn(9, "car");
  EXPECT_EQ(again, first) << "the despawned item comes back";
  // Three spawns but two constructions: the third took the item that had been returned.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(first->calls, (std::vector<std::string>{"spawn 3 dad", "despawn", "spawn 9 car"}));

  int warnings = log::WarningCount();
  pool.Despawn(second);
  pool.Despawn(second);  // twice: ignored, so it is not handed out to two owners
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  // A second entry for the same item would make this 2, and the next two spawns would both receive
  // it.
  EXPECT_EQ(pool.NumInactive(), 1);
  EXPECT_EQ(second->calls.back(), "despawn");
  EXPECT_EQ(std::count(second->calls.begin(), second->calls.end(), "despawn"), 1);
  EXPECT_NE(pool.Spawn(1, "a"), pool.Spawn(2, "b"));
}

TEST(MemoryPoolTest, BoundPoolIsASingleAndPrewarms) {
  auto c = std::make_shared<Container>();
  c->BindMemoryPool<Bullet, BulletPool>().WithInitialSize(3);
  auto pool = c->Resolve<BulletPool>();
  EXPECT_EQ(pool, c->Resolve<BulletPool>());
  EXPECT_EQ(pool->NumInactive(), 3);
  EXPECT_NE(pool->Spawn(1, "x"), nullptr);
  // Three were made in advance and one of them was handed out: 1 active and 2 waiting, with
  // nothing new made.
  EXPECT_EQ(pool->NumTotal(), 3);
}

class Marker : public Component {
 public:
  Rect shown{};
  int injections = 0;
  void InitDP(Container&) override { ++injections; }
  // There is no OnDespawned here: a pooled type may leave that hook out.
  void OnSpawned(Rect r) { shown = r; }
};
using MarkerPool = MemoryPool<Marker, Rect>;

class PoolInSceneTest : public test::EngineFixture {};

TEST_F(PoolInSceneTest, PrefabItemsLiveUnderTheirGroupAndWaitInactive) {
  engine.RegisterPrefab("MarkerPrefab", [](GameObject& g) { g.AddComponent<Marker>(); });
  ProjectContext project(engine, {});
  di::AttachToEngine(engine, project);
  auto c = project.container();
  // The group name becomes the parent object of the items made from the prefab.
  c->BindMemoryPool<Marker, MarkerPool>().FromComponentInNewPrefab("MarkerPrefab").UnderTransformGroup("HitboxDebug");
  auto pool = c->Resolve<MarkerPool>();
  auto m = pool->Spawn(Rect{1, 2, 3, 4});
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->gameObject().activeInHierarchy());
  EXPECT_EQ(m->shown.x, 1);
  EXPECT_EQ(m->injections, 1);
  ASSERT_NE(m->gameObject().parent(), nullptr);
  EXPECT_EQ(m->gameObject().parent()->name(), "HitboxDebug");
  pool->Despawn(m);
  EXPECT_FALSE(m->gameObject().activeInHierarchy());
  EXPECT_EQ(pool->Spawn(Rect{5, 6, 7, 8}), m);
  // A pooled item whose object was destroyed is never handed out again.
  pool->Despawn(m);
  // Destroyed while it waits in the pool, so the pool still has an entry for it and must pass over
  // that entry when spawning.
  engine.DestroyImmediate(&m->gameObject());
  auto fresh = pool->Spawn(Rect{0, 0, 1, 1});
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, m);
  EXPECT_FALSE(fresh->IsDestroyed());
}

}  // namespace
}  // namespace hw
