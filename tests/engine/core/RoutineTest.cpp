/*
 * Exercises code that runs later or by name: coroutines, delayed calls, messages and events.
 * Components record their progress in a vector or a flag, and the tests advance the engine by
 * frames or seconds and compare the record. A routine runs up to its first wait inside
 * StartCoroutine, so it can leave a record before a frame has passed. It ends with its host's
 * object, by deactivation or destruction, and a finished routine must let go of the things it
 * held.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::EngineFixture;

class Host : public Component {
 public:
  std::vector<std::int64_t> steps;
  // Records the frame number before each wait and -1 once it has finished, so a completed run
  // leaves repeats + 1 entries. A run that was stopped leaves no -1.
  Routine Waits(double seconds, int repeats) {
    for (int i = 0; i < repeats; ++i) {
      steps.push_back(engine().time().frameCount());
      co_await WaitForSeconds(seconds);
    }
    steps.push_back(-1);
  }
  Routine Child() {
    co_await WaitFrames(2);
    steps.push_back(100);
  }
  // Awaiting Child holds this routine until the child has ended, so 200 must come after 100.
  Routine Parent() {
    co_await Child();
    steps.push_back(200);
  }
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, FirstStepRunsAtOnceAndZeroWaitLastsOneFrame) {
  auto* h = engine.CreateGameObject("h")->AddComponent<Host>();
  h->StartCoroutine(h->Waits(0, 3));
  EXPECT_EQ(h->steps, (std::vector<std::int64_t>{0}));
  // The first entry, 0, was made before a frame ran. Frames 1 and 2 end the first two waits and
  // record their numbers; frame 3 ends the last wait and records -1.
  Frames(3);
  EXPECT_EQ(h->steps, (std::vector<std::int64_t>{0, 1, 2, -1}));
}

TEST_F(RoutineTest, WaitsFollowGameTimeAndStandStillAtTimeScaleZero) {
  auto* h = engine.CreateGameObject("h")->AddComponent<Host>();
  h->StartCoroutine(h->Waits(1.0, 1));
  engine.time().SetTimeScale(0);
  // The frames go on but game time does not, so 300 of them bring the one-second wait no closer to
  // its end.
  Frames(300);
  EXPECT_EQ(h->steps.size(), 1u);
  engine.time().SetTimeScale(1);
  // 59 frames are just short of a second and 61 are past it; the exact frame is left open because
  // of rounding.
  Frames(59);
  EXPECT_EQ(h->steps.size(), 1u);
  Frames(2);
  EXPECT_EQ(h->steps.back(), -1);
}

TEST_F(RoutineTest, DeactivatingTheHostStopsRoutinesButDisablingDoesNot) {
  auto* g = engine.CreateGameObject("h");
  auto* h = g->AddComponent<Host>();
  auto r = h->StartCoroutine(h->Waits(0, 100));
  h->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(r.IsRunning());
  // One entry from the start and one from each of the two frames: disabling the component did not
  // hold the routine up.
  EXPECT_EQ(h->steps.size(), 3u);
  g->SetActive(false);
  EXPECT_FALSE(r.IsRunning());
  // Activating the object again does not bring the stopped routine back, so the count stays at 3.
  g->SetActive(true);
  Frames(2);
  EXPECT_EQ(h->steps.size(), 3u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsRoutinesAndAwaitingAChildWaitsForIt) {
  auto* g = engine.CreateGameObject("h");
  auto* h = g->AddComponent<Host>();
  h->StartCoroutine(h->Parent());
  // The child's two-frame wait ends here and records 100. The parent goes on one frame later, not
  // in the same one.
  Frames(2);
  EXPECT_EQ(h->steps, (std::vector<std::int64_t>{100}));
  Frames(1);
  EXPECT_EQ(h->steps, (std::vector<std::int64_t>{100, 200}));

  auto r = h->StartCoroutine(h->Waits(0, 100));
  engine.Destroy(g);
  Frames(2);
  EXPECT_FALSE(r.IsRunning());
  EXPECT_EQ(engine.routineCount(), 0u);
}

class Caller : public Component {
 public:
  std::vector<std::string> calls;
  // The handlers are found by name at run time. Value needs an int as its argument, since any_cast
  // throws for another type.
  void Awake() override {
    RegisterHandler("Ping", [this] { calls.push_back("Ping"); });
    RegisterHandler("Value",
                    [this](const std::any& a) { calls.push_back("Value" + std::to_string(std::any_cast<int>(a))); });
  }
};

TEST_F(RoutineTest, DelayedCallsRunWhileInactiveCancelByNameAndDieWithComponent) {
  auto* g = engine.CreateGameObject("c");
  auto* c = g->AddComponent<Caller>();
  c->Invoke("Ping", 0.5f);
  c->Invoke("Ping", 1.0f);
  c->Invoke("Missing", 0.1f);  // ignored with a trace
  g->SetActive(false);
  // After 0.6 s the call set for 0.5 has run, although the object is inactive, and the one set for
  // 1.0 is still pending. It is then cancelled by name before it falls due.
  Seconds(0.6);
  EXPECT_EQ(c->calls.size(), 1u);
  EXPECT_TRUE(c->IsInvoking("Ping"));
  c->CancelInvoke("Ping");
  Seconds(1);
  EXPECT_EQ(c->calls.size(), 1u);

  c->Invoke("Ping", 0.2f);
  auto hc = c->GetHandle<Caller>();
  engine.Destroy(c);
  Seconds(0.5);
  EXPECT_FALSE(hc);
}

TEST_F(RoutineTest, MessagesReachHandlersByNameAndBroadcastSkipsInactive) {
  auto* root = engine.CreateGameObject("root");
  auto* a = root->AddComponent<Caller>();
  auto* kid = engine.CreateGameObject("kid", &root->transform());
  auto* b = kid->AddComponent<Caller>();
  auto* off = engine.CreateGameObject("off", &root->transform());
  auto* c = off->AddComponent<Caller>();
  off->SetActive(false);

  EXPECT_TRUE(root->SendMessage("Value", 7));
  EXPECT_FALSE(root->SendMessage("Unknown"));
  // The broadcast starts with root's own components and goes down to kid, but passes over the
  // inactive object.
  root->BroadcastMessage("Ping");
  EXPECT_EQ(a->calls, (std::vector<std::string>{"Value7", "Ping"}));
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_TRUE(c->calls.empty());
}

// In the first raise the first handler removes second, which is then not called, and adds late,
// which has to wait for the next raise. With first disconnected, the raise of 2 reaches just late.
TEST(EventTest, RaiseToleratesSubscribeAndUnsubscribeDuringRaise) {
  Event<int> ev;
  std::vector<std::string> got;
  Connection second;
  // Declared outside the handler because a ScopedConnection ends its subscription when destroyed;
  // a local one would be gone as soon as the handler returned.
  ScopedConnection late;
  Connection first = ev.Subscribe([&](int v) {
    got.push_back("first" + std::to_string(v));
    second.Disconnect();  // removed mid-raise: not called
    late = ev.Subscribe([&](int w) { got.push_back("late" + std::to_string(w)); });
  });
  second = ev.Subscribe([&](int v) { got.push_back("second" + std::to_string(v)); });
  ev.Raise(1);
  EXPECT_EQ(got, (std::vector<std::string>{"first1"}));
  first.Disconnect();
  ev.Raise(2);
  EXPECT_EQ(got, (std::vector<std::string>{"first1", "late2"}));
  {
    ScopedConnection scoped = ev.Subscribe([&](int) { got.push_back("scoped"); });
  }
  ev.Raise(3);
  EXPECT_EQ(got.back(), "late3");
}

}  // namespace
}  // namespace hw

namespace hw {
namespace {

class Loader : public Component {
 public:
  bool resumed = false;
  // The pointer is taken by value, so the coroutine holds its own copy and the caller may drop its
  // own while the routine waits.
  Routine WaitForOp(std::shared_ptr<AsyncOperation> op) {
    co_await WaitForAsync(op);
    resumed = true;
  }
  Routine WaitForFlag(std::shared_ptr<int> flag) {
    // An owning capture is named first: temporaries of a co_await expression must own nothing.
    auto ready = [flag] { return *flag == 1; };
    co_await WaitUntil(ready);
    resumed = *flag == 1;
  }
};

TEST_F(RoutineTest, WaitsKeepTheirOperationAliveAndOwnNothingAsTemporaries) {
  auto* l = engine.CreateGameObject("l")->AddComponent<Loader>();
  auto op = std::make_shared<AsyncOperation>();
  // Watches the operation without keeping it alive. The assertion that it has not expired must
  // come before lock() is dereferenced below.
  std::weak_ptr<AsyncOperation> weak = op;
  l->StartCoroutine(l->WaitForOp(op));
  op.reset();  // the routine's wait keeps it alive
  Frames(2);
  ASSERT_FALSE(weak.expired());
  EXPECT_FALSE(l->resumed);
  weak.lock()->Complete();
  Frames(1);
  EXPECT_TRUE(l->resumed);

  auto* m = engine.CreateGameObject("m")->AddComponent<Loader>();
  auto flag = std::make_shared<int>(0);
  m->StartCoroutine(m->WaitForFlag(flag));
  Frames(2);
  *flag = 1;
  Frames(2);
  EXPECT_TRUE(m->resumed);
  Frames(1);
  // Just the test's own pointer is left: the routine's parameter and the lambda's capture were
  // both released when the routine ended.
  EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
}  // namespace hw
