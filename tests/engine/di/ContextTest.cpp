/*
 * Checks that each container offers the right bindings at the right moment as the project and its
 * scenes are built, loaded and unloaded. Most tests register installers by name, attach the
 * project to the engine, register scenes that are built by callbacks, load them one frame at a
 * time and then look at containers, probes and traces. Order matters: project installers are added
 * before the project is built, and a parent scene is loaded before the scene that names it as its
 * parent. Probes write to the fixture's trace, while Starter writes to whichever Trace its
 * container supplies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/AttachToEngine.h"
#include "engine/di/BindsAs.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneBinding.h"
#include "engine/di/SceneContext.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::Trace;

struct ProjectService {};
struct SystemService {};
struct LevelService {
  std::string level;
};

// Records its injection and hooks; resolves what its scene's contexts offer.
class Probe : public Component {
 public:
  // May stay null, as in the late-created probe: the hooks then record nothing, but InitDP still
  // counts and resolves.
  Trace* trace = nullptr;
  std::string label;
  std::shared_ptr<ProjectService> project;
  std::shared_ptr<SystemService> system;
  std::shared_ptr<LevelService> level;
  // A count rather than a flag, so that a second injection of the same component fails a test.
  int injections = 0;
  void InitDP(Container& c) override {
    ++injections;
    // TryResolve gives null for a missing binding where Resolve would throw, so the same probe
    // fits scenes that offer no system or level service.
    project = c.TryResolve<ProjectService>();
    system = c.TryResolve<SystemService>();
    level = c.TryResolve<LevelService>();
    if (trace) trace->Add(label + ".inject");
  }
  void Awake() override {
    if (trace) trace->Add(label + ".awake");
  }
  void Start() override {
    if (trace) trace->Add(label + ".start");
  }
};

class IWorld {
 public:
  virtual ~IWorld() = default;
  virtual int Width() const = 0;
};
// BindsAs lists the types a SceneBinding binds this component under, so one World can be resolved
// both as World and as IWorld.
class World : public Component, public IWorld, public BindsAs<World, IWorld> {
 public:
  int Width() const override { return 640; }
};

// Made by the container as a new component on a new object.
class Manager : public Component {
 public:
  int injections = 0;
  int awakes = 0;
  bool sawProject = false;
  void InitDP(Container& c) override {
    ++injections;
    // Asked during injection itself, which shows that the project's bindings were already
    // reachable at that moment and not only later.
    sawProject = c.TryResolve<ProjectService>() != nullptr;
  }
  void Awake() override { ++awakes; }
};

// A plain object, not a component, so the engine has no hook on it: it ticks only by being bound
// as ITickable. LevelExtraInstaller binds it under its own type alone and uses it just as a sign
// that the installer ran.
struct Counter : ITickable {
  int ticks = 0;
  void Tick() override { ++ticks; }
};
// Deps names the constructor arguments for the container to resolve, so a Trace must be bound in
// the same container or in one of its parents.
struct Starter : IInitializable {
  using Inject = Deps<Trace>;
  explicit Starter(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
  void Initialize() override { trace->Add("starter.init"); }
  std::shared_ptr<Trace> trace;
};

// Turns a lambda into an installer, so a test can state its bindings in place. The function runs
// when a container is built, often long after the lambda was written, so anything captured by
// reference must still be alive then.
class FnInstaller : public Installer {
 public:
  explicit FnInstaller(std::function<void(Container&)> fn) : fn_(std::move(fn)) {}
  void InstallBindings(Container& c) override { fn_(c); }

 private:
  std::function<void(Container&)> fn_;
};

// An installer that is itself a component: a scene picks it up from the object it sits on, without
// listing it by name in the context.
class LevelExtraInstaller : public MonoInstaller {
 public:
  void InstallBindings(Container& c) override { c.Bind<Counter>().AsSingle(); }
};

class ContextTest : public test::EngineFixture {
 protected:
  // Bound in the project container and so handed to Starter. It is separate from the trace the
  // probes write, so order between the two cannot be read; the test that needs that order binds
  // one trace for both.
  std::shared_ptr<Trace> shared = std::make_shared<Trace>();
  // Not built yet at this point: SetUp and some tests still add installers, which must happen
  // before AttachToEngine or Build.
  ProjectContext project{engine};

  void SetUp() override {
    auto& reg = InstallerRegistry::Of(engine);
    reg.Register("SystemInstaller", [] {
      return std::make_shared<FnInstaller>([](Container& c) { c.Bind<SystemService>().AsSingle(); });
    });
    // The name is copied into every nested lambda, because they run at scene load, when the loop
    // variable is gone. "LevelA" gives an installer named "LevelAInstaller" whose LevelService
    // holds "LevelA".
    for (std::string name : {"LevelA", "LevelB"}) {
      reg.Register(name + "Installer", [name] {
        return std::make_shared<FnInstaller>([name](Container& c) {
          c.Bind<LevelService>()
              .FromMethod([name] { return std::make_shared<LevelService>(LevelService{name}); })
              .AsSingle();
        });
      });
    }
    project.AddInstaller(std::make_shared<FnInstaller>([this](Container& c) {
      c.Bind<ProjectService>().AsSingle();
      // Binds the existing object, so the test reads the very trace that Starter writes to.
      c.BindInstance(shared);
    }));
  }

  // A scene with a context (installers by name), a world bound from scene data, an active
  // and an inactive probe.
  void RegisterContextScene(const std::string& name, const std::string& parent, std::vector<std::string> installers) {
    // The path is empty because the callback builds the whole scene. It captures copies, since it
    // runs at load time, after this function's arguments are gone.
    engine.scenes().RegisterScene(name, SceneSource{"", [this, name, parent, installers](Scene& s) {
                                                      auto* ctx =
                                                          s.CreateGameObject("Context")->AddComponent<SceneContext>();
                                                      // Both fields are set after the component was added,
                                                      // so the tests depend on the context reading them
                                                      // later than its own creation.
                                                      ctx->parentContract = parent;
                                                      ctx->installers = installers;
                                                      AddProbes(s, name);
                                                    }});
  }
  void AddProbes(Scene& s, const std::string& name) {
    auto* a = s.CreateGameObject(name + "_a")->AddComponent<Probe>();
    a->trace = &t;
    a->label = name + "_a";
    auto* bObj = s.CreateGameObject(name + "_b");
    // Switched off before the probe is added, and no test switches it on, so whatever the probe
    // receives it received while inactive.
    bObj->SetActive(false);
    auto* b = bObj->AddComponent<Probe>();
    b->trace = &t;
    b->label = name + "_b";
  }
  Scene* Load(const std::string& name) {
    // Additive, so scenes loaded earlier stay: a level needs its parent scene's container to be
    // there still.
    engine.scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
    // The load is asynchronous; stepping one frame completes it, after which the scene can be
    // found by name.
    Frames(1);
    return engine.scenes().GetSceneByName(name);
  }
  Probe* ProbeIn(const std::string& object) {
    // Looks at root objects only. The first object with a matching name ends the search, and the
    // scene name in front of each probe's name keeps those names distinct.
    for (auto* s : engine.scenes().LoadedScenes())
      for (auto* r : s->GetRootGameObjects())
        if (r->name() == object) return r->GetComponent<Probe>();
    return nullptr;
  }
};

TEST_F(ContextTest, LevelsResolveSystemAndProjectBindingsButNotEachOthers) {
  di::AttachToEngine(engine, project);
  RegisterContextScene("SystemScene", "", {"SystemInstaller"});
  RegisterContextScene("LevelA", "SystemScene", {"LevelAInstaller"});
  RegisterContextScene("LevelB", "SystemScene", {"LevelBInstaller"});
  // The system scene goes first: both levels name it as their parent, and its container must exist
  // when theirs are linked to it.
  Scene* sys = Load("SystemScene");
  Scene* a = Load("LevelA");
  Scene* b = Load("LevelB");
  ASSERT_TRUE(sys && a && b);

  EXPECT_EQ(a->container->parent(), sys->container);
  EXPECT_EQ(sys->container->parent(), project.container());
  // Equal pointers, not just equal types: the level finds the system scene's single by climbing to
  // the parent and makes no copy of its own.
  EXPECT_EQ(a->container->Resolve<SystemService>(), sys->container->Resolve<SystemService>());
  EXPECT_EQ(a->container->Resolve<LevelService>()->level, "LevelA");
  EXPECT_EQ(b->container->Resolve<LevelService>()->level, "LevelB");
  // Lookup climbs from child to parent and does not go down, so a level's binding is invisible to
  // the scene above it.
  EXPECT_EQ(sys->container->TryResolve<LevelService>(), nullptr);

  for (std::string level : {"LevelA", "LevelB"}) {
    for (std::string suffix : {"_a", "_b"}) {
      Probe* p = ProbeIn(level + suffix);
      ASSERT_NE(p, nullptr) << level << suffix;
      // Still one for LevelA's probes after LevelB was loaded: a new scene does not inject the
      // scenes already there again.
      EXPECT_EQ(p->injections, 1) << level << suffix;
      EXPECT_NE(p->project, nullptr);
      EXPECT_NE(p->system, nullptr);
      ASSERT_NE(p->level, nullptr);
      EXPECT_EQ(p->level->level, level);
    }
  }
  EXPECT_EQ(ProbeIn("SystemScene_a")->level, nullptr);
}

TEST_F(ContextTest, LoadedSceneIsWhollyInjectedInactiveObjectsTooBeforeAnyAwake) {
  di::AttachToEngine(engine, project);
  RegisterContextScene("SystemScene", "", {"SystemInstaller"});
  Load("SystemScene");
  // The later of the two injections. If they sit at 0 and 1, both awakes must come at 2 or later,
  // which rules out injecting and waking object by object.
  int lastInject = std::max(t.IndexOf("SystemScene_a.inject"), t.IndexOf("SystemScene_b.inject"));
  // The maximum would hide one missing injection behind the other, so each is checked separately.
  ASSERT_GE(t.IndexOf("SystemScene_a.inject"), 0);
  ASSERT_GE(t.IndexOf("SystemScene_b.inject"), 0);
  EXPECT_LT(lastInject, t.IndexOf("SystemScene_a.awake"));
  EXPECT_LT(lastInject, t.IndexOf("SystemScene_b.awake"));
  EXPECT_NE(ProbeIn("SystemScene_b")->system, nullptr);
}

TEST_F(ContextTest, SceneWithoutContextInjectsFromTheProject) {
  di::AttachToEngine(engine, project);
  // With no SceneContext among its objects the scene has no installers of its own, and its probes
  // are served by the project's container.
  engine.scenes().RegisterScene("Plain", SceneSource{"", [this](Scene& s) { AddProbes(s, "Plain"); }});
  Load("Plain");
  Probe* p = ProbeIn("Plain_b");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->injections, 1);
  EXPECT_NE(p->project, nullptr);
  // Objects made later in the scene are injected too.
  auto* late = engine.CreateGameObject("Late")->AddComponent<Probe>();
  // No frame is stepped in between, so the injection must have happened within AddComponent.
  EXPECT_EQ(late->injections, 1);
  EXPECT_NE(late->project, nullptr);
}

TEST_F(ContextTest, NewComponentOnNewGameObjectLivesInTheContextsSceneAndIsInjectedOnce) {
  // Added before AttachToEngine, which builds the project. NonLazy has the Manager made during
  // that build and not at the first Resolve.
  project.AddInstaller(std::make_shared<FnInstaller>(
      [](Container& c) { c.Bind<Manager>().FromNewComponentOnNewGameObject().AsSingle().NonLazy(); }));
  InstallerRegistry::Of(engine).Register("LevelManagerInstaller", [] {
    return std::make_shared<FnInstaller>(
        [](Container& c) { c.Bind<Manager>().FromNewComponentOnNewGameObject().AsSingle().NonLazy(); });
  });
  di::AttachToEngine(engine, project);
  auto fromProject = project.container()->Resolve<Manager>();
  ASSERT_NE(fromProject, nullptr);
  // The binding gives no object name, so the new object takes the name of the component's type.
  EXPECT_EQ(fromProject->gameObject().name(), "Manager");
  EXPECT_EQ(fromProject->injections, 1);
  EXPECT_EQ(fromProject->awakes, 1);
  EXPECT_TRUE(fromProject->sawProject);

  RegisterContextScene("Level", "", {"LevelManagerInstaller"});
  Scene* level = Load("Level");
  auto inLevel = level->container->Resolve<Manager>();
  ASSERT_NE(inLevel, nullptr);
  // Both containers bind Manager. The level's own binding is nearer and hides the project's, so
  // two separate singles exist.
  EXPECT_NE(inLevel, fromProject);
  EXPECT_EQ(inLevel->gameObject().scene(), level);
  EXPECT_EQ(inLevel->injections, 1) << "made while the scene was built: injected with the scene, once";
  EXPECT_EQ(inLevel->awakes, 1);

  // A single load keeps the project's object and drops the level's.
  engine.scenes().RegisterScene("Next", SceneSource{});
  engine.scenes().LoadSceneAsync("Next", LoadSceneMode::Single);
  Frames(1);
  // The pointer is still held here after the object has gone, so destruction shows as a flag on
  // the component, not as a null pointer.
  EXPECT_TRUE(inLevel->IsDestroyed());
  EXPECT_FALSE(fromProject->IsDestroyed());
  EXPECT_EQ(project.container()->Resolve<Manager>(), fromProject);
}

TEST_F(ContextTest, TickablesTickOncePerFrameAndStopWhenTheirSceneUnloads) {
  InstallerRegistry::Of(engine).Register("TickInstaller", [] {
    // One binding under two types: AsSingle then covers both, and resolving either gives the same
    // Counter.
    return std::make_shared<FnInstaller>([](Container& c) { c.Bind<ITickable, Counter>().To<Counter>().AsSingle(); });
  });
  di::AttachToEngine(engine, project);
  RegisterContextScene("Level", "", {"TickInstaller"});
  Scene* level = Load("Level");
  auto counter = level->container->Resolve<Counter>();
  EXPECT_EQ(counter, std::static_pointer_cast<Counter>(level->container->Resolve<ITickable>()));
  // The counter may have ticked while the scene was loading, so only the difference is measured:
  // from n, three frames must give exactly n + 3.
  int before = counter->ticks;
  Frames(3);
  EXPECT_EQ(counter->ticks, before + 3);
  engine.scenes().UnloadSceneAsync("Level");
  Frames(1);
  // Read after the unloading frame, which may still have ticked it. The test's own pointer keeps
  // the counter alive, so any stray tick afterwards would show.
  int atUnload = counter->ticks;
  Frames(3);
  EXPECT_EQ(counter->ticks, atUnload);
}

TEST_F(ContextTest, InitialisablesRunOnceAfterTheSceneIsInjectedAndBeforeItStarts) {
  InstallerRegistry::Of(engine).Register("InitInstaller", [] {
    return std::make_shared<FnInstaller>(
        [](Container& c) { c.BindInterfacesAndSelfTo<Starter, IInitializable>().AsSingle().NonLazy(); });
  });
  di::AttachToEngine(engine, project);
  RegisterContextScene("Level", "", {"InitInstaller"});
  Load("Level");
  Frames(3);
  // Further frames and an unrelated scene load are two occasions on which a second Initialize
  // could slip in.
  engine.scenes().RegisterScene("Other", SceneSource{});
  engine.scenes().LoadSceneAsync("Other", LoadSceneMode::Additive);
  Frames(2);
  // Counted in the shared trace because this scene binds no Trace, so Starter gets the project's.
  EXPECT_EQ(std::count(shared->lines.begin(), shared->lines.end(), "starter.init"), 1);
}

TEST_F(ContextTest, InitialisableOrderAgainstSceneHooks) {
  // One trace for both, to read the order of injection, creation, initialisation and start.
  auto both = std::make_shared<Trace>();
  InstallerRegistry::Of(engine).Register("InitInstaller", [both] {
    return std::make_shared<FnInstaller>([both](Container& c) {
      // This binding is nearer than the project's Trace and hides it, so Starter writes to the
      // same trace as the probe.
      c.Bind<Trace>().FromInstance(both);
      // No NonLazy, and nothing in the test resolves Starter: being bound as IInitializable is
      // enough to have it made and initialised.
      c.BindInterfacesAndSelfTo<Starter, IInitializable>().AsSingle();
    });
  });
  di::AttachToEngine(engine, project);
  engine.scenes().RegisterScene(
      "Level",
      SceneSource{"", [both](Scene& s) {
                    s.CreateGameObject("Context")->AddComponent<SceneContext>()->installers = {"InitInstaller"};
                    auto* p = s.CreateGameObject("P")->AddComponent<Probe>();
                    // The probe holds a bare pointer; the test's own shared pointer keeps the
                    // trace alive through the frames below.
                    p->trace = both.get();
                    p->label = "p";
                  }});
  Load("Level");
  Frames(2);
  // Comparing the whole list checks the order and also that no step happened twice.
  EXPECT_EQ(both->lines, (std::vector<std::string>{"p.inject", "p.awake", "starter.init", "p.start"}));
}

TEST_F(ContextTest, SceneBindingAndHierarchyBindComponentsWeakly) {
  di::AttachToEngine(engine, project);
  InstallerRegistry::Of(engine).Register("FindWorld", [] {
    // Searches the scene of the container that owns the binding. The level has no World, so this
    // binding exists but finds nothing.
    return std::make_shared<FnInstaller>([](Container& c) { c.Bind<World>().FromComponentInHierarchy().AsSingle(); });
  });
  engine.scenes().RegisterScene("SystemScene",
                                SceneSource{"", [](Scene& s) {
                                              // A context without installers still gives the scene
                                              // a container, which SceneBinding needs as the place
                                              // for its bindings.
                                              s.CreateGameObject("Context")->AddComponent<SceneContext>();
                                              auto* w = s.CreateGameObject("World");
                                              w->AddComponent<World>();
                                              // With no list of components set, it binds the World
                                              // beside it on the same object.
                                              w->AddComponent<SceneBinding>();
                                            }});
  RegisterContextScene("Level", "SystemScene", {"FindWorld"});
  Scene* sys = Load("SystemScene");
  Scene* level = Load("Level");
  // The level binds World but not IWorld, so this lookup climbs to the system scene and finds its
  // World there.
  auto world = level->container->Resolve<IWorld>();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->Width(), 640);
  // World has several bases, so its IWorld part may lie at another address than the World itself.
  // Both sides are therefore compared as IWorld pointers.
  EXPECT_EQ(static_cast<IWorld*>(sys->container->Resolve<World>().get()), world.get());
  // The level's own binding finds no World in its scene: bound but absent.
  EXPECT_EQ(level->container->TryResolve<World>(), nullptr);
  // The level's empty binding also hides the parent's World: lookup stops at the nearest binding,
  // even when that one yields nothing.
  EXPECT_THROW(level->container->Resolve<World>(), InjectionError);

  // Roots are in creation order: 0 is "Context", 1 is "World".
  World* w = sys->GetRootGameObjects()[1]->GetComponent<World>();
  // Gives up the test's own reference first, so what follows depends on the bindings alone.
  world.reset();
  engine.DestroyImmediate(&w->gameObject());
  // The bindings outlive the component but do not keep it: they now give null, not a pointer to a
  // destroyed object.
  EXPECT_EQ(sys->container->TryResolve<IWorld>(), nullptr);
  EXPECT_EQ(sys->container->TryResolve<World>(), nullptr);
}

TEST_F(ContextTest, SceneContextFromADocumentRunsNamedAndPlacedInstallers) {
  namespace fs = std::filesystem;
  fs::path dir =
      fs::temp_directory_path() / ("hw_di_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(dir / "scenes");
  // The temporary stream closes at the end of this statement, so the document is fully written
  // before the engine reads it. "Missing" is left unregistered on purpose.
  std::ofstream(dir / "scenes" / "Level.json") << R"({"objects":[
    {"name":"Context","components":[{"type":"SceneContext","parentContract":"","installers":["LevelAInstaller","Missing"]}]},
    {"name":"Extra","active":false,"components":[{"type":"LevelExtraInstaller"}]},
    {"name":"W","components":[{"type":"DiTestWorld"},{"type":"SceneBinding","components":["DiTestWorld"]}]}]})";
  engine.SetAssetsDir(dir.string());
  // The document names component types by string, so they must be registered before the load. The
  // string is free to differ from the class name, as "DiTestWorld" does.
  ComponentRegistry::Instance().Register<LevelExtraInstaller>("LevelExtraInstaller");
  ComponentRegistry::Instance().Register<World>("DiTestWorld");
  di::AttachToEngine(engine, project);
  engine.scenes().RegisterScene("Level", SceneSource{"scenes/Level.json", nullptr});
  int warnings = log::WarningCount();
  Scene* level = Load("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_GT(log::WarningCount(), warnings) << "an installer name with no registration warns";
  EXPECT_NE(log::LastWarning().find("Missing"), std::string::npos) << log::LastWarning();
  // The unknown installer name costs only a warning; the other name in the list is still run.
  EXPECT_EQ(level->container->Resolve<LevelService>()->level, "LevelA");
  EXPECT_NE(level->container->TryResolve<Counter>(), nullptr) << "the placed installer ran, on an inactive object too";
  // The SceneBinding lists the component by its registered name, yet it is bound under the
  // interface from BindsAs.
  EXPECT_NE(level->container->TryResolve<IWorld>(), nullptr);
  fs::remove_all(dir);
}

// The channel module: installed when the build registers one, else the empty module.
class IAdServer {
 public:
  virtual ~IAdServer() = default;
  virtual std::string Kind() const = 0;
};
struct RealAds : IAdServer {
  std::string Kind() const override { return "real"; }
};
struct EmptyAds : IAdServer {
  std::string Kind() const override { return "empty"; }
};
class ChannelModule : public Installer {
 public:
  void InstallBindings(Container& c) override { c.Bind<IAdServer>().To<RealAds>().AsSingle().NonLazy(); }
};
class EmptyChannelModule : public Installer {
 public:
  void InstallBindings(Container& c) override { c.Bind<IAdServer>().To<EmptyAds>().AsSingle().NonLazy(); }
};

TEST(InstallerRegistryTest, ChannelModuleIsFoundByNameOrReplacedByTheEmptyOne) {
  struct Case {
    bool registered;
    const char* kind;
  };
  // Each case has its own Engine, and the registry belongs to the engine, so the first case's
  // registration does not reach the second.
  for (Case k : {Case{true, "real"}, Case{false, "empty"}}) {
    Engine engine(1);
    if (k.registered) InstallerRegistry::Of(engine).Register<ChannelModule>("ChannelModuleInstaller");
    // The lookup runs inside Build, not here. The engine is captured by reference and declared
    // before the project, so it outlives it.
    ProjectContext project(engine, {std::make_shared<FnInstaller>([&engine](Container& c) {
                             // Create returns null for an unknown name, which is what selects the
                             // empty module.
                             if (auto m = InstallerRegistry::Of(engine).Create("ChannelModuleInstaller"))
                               m->InstallBindings(c);
                             else
                               EmptyChannelModule().InstallBindings(c);
                           })});
    project.Build();
    EXPECT_EQ(project.container()->Resolve<IAdServer>()->Kind(), k.kind);
    EXPECT_EQ(InstallerRegistry::Of(engine).Has("ChannelModuleInstaller"), k.registered);
  }
}

TEST_F(ContextTest, ProjectContextBuildsOnceAndInjectsItsOwnObjectsComponents) {
  auto* early = project.gameObject().AddComponent<Probe>();
  // Nothing is built or attached yet, so adding a component to the project's object cannot inject
  // it.
  EXPECT_EQ(early->injections, 0);
  di::AttachToEngine(engine, project);
  // AttachToEngine has already built the project; this second call must change nothing, or the
  // count below would be 2.
  project.Build();
  EXPECT_EQ(early->injections, 1);
  EXPECT_NE(early->project, nullptr);
  // This scene survives single loads, which is why objects made by the project's container outlast
  // the levels.
  EXPECT_EQ(project.gameObject().scene()->name(), SceneManager::kDontDestroyOnLoad);
}

TEST_F(ContextTest, MissingBindingInInitDPNamesTheComponent) {
  class NeedsWorld : public Component {
   public:
    void InitDP(Container& c) override { c.Resolve<IWorld>(); }
  };
  // Built but not attached to the engine, so AddComponent below does not inject. The explicit
  // Inject inside the try block is then the first to run InitDP and throw.
  project.Build();
  auto* g = engine.CreateGameObject("x");
  auto* n = g->AddComponent<NeedsWorld>();
  try {
    project.container()->Inject(*n);
    FAIL() << "expected InjectionError";
  } catch (const InjectionError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("IWorld"), std::string::npos) << what;
    // InitDP itself mentions only IWorld; the component's name has to be added by Inject.
    EXPECT_NE(what.find("NeedsWorld"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace hw
