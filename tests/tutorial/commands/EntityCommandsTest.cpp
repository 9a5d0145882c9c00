/*
 * Runs the tutorial's command handlers for scene objects and for the road one at a time: fill in a
 * command, call Excute, then look at complete(), the objects and the last warning.
 * EntityCommandsTest works on named objects and a tutorial environment that supplies templates and
 * hidden objects. RoadCommandsTest adds a running event manager and a father standing at a fixed
 * place, and reads what was released from the fixture's list. Handlers that wait are stepped with
 * Frames or Seconds, and several are destroyed in mid-work to show that they leave no callback
 * behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "actors/entity/ICar.h"
#include "engine/camera/timeline/TimelinePlayer.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/util/EntityLifecycleListener.h"
#include "run/bomb/BoomManager.h"
#include "run/event/Plane.h"
#include "tests/run/event/EventFixture.h"
#include "tests/tutorial/commands/CommandTestSupport.h"
#include "tutorial/commands/entity/RoadCommandDispose.h"
#include "tutorial/commands/entity/SceneEntityCommandDispose.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {
namespace {

// A road entity that only answers whether it is knocked off and tells when it is hit.
class FakeCar : public Component, public ICar {
 public:
  // Set by Hit, or left false to keep the car on the road.
  bool dead = false;
  // Raised by Hit; a test may also raise it directly, which reports a destroyed car without
  // marking it dead.
  Event<> destroyed;
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }
  CarType carType() const override { return CarType::Block; }
  VectorEvent vectorEvent() const override { return VectorEvent::Front; }
  void SetVectorEvent(VectorEvent) override {}
  float kickEnergy() const override { return 0; }
  int worth() const override { return 0; }
  bool hasDeath() const override { return dead; }
  Event<>& OnCarDestroyed() override { return destroyed; }
  bool CanDestory(bool) override { return true; }
  bool CanDestoryBySprint() override { return true; }
  void Hit(IMoveable*, bool, bool) override {
    // Set before the event is raised, so a listener that asks hasDeath sees the car as dead
    // already.
    dead = true;
    destroyed.Raise();
  }
  DirectEnum moveDirect() const override { return DirectEnum::Left; }
  bool hasStatic() const override { return false; }
  bool CanAttack(bool) override { return true; }
};

class EntityCommandsTest : public test::CommandTest {
 protected:
  // The sign's position, tilt and uneven scale are all different from the defaults, so the
  // transform table can tell a kept value from a reset one. The template is registered before the
  // environment that lists it is built.
  void SetUp() override {
    engine.RegisterPrefab("props/Sign", [](GameObject& g) {
      g.transform().SetPosition({5, 1, 2});
      g.transform().SetLocalRotation(30);
      g.transform().SetLocalScale({2, 1, 1});
    });
    env = Build("Tutorial", [](GameObject& g) {
            // Filled inside the build function, since Build runs it before the created hook and
            // the environment needs its list by then.
            g.AddComponent<TutorialEnv>()->prefabArr = {"props/Sign"};
          })->GetComponent<TutorialEnv>();
  }
  Handle<TutorialEnv> Env() { return env->GetHandle<TutorialEnv>(); }
  TutorialEnv* env = nullptr;
};

// Each row sets some of the command's vectors, and one left at zero keeps the template's value. In
// the third row the sign goes under Holder at x 10 with local x 2, so it ends at world x 12, while
// z 2 comes from the template.
TEST_F(EntityCommandsTest, CreateEntityTransformTable) {
  GameObject* holder = engine.CreateGameObject("Holder");
  holder->transform().SetPosition({10, 0, 0});
  struct Case {
    const char* label;
    Vec2 position, localposition, rotation, scale;
    const char* parent;
    Vec3 wantPosition;  // world
    Vec3 wantScale;
  };
  // A half turn shows as a sign flip in the scale: 180 about y turns x scale 2 into -2. In the
  // last row the scale (3, 3) is applied first and the half turn about x then makes it (3, -3).
  const Case cases[] = {
      {"template as is", {}, {}, {}, {}, "", {5, 1, 2}, {2, 1, 1}},
      {"world position keeps z", {3, 4}, {}, {}, {}, "", {3, 4, 2}, {2, 1, 1}},
      {"parented, then local x 2", {}, {2, 0}, {}, {}, "Holder", {12, 0, 2}, {2, 1, 1}},
      {"turned about y mirrors", {}, {}, {0, 180}, {}, "", {5, 1, 2}, {-2, 1, 1}},
      {"scale then mirror", {}, {}, {180, 0}, {3, 3}, "", {5, 1, 2}, {3, -3, 1}},
  };
  CreateEntityCommandDispose dispose(engine, Env(), {});
  int n = 0;
  for (const Case& c : cases) {
    CrateEntityCommand cmd;
    cmd.prefab = "Sign";
    // A name of its own per row, so that Find returns this row's object and not an earlier one.
    cmd.name = "Made" + std::to_string(++n);
    cmd.position = c.position;
    cmd.localposition = c.localposition;
    cmd.rotation = c.rotation;
    cmd.scale = c.scale;
    // Left unset for an empty string, so those rows test a command without a parent.
    if (*c.parent) cmd.parent = c.parent;
    dispose.Excute(cmd);
    EXPECT_TRUE(dispose.complete());
    GameObject* g = engine.Find(*cmd.name);
    ASSERT_NE(g, nullptr) << c.label;
    const Vec3 p = g->transform().position();
    EXPECT_NEAR(p.x, c.wantPosition.x, 1e-4) << c.label;
    EXPECT_NEAR(p.y, c.wantPosition.y, 1e-4) << c.label;
    EXPECT_NEAR(p.z, c.wantPosition.z, 1e-4) << c.label;
    const Vec3 s = g->transform().localScale();
    EXPECT_NEAR(s.x, c.wantScale.x, 1e-4) << c.label;
    EXPECT_NEAR(s.y, c.wantScale.y, 1e-4) << c.label;
    EXPECT_FLOAT_EQ(g->transform().localRotation(), 30) << c.label << ": the tilt about z stays";
    EXPECT_EQ(g->transform().parent() != nullptr, *c.parent != 0) << c.label;
  }
  // A template that is not found gives a warning but still completes, so the command list can go
  // on.
  CrateEntityCommand missing;
  missing.prefab = "Nothing";
  dispose.Excute(missing);
  EXPECT_TRUE(dispose.complete());
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [CreateEntityCommandDispose]: not find prefab(Nothing).");
  CrateEntityCommand orphan;
  orphan.prefab = "Sign";
  orphan.parent = "Nobody";
  dispose.Excute(orphan);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [CreateEntityCommandDispose]: not find parent(Nobody)");
}

// The handler remembers what it hid itself, and falls back on the environment's hidden entities
// for the rest.
TEST_F(EntityCommandsTest, HiddenObjectsComeBackByName) {
  GameObject* sign = engine.CreateGameObject("Sign");
  GameObject* ghost = Build("Ghost", [](GameObject&) {});
  ghost->SetActive(false);
  // An object that starts out inactive has to be registered with the environment to be found by
  // name.
  env->SetHideEntity("Ghost", *ghost);
  ChangeEntityVisableCommandDispose dispose(engine, Env());
  auto set = [&](const char* target, bool visible) {
    ChangeEntityVisableCommand c;
    c.target = target;
    c.visiable = visible;
    dispose.Excute(c);
    EXPECT_TRUE(dispose.complete());
  };
  set("Sign", false);
  // From here on the sign is inactive, and the handler's own record is what brings the same object
  // back.
  EXPECT_FALSE(sign->activeSelf());
  set("Sign", true);
  EXPECT_TRUE(sign->activeSelf()) << "the same object is shown again";
  set("Ghost", true);  // never hidden by a command: the environment's hidden entity
  EXPECT_TRUE(ghost->activeSelf());
  // The count shows that the next call adds exactly one warning; the text alone could not tell.
  const int before = Warnings();
  set("Sign", true);  // active, and not hidden by this handler any more
  EXPECT_EQ(Warnings(), before + 1);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [ChangeEntityVisable]: not find target(Sign) set visable(True)");
  set("Nobody", false);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [ChangeEntityVisable]: not find target(Nobody) set visable(False)");
  // No target set at all, which has a warning of its own.
  ChangeEntityVisableCommand unnamed;
  dispose.Excute(unnamed);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [ChangeEntityVisable]: not set target");
}

// Moving changes x and y only. Destroying reaches active objects by name and inactive ones through
// the environment.
TEST_F(EntityCommandsTest, DestroyAndMoveByName) {
  GameObject* hidden = Build("Hidden", [](GameObject&) {});
  hidden->SetActive(false);
  env->SetHideEntity("Hidden", *hidden);
  GameObject* block = engine.CreateGameObject("Block");
  block->transform().SetPosition({1, 2, 3});
  MoveEntityCommandDispose move(engine);
  MoveEntityCommand m;
  m.entity = "Block";
  // From (1, 2, 3) the block goes to x 7, and its z stays 3.
  m.position = {7, 0};
  move.Excute(m);
  EXPECT_FLOAT_EQ(block->transform().position().x, 7);
  EXPECT_FLOAT_EQ(block->transform().position().z, 3);
  m.entity = "Nobody";
  move.Excute(m);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [MoveEntity]: not find entity(Nobody).");

  DestoryEntityCommandDispose destroy(engine, Env());
  // Block is active in the scene, while Hidden can be reached only through the environment.
  for (const char* name : {"Block", "Hidden"}) {
    DestoryEntityCommand d;
    d.target = name;
    destroy.Excute(d);
    EXPECT_TRUE(destroy.complete());
  }
  EXPECT_EQ(engine.Find("Block"), nullptr);
  EXPECT_EQ(env->GetHideEntity("Hidden"), nullptr);
  // The block is gone by now, so the same command that worked before ends in a warning.
  DestoryEntityCommand d;
  d.target = "Block";
  destroy.Excute(d);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [DestoryEntityCommandDispose]: not find target(Block)");
}

// One handler runs several waits in a row on the same object, in both directions, to show that a
// finished wait does not disturb the next one.
TEST_F(EntityCommandsTest, ActivationWaitTable) {
  GameObject* store = engine.CreateGameObject("Store");
  WaitEntityToActiveCommandDispose wait(engine, Env());
  WaitEntityToActiveCommand c;
  c.target = "Store";
  // The store is active, so the wait for it to become inactive stays open until SetActive(false).
  c.hasActive = false;
  wait.Excute(c);
  EXPECT_FALSE(wait.complete()) << "adding the listener is no change";
  store->SetActive(false);
  EXPECT_TRUE(wait.complete());

  env->SetHideEntity("Store", *store);  // inactive objects are found through the environment
  c.hasActive = true;
  wait.Excute(c);
  EXPECT_FALSE(wait.complete());
  store->SetActive(true);
  EXPECT_TRUE(wait.complete());
  store->SetActive(false);  // the finished wait's listener no longer counts
  c.hasActive = true;
  wait.Excute(c);
  EXPECT_FALSE(wait.complete());
  Frames(1);
  // Three waits were started on Store, yet one listener is left after a frame: that of the wait
  // still open. Listeners of finished waits must not pile up on the object.
  EXPECT_EQ(store->GetComponents<EntityLifecycleListener>().size(), 1u);

  c.target = "Nobody";
  wait.Excute(c);
  EXPECT_TRUE(wait.complete()) << "a missing object holds nothing up";
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [WaitEntityToActive]: not find target(Nobody)");
}

// The store outlives the handler here, so the listener placed on it must not keep calling the
// handler.
TEST_F(EntityCommandsTest, ListenerOutlivingItsHandlerCallsNothing) {
  GameObject* store = engine.CreateGameObject("Store");
  auto wait = std::make_unique<WaitEntityToActiveCommandDispose>(engine, Env());
  WaitEntityToActiveCommand c;
  c.target = "Store";
  wait->Excute(c);
  // Destroyed while its wait is still open, the case in which a listener is still attached.
  wait.reset();
  store->SetActive(false);  // would reach the freed handler
  store->SetActive(true);
  Frames(1);
  // After a frame the listener itself has been taken off the store as well.
  EXPECT_TRUE(store->GetComponents<EntityLifecycleListener>().empty());
}

// Starting switches on both the clip's object and the shared playable node. Both go off again when
// the timeline runs out or is stopped by a command.
TEST_F(EntityCommandsTest, TimelineStartsAndSwitchesOffWhenItStops) {
  GameObject* node = engine.CreateGameObject("Playables");
  // Starts inactive, so the check after the start proves that the command switched it on.
  node->SetActive(false);
  GameObject* clip = Build("Intro", [](GameObject& g) {
    TimelineAsset asset;
    // One second long, so the 1.2 seconds run below go past its end.
    asset.duration = 1;
    g.AddComponent<TimelinePlayer>()->SetAsset(asset);
  });
  clip->SetActive(false);
  // An environment of its own, because the one made in SetUp lists no timelines and has no
  // playable node.
  auto* envWithClip = Build("Env2", [&](GameObject& g) {
                        auto* e = g.AddComponent<TutorialEnv>();
                        e->playablrArr = {clip->GetHandle()};
                        e->playableNode = node->GetHandle();
                      })->GetComponent<TutorialEnv>();
  PlayTimelineCommandDispose play(envWithClip->GetHandle<TutorialEnv>());
  PlayTimelineCommand c;
  c.timeline = "Intro";
  c.cmd = "start";
  play.Excute(c);
  EXPECT_TRUE(play.complete()) << "it does not wait for the timeline";
  EXPECT_TRUE(clip->activeSelf());
  EXPECT_TRUE(node->activeSelf());
  EXPECT_TRUE(clip->GetComponent<TimelinePlayer>()->isPlaying());
  Seconds(1.2);
  EXPECT_FALSE(clip->activeSelf());
  EXPECT_FALSE(node->activeSelf());

  // The command still says "start", so the clip is running again when the next command comes to
  // stop it.
  play.Excute(c);
  c.cmd = "Start";  // anything but "start" stops it
  play.Excute(c);
  EXPECT_FALSE(clip->GetComponent<TimelinePlayer>()->isPlaying());
  EXPECT_FALSE(clip->activeSelf());
  EXPECT_FALSE(node->activeSelf());
  // Unknown to this environment, so it is reported by name.
  c.timeline = "Outro";
  play.Excute(c);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [PlayTimeline]: not find timeline(Outro)");
}

// The road: a generator with a father standing at x 10 and road-entity templates that record
// their releases.
class RoadCommandsTest : public test::EventFixture {
 protected:
  // The same timer set-up as in TimerFixture, repeated because this fixture derives from
  // EventFixture. The tick is declared after the manager and so is destroyed before it, which
  // keeps the callback from reaching a manager that is gone.
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  ScopedConnection tick = engine.AddSystem(Phase::Tick, [this] { timers->Tick(); });
  // Taken when the fixture is constructed; Warnings counts from here.
  int warningsBefore = log::WarningCount();

  void SetUp() override {
    EventFixture::SetUp();
    TimerUtil::Init(timers);
    Play();
    mgr->OffSwitch();  // only the commands release anything
    // He must stay at x 10, since the commands tell front from behind by comparing a place with
    // his position.
    father->walking = false;
    father->transform().SetPosition({10, 0, 0});
    // Forgets anything released while the level was starting, so the counts in the tests begin at
    // zero.
    releases.clear();
  }
  Handle<GameEventMgr> Events() { return mgr->GetHandle<GameEventMgr>(); }
  Handle<IFatherGameControl> Dad() { return father->GetHandle<IFatherGameControl>(); }
  int Warnings() const { return log::WarningCount() - warningsBefore; }
};

// With a place but no side, the side follows from the father at x 10: place 30 lies ahead and
// gives Front, place 4 lies behind him and gives Behind.
TEST_F(RoadCommandsTest, CreateCarSidePlaceAndCaseTable) {
  struct Case {
    const char* carType;
    float placeX;
    const char* vectorEvent;  // nullptr: absent
    bool released;
    CarType kind;
    VectorEvent side;
    const char* warning;  // nullptr: none
  };
  // Names are matched with their case. "front" is no side, and with place 0 nothing is left to go
  // by, so no car is released. "dog" is no car type either, but a Block is released in its stead,
  // with a warning. A side of "None" counts as absent when a place is given.
  const Case cases[] = {
      {"Dog", 0, "Front", true, CarType::Dog, VectorEvent::Front, nullptr},
      {"Dog", 0, "front", false, CarType::Dog, VectorEvent::None,
       "[CommandDispose] [CreateCar]: place(0) or vectorEvent(front) must exit one"},
      {"Car", 30, nullptr, true, CarType::Car, VectorEvent::Front, nullptr},
      {"Car", 4, nullptr, true, CarType::Car, VectorEvent::Behind, nullptr},
      {"Car", 4, "None", true, CarType::Car, VectorEvent::Behind, nullptr},
      {"dog", 0, "Behind", true, CarType::Block, VectorEvent::Behind,
       "[CommandDispose] [CreateCar]: not find car type(dog)"},
  };
  CreateCarCommandDispose dispose(Events(), father->gameObject().GetHandle());
  for (const Case& c : cases) {
    releases.clear();
    const int before = Warnings();
    CreateCarCommand cmd;
    cmd.carType = c.carType;
    cmd.placeX = c.placeX;
    // Stays unset for nullptr, which is not the same as naming an unknown side.
    if (c.vectorEvent) cmd.vectorEvent = c.vectorEvent;
    cmd.name = "Made";
    dispose.Excute(cmd);
    EXPECT_TRUE(dispose.complete());
    // Fatal, because the first release is read next.
    ASSERT_EQ(releases.size(), c.released ? 1u : 0u) << c.carType << " " << c.placeX;
    if (c.released) {
      GameObject* g = releases[0].object.Get();
      EXPECT_EQ(releases[0].kind, c.kind);
      EXPECT_EQ(g->GetComponent<test::FakeEntity>()->side, c.side) << c.carType << " " << c.placeX;
      EXPECT_EQ(g->name(), "Made");
      // Place 0 means that none was given, so there is no position to compare.
      if (c.placeX != 0) {
        EXPECT_FLOAT_EQ(g->transform().position().x, c.placeX);
      }
      // Gives up the name "Made" before the next row uses it again.
      g->SetName("Released");
    }
    EXPECT_EQ(Warnings(), before + (c.warning ? 1 : 0));
    if (c.warning) {
      EXPECT_EQ(log::LastWarning(), c.warning);
    }
  }
}

// A nest releases for a set time at a set interval and picks the kinds by weight. Kinds and sides
// are random, so the test checks bounds and not an exact sequence.
TEST_F(RoadCommandsTest, SeededNestReleasesCarsAndDogsEveryTwoSeconds) {
  CreateCarNestCommandDispose dispose(engine, Events());
  CreateCarNestCommand nest;
  // Ten seconds at one release every two, with cars and dogs equally likely.
  nest.duraction = 10;
  nest.interval = 2;
  nest.car = 1;
  nest.dog = 1;
  dispose.Excute(nest);
  EXPECT_FALSE(dispose.complete());
  // Stops just short of the ten seconds; the next 0.2 carry it past them.
  Seconds(9.9);
  EXPECT_FALSE(dispose.complete());
  Seconds(0.2);
  EXPECT_TRUE(dispose.complete());
  // Intervals of 2 s in 10 s make four or five releases, depending on whether one still falls at
  // the very end.
  EXPECT_GE(releases.size(), 4u);
  EXPECT_LE(releases.size(), 5u);
  std::set<VectorEvent> sides;
  for (std::size_t i = 0; i < releases.size(); ++i) {
    EXPECT_TRUE(releases[i].kind == CarType::Car || releases[i].kind == CarType::Dog);
    if (i > 0) {
      // The small allowance takes up rounding in the summed frame times.
      EXPECT_GE(releases[i].time - releases[i - 1].time, 2 - 1e-3);
    }
    sides.insert(releases[i].object->GetComponent<test::FakeEntity>()->side);
  }
  // Depends on the random seed: a change in how random numbers are drawn could make all releases
  // fall on one side.
  EXPECT_EQ(sides.size(), 2u) << "both sides with this seed";

  struct Case {
    float duraction, car;
    bool completeAtOnce;
    const char* warning;
  };
  // A duration of zero or less completes at once and without a warning. A valid duration with no
  // weight above zero completes too, but warns, as there is nothing to choose from.
  const Case invalid[] = {{0, 1, true, nullptr},
                          {-1, 1, true, nullptr},
                          {5, 0, true, "[CommandDispose] [CreateCarNest]: car weight invalid."}};
  for (const Case& c : invalid) {
    CreateCarNestCommand n;
    n.duraction = c.duraction;
    n.car = c.car;
    const int before = Warnings();
    dispose.Excute(n);
    EXPECT_EQ(dispose.complete(), c.completeAtOnce);
    EXPECT_EQ(Warnings(), before + (c.warning ? 1 : 0));
  }
}

// The interval is not set, so each tick releases one: ten frames make ten releases.
TEST_F(RoadCommandsTest, NestWithoutIntervalReleasesEveryTickAndStopsWithItsHandler) {
  auto dispose = std::make_unique<CreateCarNestCommandDispose>(engine, Events());
  CreateCarNestCommand nest;
  nest.duraction = 5;
  // The only weight given, so every pick has to be a TractorCar.
  nest.tractorCar = 2;
  dispose->Excute(nest);
  Frames(10);
  EXPECT_EQ(releases.size(), 10u);
  for (const auto& r : releases) EXPECT_EQ(r.kind, CarType::TractorCar);
  dispose.reset();  // the level goes: no more cars, no tick into a freed handler
  Frames(10);
  EXPECT_EQ(releases.size(), 10u);
}

// The wait ends when no living car is left, and has a time limit for cars that never go.
TEST_F(RoadCommandsTest, CarCleanWaitsForTheCarsOnTheRoad) {
  WaitCarCleanCommandDispose wait(engine, Dad());
  wait.Excute(CommonCommand(CommandType::WaitCarClean));
  EXPECT_TRUE(wait.complete()) << "an empty road";

  auto car = [&](const char* name) {
    GameObject* g = engine.CreateGameObject(name);
    g->SetTag("Car");
    return g->AddComponent<FakeCar>();
  };
  FakeCar* a = car("A");
  FakeCar* b = car("B");
  wait.Excute(CommonCommand(CommandType::WaitCarClean));
  EXPECT_FALSE(wait.complete());
  // A is dead but its object still exists, and B keeps the wait open.
  a->Hit(nullptr, false, true);
  Frames(1);
  EXPECT_FALSE(wait.complete());
  // Removed without being hit, so no destroyed event is raised; the wait has to notice that the
  // object is gone.
  engine.Destroy(&b->gameObject());
  Frames(2);
  EXPECT_TRUE(wait.complete());

  // Cars that stay: the watch ends after 20 s, going on only while the father lives.
  for (bool alive : {true, false}) {
    car("Stays");
    father->alive = alive;
    wait.Excute(CommonCommand(CommandType::WaitCarClean));
    // 19.5 s and then 20.5 s lie on either side of the 20 s limit. With a living father the wait
    // completes there; with a dead one it stays open.
    Seconds(19.5);
    EXPECT_FALSE(wait.complete());
    Seconds(1);
    EXPECT_EQ(wait.complete(), alive);
    // Clears the road so that the second round starts with a single car again.
    engine.Destroy(engine.Find("Stays"));
    Frames(1);
  }
}

// The wait ends when the named block is destroyed while the father is alive.
TEST_F(RoadCommandsTest, KickWaitTable) {
  auto block = [&](const char* name, bool withCar) {
    GameObject* g = engine.CreateGameObject(name);
    return withCar ? g->AddComponent<FakeCar>() : nullptr;
  };
  FakeCar* kicked = block("KickMe", true);
  block("Stone", false);
  WaitKickBlockCommandDispose wait(engine, Dad());
  // Shared by the whole test: after the table it still names KickMe, which the second wait below
  // relies on.
  WaitKickBlockCommand c;
  struct Case {
    const char* block;  // nullptr: absent
    bool complete;
    const char* warning;
  };
  // A command without a block warns and never completes. A block that is missing, or has no car
  // component, warns and completes at once, so the tutorial does not hang on it. Only a real car
  // leaves the wait open without a warning.
  const Case cases[] = {
      {nullptr, false, "[CommandDispose] [WaitKickBlock]: block is empty"},
      {"Nobody", true, "[CommandDispose] [WaitKickBlock]: block(Nobody) is not find."},
      {"Stone", true, "[CommandDispose] [WaitKickBlock]: block(Stone) not car component."},
      {"KickMe", false, nullptr},
  };
  for (const Case& k : cases) {
    c.block = k.block ? std::optional<std::string>(k.block) : std::nullopt;
    wait.Excute(c);
    EXPECT_EQ(wait.complete(), k.complete) << (k.block ? k.block : "none");
    if (k.warning) {
      EXPECT_EQ(log::LastWarning(), k.warning);
    }
  }
  father->alive = false;
  // Raised directly and not through Hit, so the block is not marked dead and can be waited for
  // again below.
  kicked->destroyed.Raise();
  EXPECT_FALSE(wait.complete()) << "a dead father's block ends nothing";
  father->alive = true;
  wait.Excute(c);
  kicked->Hit(nullptr, false, true);
  EXPECT_TRUE(wait.complete());
}

// Unknown names are treated differently from "None": the first still make a plane, the second do
// not.
TEST_F(RoadCommandsTest, PlaneTable) {
  // Planes that can take a drop distance.
  engine.RegisterPrefab(pool->plane, [this](GameObject& g) {
    // The count tells whether a row built a plane, whatever its name.
    ++planes;
    g.AddComponent<Plane>();
    GameObject* skeleton = engine.CreateGameObject("Skeleton", &g.transform());
    engine.CreateGameObject("Bone", &skeleton->transform());
  });
  struct Case {
    const char* item;
    const char* side;
    bool made;
    const char* warning;
  };
  // "Sb" and "ahead" match no name, warn, and a plane still comes. "None" is a known name for both
  // the item and the side, and no plane is made for it.
  const Case cases[] = {
      {"SB", "Front", true, nullptr},
      {"Sb", "Behind", true, "[CommandDispose] [CreatePlane]: not find item type(Sb)"},
      {"Mimi", "ahead", true, "[CommandDispose] [CreatePlane]: not find vector type(ahead)"},
      {"None", "Front", false, "[CommandDispose] [CreatePlane]: create plane fail"},
      {"SB", "None", false, "[CommandDispose] [CreatePlane]: create plane fail"},
  };
  CreatePlaneCommandDispose dispose(Events());
  for (const Case& c : cases) {
    const int before = planes;
    CreatePlaneCommand cmd;
    cmd.itemType = c.item;
    cmd.vectorEvent = c.side;
    cmd.dropInfrontDadDistance = 6;
    cmd.name = "TutorialPlane";
    dispose.Excute(cmd);
    EXPECT_TRUE(dispose.complete());
    EXPECT_EQ(planes, before + (c.made ? 1 : 0)) << c.item << " " << c.side;
    if (c.warning) {
      EXPECT_EQ(log::LastWarning(), c.warning) << c.item << " " << c.side;
    }
    if (c.made) {
      GameObject* g = engine.Find("TutorialPlane");
      // Fatal, because the plane is dereferenced next.
      ASSERT_NE(g, nullptr);
      EXPECT_FLOAT_EQ(g->GetComponent<Plane>()->dropInfrontDadDistance, 6);
      // Frees the name, so that the next row's Find gets its own plane and not this one.
      g->SetName("Flown");
    }
  }
}

// While enabled, the handler fills the bombs up to three whenever only one is left. The bomb
// manager outlives it, so disabling or destroying the handler must end the refilling.
TEST_F(RoadCommandsTest, EndlessBombsRefillAtOneAndEndWithTheirHandler) {
  auto* bombs = engine.CreateGameObject("Booms")->AddComponent<BoomManager>();
  auto dispose = std::make_unique<InfinitePowerCommandDispose>(bombs->GetHandle<BoomManager>());
  InfinitePowerCommand on;
  // Enabling also fills up at once, which is why the count is three before any bomb is used.
  on.enable = true;
  dispose->Excute(on);
  EXPECT_EQ(bombs->boomNum(), 3);
  bombs->usedBoom();
  EXPECT_EQ(bombs->boomNum(), 2) << "two left: nothing added";
  bombs->usedBoom();
  EXPECT_EQ(bombs->boomNum(), 3) << "one left: full again";

  // enable keeps its default, which switches the refill off: two uses now take the count from 3 to
  // 1 and it stays there.
  InfinitePowerCommand off;
  dispose->Excute(off);
  bombs->usedBoom();
  bombs->usedBoom();
  EXPECT_EQ(bombs->boomNum(), 1);

  // Switched on again, the count goes from 1 back to 3; after the handler is gone, two uses bring
  // it down to 1 with no refill.
  dispose->Excute(on);
  dispose.reset();  // the level ends; the bombs live on in the system scene
  bombs->usedBoom();
  bombs->usedBoom();
  EXPECT_EQ(bombs->boomNum(), 1);
}

}  // namespace
}  // namespace hw
