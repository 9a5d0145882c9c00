/*
 * Checks which services the start-up composition binds and how long each one lives. Project()
 * builds the project context over an in-memory save, and the scene contexts then hang below it:
 * the system scene first, the level scene with the system scene as parent. Tests resolve a service
 * from one container and compare object identity to learn whether it is shared, rebuilt or new. A
 * channel module or the platform SDKs must be registered before Project() is called, since the
 * bindings are made during that call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/PreferenceStore.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/CrashReporterStandIn.h"
#include "engine/platform/PlatformSdks.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/boot/GameUpgrade.h"
#include "foundation/channel/ADServerZelvo.h"
#include "foundation/channel/ChannelZelvoManager.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/EmptyADServer.h"
#include "foundation/channel/EmptyChannelModuleInstaller.h"
#include "foundation/channel/IChannelModule.h"
#include "foundation/channel/IFAQServerProxy.h"
#include "foundation/channel/TallySetting.h"
#include "foundation/channel/TallyUserBehaviorUpload.h"
#include "foundation/channel/UserBehaviorUpload.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/debug/HitboxDebug.h"
#include "foundation/net/NetConnectStatus.h"
#include "foundation/notice/NotifyMgr.h"
#include "foundation/resource/IResourceMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/routine/LevelShareCoroutine.h"
#include "foundation/store/LocalStore.h"
#include "foundation/timer/TimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "foundation/user/UserInfo.h"
#include "run/daylevel/IDayLevelSetting.h"
#include "startup/CommonLevelInstaller.h"
#include "startup/GameComposition.h"
#include "startup/SystemSceneInstaller.h"
#include "startup/UserBehaviourDispose.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

// A channel module as a channel build would register it.
class FakeChannelModule : public Installer, public IChannelModule {
 public:
  // Static because the registry is given the type, not an instance the test could ask. It keeps
  // its value until another install overwrites it.
  static inline GameObject* seenObject = nullptr;
  // Both overloads end in the same bindings; this one takes the scene object from the container's
  // own context.
  void InstallBindings(Container& container) override { InstallBindings(container, *container.contextObject()); }
  void InstallBindings(Container& container, GameObject& sceneObject) override {
    // Recorded so the test can check which object the module was installed on.
    seenObject = &sceneObject;
    // No uploader is bound here on purpose: the test uses its absence to prove that the empty
    // module did not run as well.
    container.Bind<IADServer>().To<EmptyADServer>().AsSingle();
    container.Bind<IFAQServerProxy, FakeFaq>().AsSingle();
  }
  class FakeFaq : public IFAQServerProxy {
   public:
    void OpenFAQUI() override {}
  };
};

// Stands for the level's event modules, which every request makes anew.
class PlaceholderEventModule {};

// Sits on an object in the level scene, so it covers installers that a context finds as
// components, not by name.
class TestLevelInstaller : public MonoInstaller {
 public:
  void InstallBindings(Container& container) override { container.Bind<PlaceholderEventModule>().AsTransient(); }
};

class CompositionTest : public test::EngineFixture {
 protected:
  // Shared with the composed game, so a test can inspect the keys the services write.
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();

  void SetUp() override { engine.SetAssetsDir(test::AssetsDir()); }
  void TearDown() override {
    // Scenes are unloaded while the facade still has its store. The facade is static, so it is
    // then cleared to keep this save out of the next test.
    engine.scenes().UnloadAll();
    LocalStore::SetStore(nullptr);
  }
  // May be called repeatedly in one test: later calls return the context already built for this
  // engine, which the reload test relies on when it compares services.
  Container& Project() { return *startup::BuildProjectContext(engine, store).container(); }
  // A failed load gives a null container, so the tests can assert on it instead of crashing.
  static std::shared_ptr<Container> ContextOf(Scene* scene) { return scene ? scene->container : nullptr; }
};

TEST_F(CompositionTest, TheProjectContextResetsTheSaveBeforeAnyServiceAndBindsTheDesktopChannel) {
  // A save with progress but no version key is the case the upgrade wipes.
  store->SetInt("DAY_COUNT", 4);
  Container& c = Project();

  // Comparing the whole key list does two jobs: DAY_COUNT is gone, and no service has written a
  // key of its own during start-up.
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"GameVersion"});
  EXPECT_NE(c.TryResolve<GameUpgrade>(), nullptr);

  auto timers = c.Resolve<TimerMgr>();
  // The two pointers have different types, so both are turned into plain addresses to show that
  // the interface and the class lead to one object.
  EXPECT_EQ(std::static_pointer_cast<void>(c.Resolve<ITimerMgr>()), std::static_pointer_cast<void>(timers));
  // The facade and the per-frame tick reach the one manager.
  bool fired = false;
  ASSERT_NE(TimerUtil::Register(0.05f, [&] { fired = true; }), nullptr);
  // Five frames have to cover the 0.05 s delay, so a frame must last at least 0.01 s on average.
  Frames(5);
  EXPECT_TRUE(fired);

  EXPECT_EQ(c.Resolve<ClientSetting>()->GetEnableADServer(), ADEnum::AdNetA);
  EXPECT_FALSE(c.Resolve<IDayLevelSetting>()->dayLevelArr().empty());
  auto res = c.Resolve<IResourceMgr>();
  // The container must hand out the component that lives in the engine, not a second resource
  // manager created beside it.
  EXPECT_EQ(dynamic_cast<ResourceMgr*>(res.get()), engine.FindObjectOfType<ResourceMgr>());
  AudioMgr* audio = engine.FindObjectOfType<AudioMgr>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->gameObject().name(), "AudioMgr");
  EXPECT_EQ(c.Resolve<AudioMgr>().get(), audio);

#ifdef HW_CHANNEL_MODULE
  // The desktop build holds the channel module: the uploader reaches the analytics SDK.
  EXPECT_NE(dynamic_cast<TallyUserBehaviorUpload*>(c.Resolve<IUserBehaviorUpload>().get()), nullptr);
  EXPECT_NE(c.TryResolve<TallySetting>(), nullptr);
#else
  EXPECT_NE(dynamic_cast<UserBehaviorUpload*>(c.Resolve<IUserBehaviorUpload>().get()), nullptr);
#endif
  EXPECT_EQ(c.Resolve<UserInfo>(), c.Resolve<UserInfo>());
  // The identity is made at its first read, not at start-up.
  EXPECT_FALSE(store->HasKey(UserInfo::USER_ID_STORE_KEY));
  // The interface pointer is cast down to the class first. In a class with several bases an
  // interface part can have a different address, and comparing it directly could fail for one and
  // the same object.
  EXPECT_EQ(
      std::static_pointer_cast<void>(c.Resolve<NetConnectStatus>()),
      std::static_pointer_cast<void>(std::dynamic_pointer_cast<NetConnectStatus>(c.Resolve<INetConnectStatus>())));
}

TEST_F(CompositionTest, ARegisteredChannelModuleReplacesTheEmptyOne) {
  // Has to come before Project(), because the channel bindings are chosen while the context is
  // built.
  InstallerRegistry::Of(engine).Register<FakeChannelModule>(IChannelModule::kName);
  Container& c = Project();
  // The second build call returns the existing context, so its object must be the one the module
  // was given.
  EXPECT_EQ(FakeChannelModule::seenObject, &startup::BuildProjectContext(engine, store).gameObject());
  EXPECT_NE(c.TryResolve<IFAQServerProxy>(), nullptr);
  // Only the module's bindings: the empty module's uploader is not there.
  EXPECT_FALSE(c.HasBinding<IUserBehaviorUpload>());
}

// The empty module in the registry's place, as a build without the channel has it.
class EmptyAsModule : public Installer, public IChannelModule {
 public:
  void InstallBindings(Container& container) override { InstallBindings(container, *container.contextObject()); }
  void InstallBindings(Container& container, GameObject& sceneObject) override {
    EmptyChannelModuleInstaller().InstallBindings(container, sceneObject);
  }
};

TEST_F(CompositionTest, TheEmptyModuleWritesNoFile) {
  // The process id keeps test processes running at the same time apart; the removal below clears
  // what an earlier process with the same id may have left.
  auto dir = std::filesystem::temp_directory_path() / ("hw-empty-module-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The SDKs are pointed at the empty folder before the context exists, so a file written by
  // either of them would be found there.
  PlatformSdks::Install(engine, dir);
  InstallerRegistry::Of(engine).Register<EmptyAsModule>(IChannelModule::kName);
  Container& c = Project();
  auto upload = c.Resolve<IUserBehaviorUpload>();
  EXPECT_NE(dynamic_cast<UserBehaviorUpload*>(upload.get()), nullptr);
  // These two uploads and the warning are the kinds of call that do produce files when the channel
  // module is active.
  upload->StartLevel(1);
  upload->PlayDeathEvent(1, 3.5f);
  log::Warn("[CompositionTest]: a warning nobody reports");
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

#ifdef HW_CHANNEL_MODULE
TEST_F(CompositionTest, TheChannelModuleStartsTheCrashReporterAtWarnings) {
  auto dir = std::filesystem::temp_directory_path() / ("hw-channel-module-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The channel module starts the reporter while the context is built, so the SDKs have to be
  // installed by then.
  PlatformSdks::Install(engine, dir);
  Container& c = Project();
  auto* reporter = dynamic_cast<CrashReporterStandIn*>(PlatformSdks::Of(engine).crashReporter.get());
  ASSERT_NE(reporter, nullptr);
  EXPECT_TRUE(reporter->started());
#ifdef HW_DEBUG
  EXPECT_TRUE(reporter->debugMode());
#endif
  // Lazy: nothing is sent before the first consumer asks for the uploader.
  EXPECT_FALSE(std::filesystem::exists(dir / AnalyticsSdkStandIn::kFileName));
  // The result is dropped because creating the uploader is the point: that alone makes the
  // analytics file appear.
  c.Resolve<IUserBehaviorUpload>();
  EXPECT_TRUE(std::filesystem::exists(dir / AnalyticsSdkStandIn::kFileName));
  log::Info("[CompositionTest]: not reported");
  log::Warn("[CompositionTest]: reported");
  std::ifstream in(dir / CrashReporterStandIn::kFileName);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // "not reported" contains "reported", so this check alone would also pass on the info line. The
  // next one rules that line out, and together they prove that only the warning was written.
  EXPECT_NE(text.find("reported"), std::string::npos);
  EXPECT_EQ(text.find("not reported"), std::string::npos);
}
#endif

// Adds the two scene contexts below the project one. Scenes are registered here but loaded by the
// tests, which choose the order and the load mode.
class ContextsTest : public CompositionTest {
 protected:
  void SetUp() override {
    CompositionTest::SetUp();
    // The project context is made first so that the scene containers can reach its services.
    Project();
    engine.scenes().RegisterScene("SystemScene",
                                  SceneSource{"", [](Scene& s) {
                                                s.CreateGameObject("Context")->AddComponent<SceneContext>();
                                                // Not listed in the context's installers: being a
                                                // component in the same scene is enough for it to be
                                                // run.
                                                s.CreateGameObject("Installer")->AddComponent<SystemSceneInstaller>();
                                              }});
    engine.scenes().RegisterScene("TestLevel",
                                  SceneSource{"", [](Scene& s) {
                                                auto* ctx = s.CreateGameObject("Context")->AddComponent<SceneContext>();
                                                // Requests the level cannot answer go on to the
                                                // system scene's container, so that scene must be
                                                // loaded before this one.
                                                ctx->parentContract = "SystemScene";
                                                // This installer is chosen by name, while the one on
                                                // "Extra" is found in the scene; the level tests
                                                // need the bindings of both.
                                                ctx->installers = {CommonLevelInstaller::kName};
                                                s.CreateGameObject("Extra")->AddComponent<TestLevelInstaller>();
                                              }});
  }
};

TEST_F(ContextsTest, SinglesAreOnePerContextAndTransientsNewAtEveryRequest) {
  auto system = ContextOf(engine.scenes().LoadNow("SystemScene", LoadSceneMode::Single));
  // Additive keeps the system scene loaded; a Single load would remove the level's parent.
  Scene* levelScene = engine.scenes().LoadNow("TestLevel", LoadSceneMode::Additive);
  auto level = ContextOf(levelScene);
  ASSERT_NE(system, nullptr);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(system, level);

  auto repo = system->Resolve<IRepository>();
  EXPECT_EQ(system->Resolve<IRepository>(), repo);
  // The level does not bind a repository of its own, so the parent's single instance comes back.
  EXPECT_EQ(level->Resolve<IRepository>(), repo);

  // Both results are held at the same time, so different addresses really mean two objects.
  auto a = level->Resolve<PlaceholderEventModule>();
  auto b = level->Resolve<PlaceholderEventModule>();
  EXPECT_NE(a, b);

  auto host = level->Resolve<LevelShareCoroutine>();
  EXPECT_EQ(level->Resolve<LevelShareCoroutine>(), host);
  // The host object belongs to the level scene and not to the project context, which is what ends
  // it when the level is unloaded.
  EXPECT_EQ(host->gameObject().scene(), levelScene);
  EXPECT_EQ(host->gameObject().name(), "LevelShareCoroutine");
}

TEST_F(ContextsTest, TheLevelContextMakesItsListenerAndTheMarkerPoolUnderItsGroup) {
  auto system = ContextOf(engine.scenes().LoadNow("SystemScene", LoadSceneMode::Single));
  ASSERT_NE(system, nullptr);
  auto notices = system->Resolve<INotifyMgr>();
  EXPECT_NE(dynamic_cast<NotifyMgr*>(notices.get()), nullptr);
  Scene* levelScene = engine.scenes().LoadNow("TestLevel", LoadSceneMode::Additive);
  auto level = ContextOf(levelScene);
  ASSERT_NE(level, nullptr);
  // Non-lazy: made before anyone asks.
  auto* listener = engine.FindObjectOfType<UserBehaviourDispose>();
  // Found through the engine before the level's container is asked for it, so this request cannot
  // be what created it.
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(listener->gameObject().scene(), levelScene);
  EXPECT_EQ(level->Resolve<UserBehaviourDispose>().get(), listener);
  // Injected: the identity now exists.
  EXPECT_TRUE(LocalStore::HasKey(UserInfo::USER_ID_STORE_KEY));
  auto pool = level->Resolve<HitboxDebug::Pool>();
  // Spawning is what yields a marker to inspect; its parent group lies in the level scene, so
  // markers go away with the level.
  auto marker = pool->Spawn(Rect{1, 2, 3, 4});
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->gameObject().parent(), nullptr);
  EXPECT_EQ(marker->gameObject().parent()->name(), "HitboxDebug");
  EXPECT_EQ(marker->gameObject().scene(), levelScene);
}

TEST_F(ContextsTest, ReloadingTheSystemSceneRebuildsItsServicesAndKeepsTheProjectOnes) {
  auto timers = Project().Resolve<ITimerMgr>();
  // The first repository stays referenced here while the scene is reloaded. If it were freed, the
  // new one could land at the same address and the comparison below would fail by chance.
  auto first = ContextOf(engine.scenes().LoadNow("SystemScene", LoadSceneMode::Single))->Resolve<IRepository>();
  auto second = ContextOf(engine.scenes().LoadNow("SystemScene", LoadSceneMode::Single))->Resolve<IRepository>();
  EXPECT_NE(first, second);
  // Project() does not rebuild anything here, so the timer service is the one fetched before both
  // loads.
  EXPECT_EQ(Project().Resolve<ITimerMgr>(), timers);
}

TEST_F(ContextsTest, TheLevelRoutineHostStopsItsRoutinesWithTheLevel) {
  engine.scenes().LoadNow("SystemScene", LoadSceneMode::Single);
  Scene* levelScene = engine.scenes().LoadNow("TestLevel", LoadSceneMode::Additive);
  auto host = ContextOf(levelScene)->Resolve<LevelShareCoroutine>();
  int ticks = 0;
  // The counter is a parameter and not a capture: a coroutine copies its parameters into its
  // frame, whereas captures stay in the lambda object. The reference is valid because ticks
  // outlives the scene.
  auto count = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  RoutineHandle h = host->StartCoroutine(count(ticks));
  Frames(3);
  EXPECT_TRUE(h.IsRunning());
  int seen = ticks;
  // One count per resumed frame gives at least 3 after three frames; a step taken directly at the
  // start may add one more.
  EXPECT_GE(seen, 3);
  // The handle h outlives the host, so it can still be asked whether the routine runs.
  engine.scenes().UnloadNow(levelScene);
  Frames(3);
  EXPECT_FALSE(h.IsRunning());
  // An unchanged count shows that the body was not resumed, beyond the handle reporting a stop.
  EXPECT_EQ(ticks, seen);
}

}  // namespace
}  // namespace hw
