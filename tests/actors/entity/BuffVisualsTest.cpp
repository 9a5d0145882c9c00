/*
 * Checks the timing of short-lived visuals: the sheep and the basketball that cover a changed
 * entity, the pool of spawned effects and the blinking renderer. Each test builds its object, lets
 * engine time pass in chosen steps and looks at the state between them. Effects remove themselves,
 * so the tests hold handles, which turn null when the object is gone, instead of trusting raw
 * pointers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/entity/ChangeSheepEffect.h"
#include "actors/entity/EffectSpawn.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "run/camera/CameraControl.h"
#include "tests/actors/entity/KindFixture.h"

namespace hw::test {
namespace {

class BuffVisualsTest : public KindFixture {
 protected:
  // A sheep made as the kick makes it, over an entity at x; no camera: the sheep's own x stands in.
  ChangeSheepEffect* Sheep(float x, GameObject* entity) {
    GameObject* g = engine.Instantiate("effects/ChangeSheep");
    auto* sheep = g->GetComponent<ChangeSheepEffect>();
    // The target is set before the first frame, which takes it over: afterwards the entity is in
    // host and target is empty.
    sheep->target = entity->GetHandle();
    g->transform().SetPosition({x, 0.6f, 0});
    return sheep;
  }
};

TEST_F(BuffVisualsTest, ASheepHidesItsEntityIdlesRunsOffAndGoes) {
  GameObject* entity = engine.CreateGameObject("Entity");
  ChangeSheepEffect* sheep = Sheep(5, entity);
  // Taken while the sheep lives, as the raw pointer must not be used once it has removed itself.
  auto handle = sheep->gameObject().GetHandle();
  Frames(1);
  EXPECT_EQ(sheep->host.Get(), entity);
  EXPECT_EQ(sheep->target.Get(), nullptr);
  EXPECT_LT(sheep->transform().localScale().x, 0) << "mirrored";
  bool onALane = false;
  // The sheep starts at a height of 0.6 and has to be moved to exactly the y of one of its lanes,
  // so an exact comparison is right here.
  for (const auto& lane : sheep->layerArr) onALane = onALane || lane.y == sheep->transform().position().y;
  EXPECT_TRUE(onALane);
  Seconds(0.3);
  EXPECT_FALSE(entity->activeSelf()) << "the clip's Miss hides the entity";
  Seconds(0.2);
  EXPECT_EQ(sheep->sheepState, SheepState::Idle);
  EXPECT_TRUE(sheep->shadow.Get()->activeSelf());
  Seconds(sheep->idleTime);
  EXPECT_EQ(sheep->sheepState, SheepState::Running);
  EXPECT_EQ(StateOf(*sheep), "Run");
  // The start is measured only after running has begun, so one second covers exactly runSpeed.
  const float x0 = sheep->transform().position().x;
  Seconds(1);
  // Mirrored (negative scale): it runs rightwards at the full speed.
  EXPECT_NEAR(sheep->transform().position().x - x0, sheep->runSpeed, 0.1f);
  Seconds(sheep->liveTime);
  EXPECT_EQ(handle.Get(), nullptr);
}

// Both rows use the same setup, with the camera at 100 and the sheep at 0, and differ only in the
// state forced on the sheep.
TEST_F(BuffVisualsTest, AnIdleSheepOffScreenGoesAndARunningOneRunsOn) {
  struct Row {
    SheepState state;
    bool removed;
  };
  for (const Row r : {Row{SheepState::Idle, true}, Row{SheepState::Running, false}}) {
    SCOPED_TRACE(static_cast<int>(r.state));
    GameObject* entity = engine.CreateGameObject("Entity");
    ChangeSheepEffect* sheep = Sheep(0, entity);
    // A camera far away: the sheep is off screen.
    GameObject* cam = engine.CreateGameObject("Cam");
    cam->transform().SetPosition({100, 0, 0});
    auto* brain = cam->AddComponent<CameraBrain>();
    auto* control = engine.CreateGameObject("CameraControl")->AddComponent<CameraControl>();
    control->brain = brain->GetHandle<CameraBrain>();
    sheep->SetCamera(control->GetHandle<CameraControl>());
    auto handle = sheep->gameObject().GetHandle();
    Frames(1);
    // With the tween gone, its later steps cannot replace the state that is forced on the next
    // line.
    if (sheep->tween) sheep->tween->Kill();
    sheep->sheepState = r.state;
    Frames(2);
    EXPECT_EQ(handle.Get() == nullptr, r.removed);
    // The idle sheep has already removed itself, so the pointer may be used only while the handle
    // still resolves. The rest is destroyed to give the next row a scene without an old camera.
    if (handle.Get()) engine.DestroyImmediate(&sheep->gameObject());
    engine.DestroyImmediate(cam);
    engine.DestroyImmediate(&control->gameObject());
  }
}

TEST_F(BuffVisualsTest, ABasketballShowsAtOnceAndGoesAfterItsLife) {
  GameObject* entity = engine.CreateGameObject("Entity");
  GameObject* g = engine.Instantiate("effects/ChangeBasketball");
  auto* ball = g->GetComponent<ChangeBasketballEffect>();
  ball->target = entity->GetHandle();
  auto handle = g->GetHandle();
  Frames(2);
  EXPECT_TRUE(ball->shadow.Get()->activeSelf());
  const std::string hit = StateOf(*ball);
  // Either clip is a valid start, so the test accepts both.
  EXPECT_TRUE(hit == "Hit" || hit == "Hit2") << hit;
  Seconds(0.5);
  EXPECT_FALSE(entity->activeSelf());
  // With the 0.5 already waited this comes to 0.1 before the end of showTime plus liveTime, and
  // the next 0.2 passes that end.
  Seconds(ball->showTime + ball->liveTime - 0.6);
  EXPECT_NE(handle.Get(), nullptr);
  Seconds(0.2);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(BuffVisualsTest, ThePoolReturnsTheNewestFirst) {
  engine.RegisterPrefab("Flash", [](GameObject&) {});
  auto* spawn = engine.CreateGameObject("Spawn")->AddComponent<EffectSpawn>();
  spawn->effectPrefab = "Flash";
  spawn->effectDuration = 1;
  Frames(1);
  spawn->OnCreateEffect();
  // New effects are appended, so back() is the newest one.
  GameObject* first = spawn->activeEffect.back().first.Get();
  Seconds(0.5);
  spawn->OnCreateEffect();
  GameObject* second = spawn->activeEffect.back().first.Get();
  ASSERT_NE(first, second);
  // The first is now 1.1 old and the second 0.6. Expiry is judged from the newest end, so a young
  // effect holds back the older ones.
  Seconds(0.6);  // the first is past its time, but the newest is not
  EXPECT_TRUE(first->activeSelf());
  // The second is now 1.1 old as well. It is returned before the first, which leaves the first on
  // top of the free stack.
  Seconds(0.5);  // the second expires: both go back, newest first
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  ASSERT_EQ(spawn->effectFreeStack.size(), 2u);
  EXPECT_EQ(spawn->effectFreeStack[0].Get(), second);
  spawn->OnCreateEffect();  // reuses the last one returned
  EXPECT_EQ(spawn->activeEffect.back().first.Get(), first);
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(BuffVisualsTest, ABlinkIsHiddenForItsIntervalThenShownAndHiddenInTurn) {
  GameObject* g = engine.CreateGameObject("Blink");
  auto* sprite = g->AddComponent<SpriteRenderer>();
  auto* blink = g->AddComponent<BlinkRenderer>();
  blink->interval = 0.2f;
  blink->disableInterval = 0.5f;
  blink->target = sprite->GetHandle<Component>();
  // Enabling starts the cycle, so it is done again now that the intervals and the target are set.
  blink->SetEnabled(false);
  blink->SetEnabled(true);
  // Sampled in the middle of each phase: hidden 0.2, shown 0.2, hidden 0.5, shown 0.2, hidden 0.5.
  struct Phase {
    double length;
    bool shown;
  };
  // The first hidden phase lasts interval and the later ones disableInterval. The samples fall at
  // 0.1, 0.3, 0.65, 1.0 and 1.35, well away from the changes.
  const Phase phases[] = {{0.2, false}, {0.2, true}, {0.5, false}, {0.2, true}, {0.5, false}};
  double t = 0;
  for (const Phase& p : phases) {
    SCOPED_TRACE(t);
    Seconds(p.length / 2);
    EXPECT_EQ(sprite->enabled(), p.shown);
    Seconds(p.length / 2);
    t += p.length;
  }
}

}  // namespace
}  // namespace hw::test
