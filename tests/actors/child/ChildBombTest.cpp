/*
 * Exercises the child's bomb throw, its blast and the cart sprint, which can end in a blast, on a
 * headless road. A throw begins at the bomb manager's useBoom, which marks the child as pending
 * and the father as in a bomb; it is then settled by BeginBoom, by a timeout, by a revive or by
 * the run's end. Of these, BeginBoom(true) is the one that spends a bomb. Blasts are judged by
 * which cars die and by counting effect objects, whose prefabs tag themselves by kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraControl.h"
#include "tests/actors/child/ChildFixture.h"
#include "tests/support/BombRig.h"

namespace hw::test {
namespace {

// The child with a bomb manager, a buff manager, a father on the road and a factory whose
// bomb effects are tagged by kind.
class ChildBombTest : public ChildFixture {
 protected:
  // The base set-up comes first because it creates the managers, the father and the level used
  // below. The child gets its collaborators before the first frame, so its start-up already finds
  // them.
  void SetUp() override {
    ChildFixture::SetUp();
    status->buffManager = buffMgr->GetHandle<BuffManager>();
    for (const char* kind : {"Boom1", "Boom2", "Boom3"})
      engine.RegisterPrefab(kind, [kind](GameObject& g) { g.SetTag(kind); });
    engine.RegisterPrefab("Jing", [](GameObject& g) { g.SetTag("Jing"); });
    // An effect's position in this list is its index, so the three bomb effects have to stay at 1
    // to 3 and Jing at 7.
    pool->effects = {"", "Boom1", "Boom2", "Boom3", "", "", "", "Jing"};
    child = engine.CreateGameObject("Kid")->AddComponent<ChildGameControl>();
    ChildGameControl::Collaborators col = ChildCollaborators();
    col.gameDataMgr = stats->GetHandle<GameDataMgr>();
    col.factory = pool->GetHandle<PrefabPool>();
    col.gameModeMgr = modes;
    child->SetCollaborators(std::move(col));
    Frames(1);
  }
  // The Barrier layer and the collider are what let the blast's physics query find the car.
  CommonCar* RoadCar(float x) {
    CommonCar* car = MakeCar(x, DirectEnum::Left, 0);
    car->gameObject().SetLayer(Layers::NameToLayer("Barrier"));
    car->gameObject().AddComponent<BoxCollider2D>();
    return car;
  }
  std::size_t Tagged(const char* tag) const { return engine.FindGameObjectsWithTag(tag).size(); }

  ChildGameControl* child = nullptr;
};

TEST_F(ChildBombTest, TheBlastHitsWhatIsInRangeAndCyclesEffectsByQueryPosition) {
  CommonCar* a = RoadCar(-5);
  // It has the queried layer and a collider but no entity, so it takes up a position in the
  // query's result without being something that can be hit.
  GameObject* wall = engine.CreateGameObject("Wall");
  wall->SetLayer(Layers::NameToLayer("Barrier"));
  wall->AddComponent<BoxCollider2D>();
  wall->transform().SetPosition({-2, 0, 0});
  CommonCar* b = RoadCar(1);
  CommonCar* c = RoadCar(4);
  CommonCar* far = RoadCar(31);
  // A bomb costs 100 energy, so 200 makes two: the spending blast leaves one, and the free blast
  // below must leave that one alone.
  boom->addEnergy(200);
  child->BeginBoom(true);
  EXPECT_TRUE(a->hasDeath());
  EXPECT_TRUE(b->hasDeath());
  EXPECT_TRUE(c->hasDeath());
  EXPECT_FALSE(far->hasDeath()) << "beyond half of the 60-wide box";
  // Index 0 -> Boom1, the wall at 1 takes Boom2's turn unhit, 2 -> Boom3, 3 -> Boom1.
  EXPECT_EQ(Tagged("Boom1"), 2u);
  EXPECT_EQ(Tagged("Boom2"), 0u);
  EXPECT_EQ(Tagged("Boom3"), 1u);
  EXPECT_EQ(boom->boomNum(), 1);
  EXPECT_EQ(Posts("PLAY_CHILD_BOOM"), 1);
  child->BeginBoom(false);
  EXPECT_EQ(boom->boomNum(), 1) << "the sprint's and the fight's blasts spend nothing";
}

TEST_F(ChildBombTest, ThrowsAreGatedByBombCooldownAndMode) {
  struct Case {
    const char* what;
    float bombs;
    float secondsSinceLast;
    GameModeEnum mode;
    bool thrown;
  };
  // Each refused row fails a single gate while the others would let the throw through, so a
  // failure points at the gate that broke. The last row passes them all.
  for (const Case& c : {
           Case{"no bomb", 0, 10, GameModeEnum::Normal, false},
           Case{"0.4 s after the last", 100, 0.4f, GameModeEnum::Normal, false},
           Case{"in the sprint", 100, 10, GameModeEnum::Sprint, false},
           Case{"in the big-car fight", 100, 10, GameModeEnum::BigCarBattle, false},
           Case{"held, rested, normal", 100, 10, GameModeEnum::Normal, true},
       }) {
    SCOPED_TRACE(c.what);
    while (boom->boomNum() > 0) boom->usedBoom();
    boom->addEnergy(c.bombs);
    modes->gameMode = c.mode;
    dad->duringBoom = false;
    // Dated back from the engine's clock, so that the child sees exactly this many seconds since
    // the last throw.
    child->lastBoomTime = static_cast<float>(engine.time().time()) - c.secondsSinceLast;
    float before = child->lastBoomTime;
    boom->useBoom();
    EXPECT_EQ(dad->duringBoom, c.thrown);
    EXPECT_EQ(child->boomPending(), c.thrown);
    // A refused press must leave the stamp alone, or repeated presses would keep pushing the
    // cooldown forward.
    EXPECT_EQ(child->lastBoomTime != before, c.thrown);
    EXPECT_EQ(boom->boomNum(), c.bombs >= 100 ? 1 : 0) << "a throw never spends; the blast does";
    child->BeginBoom(true);  // settle before the next case
    dad->duringBoom = false;
  }
}

TEST_F(ChildBombTest, AThrowWhoseClipNeverReachesItsFrameLeavesTheFatherMortal) {
  // No animator: the clip never plays, so its blast frame never comes.
  auto* state = child->gameObject().AddComponent<ChildStateControl>();
  child->stateControl = state->GetHandle<ChildStateControl>();
  Frames(1);
  boom->addEnergy(100);
  // The clock has barely started, so a stamp before zero keeps the cooldown from refusing the
  // throw.
  child->lastBoomTime = -10;
  boom->useBoom();
  ASSERT_TRUE(dad->duringBoom);
  // Long enough for the timeout that drops a throw whose blast frame has not come; the assertion
  // before it proves that the throw had begun.
  Seconds(0.6);
  EXPECT_FALSE(dad->duringBoom);
  EXPECT_FALSE(child->boomPending());
  EXPECT_EQ(boom->boomNum(), 1) << "the dropped throw spends nothing";
}

TEST_F(ChildBombTest, ARevivesAndTheRunsEndDropAPendingThrow) {
  for (int which = 0; which < 2; ++which) {
    boom->addEnergy(100);
    // The first round's throw stamps this field and no time passes before the second, so without
    // the reset the cooldown would refuse the second throw.
    child->lastBoomTime = -10;
    modes->gameMode = GameModeEnum::Normal;
    boom->useBoom();
    ASSERT_TRUE(child->boomPending());
    if (which == 0)
      child->OnResurgence();
    else
      child->OnEndGame(false);
    EXPECT_FALSE(dad->duringBoom) << which;
    EXPECT_FALSE(child->boomPending());
    modes->gameMode = GameModeEnum::Normal;
  }
}

TEST_F(ChildBombTest, ASecondCartBuffDoesNotRestartTheSprintAndTheLastOneEndsIt) {
  // Both buffs are added in the same instant, A for 2 s and B for 4 s: after 2.5 s only B is left,
  // and after 4.5 s neither.
  setting->buffConfigs.push_back(Buff("CART_A", 2, 0, BuffEffectType::SprintByCart));
  setting->buffConfigs.push_back(Buff("CART_B", 4, 0, BuffEffectType::SprintByCart));
  Frames(1);
  buffMgr->addBuff("CART_A", 0);
  EXPECT_EQ(modes->gameMode, GameModeEnum::Sprint);
  EXPECT_EQ(child->sprintStateEnum(), SprintStateEnum::RushingToFather);
  EXPECT_TRUE(dad->invincible);
  // Moves the sprint past its rush by hand. If the second buff restarted it, the state would fall
  // back to RushingToFather, which makes a restart visible.
  child->SetSprintStateEnum(SprintStateEnum::FatherOnCart);
  buffMgr->addBuff("CART_B", 0);
  EXPECT_EQ(child->sprintStateEnum(), SprintStateEnum::FatherOnCart) << "no second rush";
  Seconds(2.5);
  EXPECT_EQ(modes->gameMode, GameModeEnum::Sprint) << "one cart buff is left";
  Seconds(2);
  EXPECT_EQ(modes->gameMode, GameModeEnum::Normal);
  EXPECT_EQ(child->sprintStateEnum(), SprintStateEnum::None);
  EXPECT_EQ(dad->offCart, 1);
  EXPECT_FALSE(dad->invincible);
}

TEST_F(ChildBombTest, TheSprintsEndBlastsOnTheRoadButNotInATunnel) {
  setting->buffConfigs.push_back(Buff("CART_A", 1, 0, BuffEffectType::SprintByCart));
  for (SceneType scene : {SceneType::Night, SceneType::Tunnel}) {
    // Each round needs a car of its own, since the blast of the Night round kills the first one.
    CommonCar* car = RoadCar(-10);
    level->sceneType = scene;
    modes->gameMode = GameModeEnum::Normal;
    child->FixPosition(-3, 0, 0);  // behind the father: the rush turns him right
    buffMgr->addBuff("CART_A", 0);
    ASSERT_EQ(modes->gameMode, GameModeEnum::Sprint);
    child->SetSprintStateEnum(SprintStateEnum::FatherOnCart);
    child->animationLockOperate = false;
    float x = child->transform().position().x;
    // The buff lasts 1 s, so this wait crosses the sprint's end and leaves about half a second for
    // stepping off the cart.
    Seconds(1.5);
    EXPECT_EQ(modes->gameMode, GameModeEnum::Normal);
    EXPECT_EQ(car->hasDeath(), scene != SceneType::Tunnel) << static_cast<int>(scene);
    EXPECT_GT(child->transform().position().x, x) << "stepped off the cart forwards";
  }
}

TEST_F(ChildBombTest, TheSupportBlastShowsItsEffectOnTheSidesWithEntities) {
  struct Case {
    const char* what;
    float childX;
    std::vector<float> entities;
    std::vector<float> effectsAt;
  };
  // With no entities the effect goes to the side away from the child: a child at -3 puts it at 6,
  // a child at 3 puts it at -6. Where entities stand, their sides decide instead, and two occupied
  // sides give two effects.
  for (const Case& c : {
           Case{"nothing, father ahead of the child", -3, {}, {6}},
           Case{"nothing, father behind the child", 3, {}, {-6}},
           Case{"something ahead", -3, {4}, {6}},
           Case{"something behind", -3, {-4}, {-6}},
           Case{"both sides", -3, {4, -4}, {6, -6}},
       }) {
    SCOPED_TRACE(c.what);
    for (GameObject* g : engine.FindGameObjectsWithTag("Jing")) engine.Destroy(g);
    // Gives the queued destruction a frame to take place, so that effects of the previous case are
    // not counted in this one.
    Frames(1);
    std::vector<CommonCar*> cars;
    for (float x : c.entities) cars.push_back(RoadCar(x));
    child->FixPosition(c.childX, 0, 0);
    child->SupportBoom();
    std::vector<float> at;
    for (GameObject* g : engine.FindGameObjectsWithTag("Jing")) at.push_back(g->transform().position().x);
    // The order of a tag lookup is not under test, so both lists are sorted: {6, -6} is compared
    // as {-6, 6}.
    std::sort(at.begin(), at.end());
    std::vector<float> want = c.effectsAt;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(at, want);
    for (CommonCar* car : cars) EXPECT_TRUE(car->hasDeath());
    EXPECT_EQ(boom->boomNum(), 0) << "no bomb is spent";
  }
}

}  // namespace
}  // namespace hw::test
