/*
 * Checks when the engine calls a component's hooks and how objects are found, moved and destroyed.
 * Probe writes a trace line from its lifecycle hooks and counts the per-frame ones, so a test can
 * compare both order and number. The tests build objects on the fixture's engine, advance it with
 * Frames, then read the trace, the counters or a handle. Awake, OnEnable and OnDisable are
 * expected inside the call that causes them, while Start and deferred destruction wait for a frame
 * to run, so the place of Frames in a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::EngineFixture;
using test::Trace;

class Probe : public Component {
 public:
  // The id prefixes the trace lines, which keeps several probes apart in one trace. The trace is
  // not owned and must outlive the probe, since OnDestroy still writes to it.
  Probe(Trace* t, std::string id, int prio = 0) : trace(t), id(std::move(id)), prio(prio) {}
  Trace* trace;
  std::string id;
  int prio;
  int updates = 0;
  int lateUpdates = 0;
  int fixedUpdates = 0;
  int StartPriority() const override { return prio; }
  void InitDP(Container&) override { trace->Add(id + ".inject"); }
  void Awake() override { trace->Add(id + ".awake"); }
  void OnEnable() override { trace->Add(id + ".enable"); }
  // The frame number is part of the line, so a test can check in which frame Start ran, as in
  // "a.start@1", and not just that it ran.
  void Start() override { trace->Add(id + ".start@" + std::to_string(engine().time().frameCount())); }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { trace->Add(id + ".disable"); }
  void OnDestroy() override { trace->Add(id + ".destroy"); }
};

using LifecycleTest = EngineFixture;

TEST_F(LifecycleTest, HooksRunInOrderAndStartWaitsForTheNextFrame) {
  auto* g = engine.CreateGameObject("a");
  auto* p = g->AddComponent<Probe>(&t, "a");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"a.awake", "a.enable"}));
  EXPECT_FALSE(p->hasStarted());
  Frames(1);
  EXPECT_TRUE(t.Has("a.start@1"));
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(p->lateUpdates, 1);
  // With the first frame this makes 60 frames, which is one second of game time. The fixed step
  // count may be off by one because the frame and step lengths do not divide evenly.
  Frames(59);
  EXPECT_EQ(p->updates, 60);
  // One second of game time is 50 fixed steps of 0.02 s.
  EXPECT_NEAR(p->fixedUpdates, 50, 1);
}

TEST_F(LifecycleTest, InactiveObjectEnablesAndStartsWhenItsAncestorActivates) {
  auto* parent = engine.CreateGameObject("parent");
  parent->SetActive(false);
  auto* child = engine.CreateGameObject("child", &parent->transform());
  auto* p = child->AddComponent<Probe>(&t, "c");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"c.awake"}));  // created even while inactive
  Frames(3);
  EXPECT_FALSE(p->hasStarted());
  EXPECT_EQ(p->updates, 0);

  // OnEnable has to run inside this call, before another frame. Three frames have passed by now,
  // so Start falls in frame 4.
  parent->SetActive(true);
  EXPECT_TRUE(t.Has("c.enable"));
  Frames(1);
  EXPECT_TRUE(t.Has("c.start@4"));
  parent->SetActive(false);
  EXPECT_TRUE(t.Has("c.disable"));
  int u = p->updates;
  Frames(2);
  EXPECT_EQ(p->updates, u);
}

TEST_F(LifecycleTest, ChildWithOwnInactiveFlagStaysOffWhenParentActivates) {
  auto* parent = engine.CreateGameObject("parent");
  auto* child = engine.CreateGameObject("child", &parent->transform());
  child->SetActive(false);
  child->AddComponent<Probe>(&t, "c");
  parent->SetActive(false);
  // The child's own flag is still false, so turning the parent off and on must not enable its
  // probe.
  parent->SetActive(true);
  EXPECT_FALSE(t.Has("c.enable"));
}

// Lower values start first. The probes are added as late, early, mid, so starting them in the
// order they were added would fail the test.
TEST_F(LifecycleTest, StartPriorityOrdersFirstStartsWithinAFrame) {
  auto* g = engine.CreateGameObject("g");
  g->AddComponent<Probe>(&t, "late", 100);
  g->AddComponent<Probe>(&t, "early", -5);
  g->AddComponent<Probe>(&t, "mid", 0);
  Frames(1);
  EXPECT_LT(t.IndexOf("early.start@1"), t.IndexOf("mid.start@1"));
  EXPECT_LT(t.IndexOf("mid.start@1"), t.IndexOf("late.start@1"));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsOnReenable) {
  auto* g = engine.CreateGameObject("g");
  auto* p = g->AddComponent<Probe>(&t, "p");
  // Disabled before its first frame, the probe keeps its Start pending through frames 1 and 2.
  // Once enabled again it starts in frame 3.
  p->SetEnabled(false);
  Frames(2);
  EXPECT_FALSE(p->hasStarted());
  p->SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(t.Has("p.start@3"));
}

TEST_F(LifecycleTest, DeferredDestroyRunsAtFrameEndAndHandlesReadAbsent) {
  auto* g = engine.CreateGameObject("g");
  auto* child = engine.CreateGameObject("child", &g->transform());
  auto* p = child->AddComponent<Probe>(&t, "p");
  Handle<GameObject> hg = g->GetHandle();
  Handle<Probe> hp = p->GetHandle<Probe>();
  Frames(1);

  engine.Destroy(g);
  engine.Destroy(g);  // twice does nothing
  // Destroy just marks the object, so until the frame ends its handle still reads as present and
  // the child's OnDestroy has not run.
  EXPECT_TRUE(hg);
  EXPECT_FALSE(t.Has("p.destroy"));
  Frames(1);
  EXPECT_FALSE(hg);
  EXPECT_FALSE(hp);
  // Destroying the parent takes the child's component along, and the doubled request must not run
  // OnDestroy twice.
  EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "p.destroy"), 1);
  EXPECT_LT(t.IndexOf("p.disable"), t.IndexOf("p.destroy"));
  EXPECT_EQ(engine.Find("g"), nullptr);
}

TEST_F(LifecycleTest, ImmediateDestroyAndDelayedDestroy) {
  auto* a = engine.CreateGameObject("a");
  a->AddComponent<Probe>(&t, "a");
  auto ha = a->GetHandle();
  engine.DestroyImmediate(a);
  EXPECT_FALSE(ha);
  EXPECT_TRUE(t.Has("a.destroy"));

  auto* b = engine.CreateGameObject("b");
  auto hb = b->GetHandle();
  engine.Destroy(b, 0.5f);
  // Half a second is 30 frames. After 29 the object must still exist, and after 31 it must be
  // gone; the extra frame leaves room for rounding in the summed time.
  Frames(29);
  EXPECT_TRUE(hb);
  Frames(2);
  EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  auto* g = engine.CreateGameObject("g");
  auto* p = g->AddComponent<Probe>(&t, "p");
  g->AddComponent<Probe>(&t, "q");
  engine.Destroy(p);
  Frames(1);
  EXPECT_TRUE(t.Has("p.destroy"));
  EXPECT_FALSE(t.Has("q.destroy"));
  ASSERT_NE(g->GetComponent<Probe>(), nullptr);
  // GetComponent returned p's slot to nobody: with p gone, the lookup by type now finds q.
  EXPECT_EQ(g->GetComponent<Probe>()->id, "q");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
  auto* a = engine.CreateGameObject("a");
  a->transform().SetPosition({10, 5, 0});
  a->transform().SetLocalScale({2, 2, 1});
  auto* b = engine.CreateGameObject("b");
  b->transform().SetPosition({3, 4, 0});
  b->transform().SetParent(&a->transform());
  EXPECT_NEAR(b->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 4, 1e-4);
  // The local position undoes the parent's offset and scale: (3 - 10) / 2 = -3.5. When the parent
  // moves to 20, the world position becomes 20 + 2 * -3.5 = 13.
  EXPECT_NEAR(b->transform().localPosition().x, -3.5, 1e-4);
  a->transform().SetPosition({20, 5, 0});
  EXPECT_NEAR(b->transform().position().x, 13, 1e-4);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST_F(LifecycleTest, FindByNameTagPathAndType) {
  auto* a = engine.CreateGameObject("root");
  auto* b = engine.CreateGameObject("mid", &a->transform());
  auto* c = engine.CreateGameObject("leaf", &b->transform());
  c->SetTag("Car");

  c->AddComponent<Probe>(&t, "x");
  EXPECT_EQ(engine.Find("leaf"), c);
  EXPECT_EQ(engine.Find("root/mid/leaf"), c);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Car").size(), 1u);
  EXPECT_EQ(a->GetComponentInChildren<Probe>(), c->GetComponent<Probe>());
  // The probe sits on c itself, so the search through parents has to begin with the object it is
  // called on.
  EXPECT_EQ(c->GetComponentInParent<Probe>(), c->GetComponent<Probe>());
  b->SetActive(false);
  EXPECT_EQ(engine.Find("leaf"), nullptr);                      // only active objects
  EXPECT_EQ(a->transform().Find("mid/leaf"), &c->transform());  // inactive too
  EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Probe>(true), nullptr);
}

// Toggles a peer off and on from its own Update (or its object, when asked).
class Toggler : public Component {
 public:
  Component* peer = nullptr;
  bool viaObject = false;
  // Without a peer it does nothing, which lets a test run a frame first and take its baseline
  // counts.
  void Update() override {
    if (!peer) return;
    if (viaObject) {
      peer->gameObject().SetActive(false);
      peer->gameObject().SetActive(true);
    } else {
      peer->SetEnabled(false);
      peer->SetEnabled(true);
    }
  }
  // Repeats the toggle in the late pass, so the same rule is checked for LateUpdate as for Update.
  void LateUpdate() override { Update(); }
};

// The toggler is created second, so it disables and enables the probe after the probe's turn in
// the frame. Over three frames both counters must rise by exactly 3; a second run in the same
// frame would push them higher. The loop covers toggling the component and toggling its object.
TEST_F(LifecycleTest, AComponentReEnabledAfterItsUpdateRanDoesNotRunItAgainThatFrame) {
  for (bool viaObject : {false, true}) {
    SCOPED_TRACE(viaObject ? "object" : "component");
    auto* g = engine.CreateGameObject("probe");
    auto* p = g->AddComponent<Probe>(&t, "p");
    auto* toggler = engine.CreateGameObject("toggler")->AddComponent<Toggler>();  // updates after the probe
    toggler->viaObject = viaObject;
    Frames(1);
    int updates = p->updates, late = p->lateUpdates;
    toggler->peer = p;
    Frames(3);
    EXPECT_EQ(p->updates - updates, 3);
    EXPECT_EQ(p->lateUpdates - late, 3);
    // The peer is a raw pointer, so it is cleared before its object is destroyed; the toggler may
    // still update in the coming frame.
    toggler->peer = nullptr;
    engine.Destroy(g);
    engine.Destroy(&toggler->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace hw
