/*
 * Tests loading and unloading scenes made by builder functions or from JSON documents. SetUp
 * registers Marker's fields, and the tests load through LoadSceneAsync, which takes effect at the
 * end of a frame, or LoadNow, which has finished when it returns. Results are read from the trace,
 * from handles that tell an old object from a reloaded one of the same name, and from the change
 * in the warning count. JSON goes through SceneLoader, which is expected to warn about a bad entry
 * and carry on with the rest.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::EngineFixture;

// The value 1 is left out on purpose of the range 0 to 2, so a test can give a number that lies
// between the members but names none.
enum class Mode { Off = 0, On = 2 };

// A component with one field of each kind the tests load: text, numbers, a vector, a list, an
// enumeration and handles to an object and a component. The trace is not registered as a field, so
// markers built from JSON leave it null and their hooks write nothing.
class Marker : public Component {
 public:
  // The default is the nonzero member, so a kept default can be told from a loaded 0.
  Mode mode = Mode::On;
  test::Trace* trace = nullptr;
  std::string label;
  int speed = 0;
  float width = 1;
  Vec3 offset{};
  std::vector<int> numbers;
  Handle<GameObject> target;
  Handle<Marker> peer;
  void Awake() override {
    if (trace) trace->Add(label + ".awake");
  }
  void Start() override {
    if (trace) trace->Add(label + ".start@" + std::to_string(engine().time().frameCount()));
  }
};

class SceneTest : public EngineFixture {
 protected:
  // Runs before each test and ties the JSON keys to members. The names given here are the ones
  // that documents use and that warnings quote, as in "Marker.mode".
  void SetUp() override {
    ComponentRegistry::Instance()
        .Register<Marker>("Marker")
        .Field("label", &Marker::label)
        .Field("speed", &Marker::speed)
        .Field("width", &Marker::width)
        .Field("offset", &Marker::offset)
        .Field("numbers", &Marker::numbers)
        .Field("target", &Marker::target)
        .Field("peer", &Marker::peer)
        .Field("mode", &Marker::mode);
  }
  // A scene built by code: one active and one inactive object, each with a marker.
  void RegisterCodeScene(const std::string& name) {
    // The builder runs when the scene is loaded, and again on a reload, so it captures name by
    // value. The captured fixture has to outlive the engine's use of the scene.
    engine.scenes().RegisterScene(name, SceneSource{"", [this, name](Scene& s) {
                                                      auto* a = s.CreateGameObject(name + "_a");
                                                      auto* m = a->AddComponent<Marker>();
                                                      // Trace and label are set after AddComponent, yet
                                                      // Awake still logs them, because hooks are held back
                                                      // until the whole scene is built. Outside a scene
                                                      // load, Awake runs inside AddComponent and would
                                                      // find a null trace.
                                                      m->trace = &t;
                                                      m->label = name + "_a";
                                                      auto* b = s.CreateGameObject(name + "_b");
                                                      b->SetActive(false);
                                                      auto* n = b->AddComponent<Marker>();
                                                      n->trace = &t;
                                                      n->label = name + "_b";
                                                    }});
  }
};

TEST_F(SceneTest, LoadInjectsWholeSceneBeforeAnyCreatedHookAndStartsLater) {
  RegisterCodeScene("S");
  // The event comes early enough to give the scene an injector before its hooks run. The cast to
  // Marker holds because the builder adds no other component type.
  auto conn = engine.scenes().onSceneConstructed.Subscribe([](Scene& s) {
    s.injector = [](Component& c) {
      auto& m = static_cast<Marker&>(c);
      m.trace->Add(m.label + ".inject");
    };
  });
  auto op = engine.scenes().LoadSceneAsync("S");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  Frames(1);  // loads at the end of this frame
  EXPECT_TRUE(op->isDone());
  // Both objects are injected before the first Awake, so an Awake may use another object's
  // injected parts. The inactive S_b takes part in both phases.
  EXPECT_EQ(t.lines, (std::vector<std::string>{"S_a.inject", "S_b.inject", "S_a.awake", "S_b.awake"}));
  // Start follows in the next frame, frame 2, and just for the active object.
  Frames(1);
  EXPECT_TRUE(t.Has("S_a.start@2"));
  EXPECT_FALSE(t.Has("S_b.start@2"));
}

TEST_F(SceneTest, UnknownSceneNameIsAWarningNotAPath) {
  // The warning count carries over between tests, so the difference is compared and not the total.
  int before = log::WarningCount();
  EXPECT_EQ(engine.scenes().LoadSceneAsync("../../etc/passwd"), nullptr);
  EXPECT_EQ(log::WarningCount(), before + 1);
}

TEST_F(SceneTest, AdditiveLoadUnloadAndSurvivors) {
  RegisterCodeScene("Sys");
  RegisterCodeScene("Level1");
  engine.scenes().LoadSceneAsync("Sys");
  Frames(1);
  auto* keeper = engine.CreateGameObject("keeper");
  // Moves the object out of reach of single loads; the reload of Sys below must leave it and its
  // handle intact.
  engine.scenes().DontDestroyOnLoad(keeper);
  auto hk = keeper->GetHandle();

  engine.scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
  // An additive load adds a scene but does not make it the active one.
  EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Sys");
  EXPECT_NE(engine.Find("Level1_a"), nullptr);

  auto* l1 = engine.Find("Level1_a");
  auto h1 = l1->GetHandle();
  // The unload is deferred too, so the handle is read after the frame that carries it out.
  engine.scenes().UnloadSceneAsync("Level1");
  Frames(1);
  EXPECT_FALSE(h1);
  EXPECT_EQ(engine.scenes().sceneCount(), 1);

  engine.scenes().LoadSceneAsync("Sys");  // single: reload alone
  Frames(1);
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
  EXPECT_TRUE(hk);
  EXPECT_NE(engine.Find("keeper"), nullptr);
}

class Requester : public Component {
 public:
  bool done = false;
  // Sends its requests once, with done set first. The order matters: the additive load is queued
  // before the single load that must discard it.
  void Update() override {
    if (done) return;
    done = true;
    engine().scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    engine().scenes().LoadSceneAsync("Sys", LoadSceneMode::Single);
    // The single load runs at the end of the frame; the object is still here now.
    EXPECT_NE(engine().Find("Sys_a"), nullptr);
  }
};

TEST_F(SceneTest, SingleLoadFromCallbackRunsAtFrameEndAndDropsQueuedAdditive) {
  RegisterCodeScene("Sys");
  RegisterCodeScene("Level1");
  engine.scenes().LoadNow("Sys", LoadSceneMode::Single);
  auto* old = engine.Find("Sys_a");
  // The reloaded scene has an object with the same name, so Find alone could not show that the old
  // one was replaced. The handle can.
  auto hold = old->GetHandle();
  old->AddComponent<Requester>();
  // The second frame gives a load that was wrongly kept the chance to appear. The new Sys_a has no
  // Requester, as the builder does not add one, so nothing is requested again.
  Frames(2);
  EXPECT_FALSE(hold);  // reloaded
  EXPECT_NE(engine.Find("Sys_a"), nullptr);
  EXPECT_EQ(engine.Find("Level1_a"), nullptr);
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
}

// Waits on a load from an object that survives single loads.
class LoadWaiter : public Component {
 public:
  bool resumed = false;
  bool cancelled = false;
  // The flags are set after the wait, so resumed also proves that a cancelled operation wakes its
  // awaiter. The coroutine's copy of op keeps it readable at that point.
  Routine Wait(std::shared_ptr<AsyncOperation> op) {
    co_await WaitForAsync(op);
    resumed = true;
    cancelled = op->isCancelled();
  }
};

TEST_F(SceneTest, AnAdditiveLoadDroppedByASingleLoadEndsCancelledAndItsAwaiterResumes) {
  RegisterCodeScene("Sys");
  RegisterCodeScene("Level1");
  engine.scenes().LoadNow("Sys", LoadSceneMode::Single);
  auto* holder = engine.CreateGameObject("Waiter");
  // The single load would otherwise destroy the waiting object, and its routine would stop without
  // resuming.
  engine.scenes().DontDestroyOnLoad(holder);
  auto* waiter = holder->AddComponent<LoadWaiter>();
  auto dropped = engine.scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
  bool called = false;
  dropped->OnCompleted([&] { called = true; });
  waiter->StartCoroutine(waiter->Wait(dropped));
  // This call cancels the queued additive load before it returns, so the callback has run by the
  // next line. A cancelled operation counts as done; isCancelled tells it from a load that took
  // place.
  auto single = engine.scenes().LoadSceneAsync("Sys", LoadSceneMode::Single);
  EXPECT_TRUE(called);  // at once: nothing will ever load it
  EXPECT_TRUE(dropped->isDone());
  Frames(3);
  EXPECT_TRUE(waiter->resumed);
  EXPECT_TRUE(waiter->cancelled);
  EXPECT_TRUE(single->isDone());
  EXPECT_FALSE(single->isCancelled());
  EXPECT_EQ(engine.Find("Level1_a"), nullptr);
}

// A refers to B and B/Child, which come later in the document, so references have to be resolved
// after the objects exist. The three faults, an unknown field, an unknown type and text for a
// number, each give one warning and leave the rest of the document in force.
TEST_F(SceneTest, DocumentBuildsFieldsReferencesAndWarnsOnUnknowns) {
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "A", "position": [1, 2], "components": [
       {"type": "Marker", "label": "a", "speed": 3, "width": 2.5, "offset": {"x": 4}, "numbers": [1, 2],
        "target": "B/Child", "peer": "B", "bogus": 1},
       {"type": "NoSuchType"}]},
    {"name": "B", "active": false, "tag": "Car", "layer": "Barrier",
     "components": [{"type": "Marker", "label": "b", "speed": "fast"}],
     "children": [{"name": "Child"}]}
  ]})");
  // The builder refers to doc by reference, which holds because LoadNow runs it before this test
  // returns.
  engine.scenes().RegisterScene(
      "Doc", SceneSource{"", [&](Scene& s) { SceneLoader(engine).BuildSceneFromJson(doc, "Doc.json", s); }});
  int before = log::WarningCount();
  engine.scenes().LoadNow("Doc", LoadSceneMode::Single);
  EXPECT_EQ(log::WarningCount(), before + 3);  // unknown field, unknown type, bad value

  auto* a = engine.Find("A");
  ASSERT_NE(a, nullptr);
  auto* m = a->GetComponent<Marker>();
  EXPECT_EQ(m->label, "a");
  EXPECT_EQ(m->speed, 3);
  EXPECT_FLOAT_EQ(m->width, 2.5f);
  EXPECT_FLOAT_EQ(m->offset.x, 4);
  EXPECT_EQ(m->numbers, (std::vector<int>{1, 2}));
  // The position gives two numbers, so z stays 0.
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 0));
  ASSERT_TRUE(m->target);
  EXPECT_EQ(m->target->name(), "Child");
  ASSERT_TRUE(m->peer);
  // B is inactive and Find would not return it, so its marker is checked through the resolved peer
  // handle.
  EXPECT_EQ(m->peer->label, "b");
  EXPECT_EQ(m->peer->speed, 0);  // bad value keeps the default
  EXPECT_EQ(m->peer->gameObject().layer(), 8);
}

// Mode has 0 and 2 but not 1. A's 1 must warn, naming file and field, and keep On; B's 0 is a
// member and must load as Off without a warning.
TEST_F(SceneTest, AnEnumerationNumberNamingNoMemberWarnsWithFileAndFieldAndKeepsTheDefault) {
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "A", "components": [{"type": "Marker", "mode": 1}]},
    {"name": "B", "components": [{"type": "Marker", "mode": 0}]}]})");
  engine.scenes().RegisterScene(
      "Doc", SceneSource{"", [&](Scene& s) { SceneLoader(engine).BuildSceneFromJson(doc, "scenes/Doc.json", s); }});
  int before = log::WarningCount();
  engine.scenes().LoadNow("Doc", LoadSceneMode::Single);
  EXPECT_EQ(log::WarningCount(), before + 1);
  EXPECT_NE(log::LastWarning().find("scenes/Doc.json"), std::string::npos) << log::LastWarning();
  EXPECT_NE(log::LastWarning().find("Marker.mode"), std::string::npos) << log::LastWarning();
  EXPECT_EQ(engine.Find("A")->GetComponent<Marker>()->mode, Mode::On);
  EXPECT_EQ(engine.Find("B")->GetComponent<Marker>()->mode, Mode::Off);
}

TEST_F(SceneTest, SceneTemplateTakesRemovalsOverridesAndNewObjectsAndWarnsOnMisses) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time from sharing a directory.
  fs::path dir = fs::temp_directory_path() / ("hw_scene_template_" + std::to_string(::getpid()));
  fs::create_directories(dir / "prefabs" / "rig");
  // The stream is a temporary, so the file is closed and written out at the end of this statement,
  // before the scene is loaded.
  std::ofstream(dir / "prefabs" / "rig" / "Rig.json") << R"({"objects": [
    {"name": "A", "components": [{"type": "Marker", "label": "rig", "speed": 1, "numbers": [1, 2]}],
     "children": [{"name": "Keep", "components": [{"type": "Marker", "label": "keep"}]},
                  {"name": "Drop"}]},
    {"name": "Gone"}]})";
  // Template names are looked up under prefabs in this directory: "rig/Rig" leads to
  // prefabs/rig/Rig.json.
  engine.SetAssetsDir(dir.string());
  // Changes laid over the template. A/Drop and Gone exist and are removed, while A/NoSuch and
  // A/Missing do not and give the two warnings. Under A, Keep is in the template and loses its
  // marker; New is not, so it is created as a child.
  auto doc = nlohmann::json::parse(R"({"template": "rig/Rig",
    "remove": ["A/Drop", "Gone", "A/NoSuch"],
    "overrides": [
      {"path": "A", "position": [3, 0], "components": [{"type": "Marker", "speed": 7, "numbers": [5]}],
       "children": [{"name": "Keep", "components": [{"type": "Marker", "remove": true}]},
                    {"name": "New", "components": [{"type": "Marker", "label": "new", "peer": "A"}]}]},
      {"path": "A/Missing", "active": false}],
    "objects": [{"name": "Own"}]})");
  engine.scenes().RegisterScene(
      "Doc", SceneSource{"", [&](Scene& s) { SceneLoader(engine).BuildSceneFromJson(doc, "Doc.json", s); }});
  int before = log::WarningCount();
  engine.scenes().LoadNow("Doc", LoadSceneMode::Single);
  EXPECT_EQ(log::WarningCount(), before + 2);  // the missing removal and the missing override path
  EXPECT_NE(log::LastWarning().find("Doc.json"), std::string::npos);
  // Removals come before overrides, so the last warning is the one for the missing override path.
  EXPECT_NE(log::LastWarning().find("A/Missing"), std::string::npos);

  auto* a = engine.Find("A");
  ASSERT_NE(a, nullptr);
  auto* m = a->GetComponent<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->label, "rig");  // fields not overridden keep the template's values
  EXPECT_EQ(m->speed, 7);
  EXPECT_EQ(m->numbers, std::vector<int>{5});  // lists are replaced whole
  EXPECT_EQ(a->transform().position(), Vec3(3, 0, 0));
  auto* keep = a->transform().Find("Keep");
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->gameObject().GetComponent<Marker>(), nullptr);
  EXPECT_EQ(a->transform().Find("Drop"), nullptr);
  auto* added = a->transform().Find("New");
  ASSERT_NE(added, nullptr);
  // A reference in an added object resolves too: peer "A" leads to the marker that came from the
  // template, not to a copy.
  EXPECT_EQ(added->gameObject().GetComponent<Marker>()->peer.Get(), m);
  EXPECT_EQ(engine.Find("Gone"), nullptr);
  EXPECT_NE(engine.Find("Own"), nullptr);
  engine.scenes().UnloadAll();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hw
