/*
 * Gives run tests a world whose behaviour can be read back as lines of text. SetUp only registers
 * scene builders; the objects appear when Boot loads the system scene and the level scenes follow.
 * Each build subscribes to its new objects' events and appends to the trace t, so a test checks
 * the order of calls by comparing lines. BuildLevel looks up the world and buff manager made by
 * BuildSystem, so the system scene has to be loaded first for a level to be linked to them.
 */
#pragma once
// A headless run: "SystemScene" (world and day-level manager) and the level scenes are
// built by code, wired with fakes, and every world and level event goes into the trace.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"
#include "run/buff/BuffManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/daylevel/SceneUnlockSourceStandIn.h"
#include "run/level/GameModeMgr.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "run/world/LevelSceneName.h"
#include "tests/run/support/FakeDirectoryMgr.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

// Traces its first start; placed after the level controller in start order.
class StartProbe : public Component {
 public:
  Trace* trace = nullptr;
  std::string label;
  int StartPriority() const override { return LevelControl::kStartPriority + 1; }

 protected:
  void Start() override { trace->Add("started:" + label); }
};

inline std::string StateName(GameStateEnum s) { return std::string(EnumName(s)); }
inline std::string SceneName(SceneType s) { return std::string(EnumName(s)); }

class RunFixture : public EngineFixture {
 protected:
  std::shared_ptr<FakeADServer> ad = std::make_shared<FakeADServer>();
  std::shared_ptr<FakeUpload> upload = std::make_shared<FakeUpload>();
  std::shared_ptr<FakeDifficulty> difficulty = std::make_shared<FakeDifficulty>();
  std::shared_ptr<DaysInCode> days = std::make_shared<DaysInCode>();
  std::shared_ptr<SceneUnlockSourceStandIn> unlocks = std::make_shared<SceneUnlockSourceStandIn>();
  std::shared_ptr<FakeDirectoryMgr> directory = std::make_shared<FakeDirectoryMgr>();
  std::shared_ptr<GameModeMgr> gameMode = std::make_shared<GameModeMgr>();
  // Collects the subscriptions of the fixture and of each scene build. A reload adds the new
  // objects' connections next to the old ones.
  ConnectionBag traced;
  // Goes up at each BuildSystem call, so a test can tell a rebuilt system scene from one that
  // stayed loaded.
  int systemBuilds = 0;

  void SetUp() override {
    // LocalStore is a static facade, so it gets an empty in-memory store before a scene is loaded;
    // no save on disk can influence the run.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    difficulty->Add("Default", 2.7f, 0.25f);
    engine.scenes().RegisterScene(GameWorld::kSystemScene, SceneSource{"", [this](Scene& s) { BuildSystem(s); }});
    for (const char* name : {LevelSceneName::MAIN_SCENE, LevelSceneName::NIGHT_SCENE, LevelSceneName::NIGHT_HOME,
                             LevelSceneName::DAYTIME_SCENE, LevelSceneName::TUNNEL, LevelSceneName::FOREST_SCENE,
                             LevelSceneName::COMMER_CIAL_STREET_SCENE, LevelSceneName::GHOST_STREET_SCENE}) {
      // Every builder captures its own copy of the name, which lets one BuildLevel serve all the
      // level scenes.
      std::string scene = name;
      engine.scenes().RegisterScene(scene, SceneSource{"", [this, scene](Scene& s) { BuildLevel(s, scene); }});
    }
    traced += engine.scenes().sceneUnloaded.Subscribe([this](const std::string& n) {
      // Only level scenes leave an unload line; a system scene reload shows up through its
      // "built:" line and systemBuilds instead.
      if (n != GameWorld::kSystemScene) t.Add("unloaded:" + n);
    });
  }

  // Members of this class are destroyed before the base's engine. The scenes must go now, while
  // buffTable and the fakes their components were given still exist.
  void TearDown() override { engine.scenes().UnloadAll(); }

  // These lookups search the engine at each call, because a reload of the system scene replaces
  // the objects. A pointer kept from before a reload must not be used after it.
  GameWorld* world() const { return engine.FindObjectOfType<GameWorld>(); }
  DayLevelMgr* dayMgr() const { return engine.FindObjectOfType<DayLevelMgr>(); }
  LevelControl* level() const { return engine.FindObjectOfType<LevelControl>(); }
  BuffManager* buffs() const { return engine.FindObjectOfType<BuffManager>(); }

  // One buff with a visual, so a re-activation is seen.
  std::vector<BuffConfig> buffTable{
      BuffConfig("SHOWN", BuffConfig::kRunLong, 1, BuffEffectType::AddSpeed, true, false)};
  // Counts only the SprintByCart disposals, not those of other effect types.
  int levelEndBuffRemovals = 0;
  int buffReactivations = 0;

  // Builds in a fixed order: all three components first, then the buff table and its buff, then
  // the links between world and day manager, and last the traced events. Events raised before
  // those last subscriptions leave no line.
  void BuildSystem(Scene& s) {
    ++systemBuilds;
    t.Add("built:SystemScene");
    GameObject* g = s.CreateGameObject("World");
    auto* w = g->AddComponent<GameWorld>();
    auto* mgr = g->AddComponent<DayLevelMgr>();
    auto* buffManager = g->AddComponent<BuffManager>();
    // The manager receives the address of the fixture's table, so tests should change buffTable
    // before the system scene is built.
    buffManager->SetBuffConfigs(&buffTable);
    // The level's calls to the manager, seen through its events.
    traced += buffManager->onRemoveBuffShowDispose.Subscribe([this](BuffEffectType type) {
      if (type == BuffEffectType::SprintByCart) ++levelEndBuffRemovals;
    });
    traced += buffManager->onBuffEffectReactive.Subscribe([this](BuffEffectType) { ++buffReactivations; });
    // The id has to match an entry of buffTable, which is why the table is set first.
    buffManager->addBuff("SHOWN", 0);
    mgr->randomLevelPool = {{SceneType::Night, LevelSceneName::NIGHT_SCENE},
                            {SceneType::DayTime, LevelSceneName::DAYTIME_SCENE},
                            {SceneType::Forest, LevelSceneName::FOREST_SCENE}};
    // The world and the day manager need each other, so both components exist before either is
    // wired, and each gets a handle to the other.
    w->SetCollaborators(ad, mgr->GetHandle<DayLevelMgr>());
    mgr->Setup(w->GetHandle<IGameWorld>(), upload, difficulty, days, unlocks);
    // The state is read inside the callback, so the line shows the world's state at the moment of
    // the event, not after it.
    traced += w->onBeforStartGameEvent.Subscribe(
        [this, w](int d) { t.Add("before:" + std::to_string(d) + ":" + StateName(w->state())); });
    traced += w->onStartGameEvent.Subscribe(
        [this, w](int d) { t.Add("start:" + std::to_string(d) + ":" + StateName(w->state())); });
    traced += w->onRestartGameEvnet.Subscribe([this](int d) { t.Add("restart:" + std::to_string(d)); });
    traced += w->onEndGameEvent.Subscribe([this](int d, bool v, bool first) {
      // Booleans print as 1 or 0: day 3 with v true and first false gives "end:3:1:0".
      t.Add("end:" + std::to_string(d) + ":" + std::to_string(v) + ":" + std::to_string(first));
    });
    traced += w->onPassLevelEvent.Subscribe([this](SceneType st) { t.Add("pass:" + SceneName(st)); });
    traced += w->onEnterSceneEvent.Subscribe([this](SceneType st) { t.Add("enter:" + SceneName(st)); });
    traced += w->onChangeSpeedLevelEvent.Subscribe([this](int v) { t.Add("speed:" + std::to_string(v)); });
  }

  void BuildLevel(Scene& s, const std::string& name) {
    t.Add("built:" + name);
    GameObject* g = s.CreateGameObject("Level");
    auto* lc = g->AddComponent<LevelControl>();
    auto* ui = g->AddComponent<UIControl>();
    auto* probe = g->AddComponent<StartProbe>();
    // The probe needs its trace before its first Start, which dereferences the pointer without a
    // check.
    probe->trace = &t;
    probe->label = name;
    lc->sceneType = LevelSceneName::ConvertSceneType(name);
    GameWorld* w = world();
    BuffManager* b = buffs();
    // Without a loaded system scene the lookups give null, and the level gets empty handles
    // instead of a null dereference here.
    lc->SetCollaborators(w ? w->GetHandle<GameWorld>() : Handle<GameWorld>{}, ad, ui->GetHandle<UIControl>(),
                         b ? b->GetHandle<BuffManager>() : Handle<BuffManager>{}, directory, gameMode);
    traced += lc->onPendingStartLevelEvent.Subscribe([this, name] { t.Add("levelPending:" + name); });
    traced += lc->onStartLevelEvent.Subscribe([this, name] { t.Add("levelStart:" + name); });
    traced +=
        lc->onEndLevelEvent.Subscribe([this, name](bool v) { t.Add("levelEnd:" + name + ":" + std::to_string(v)); });
  }

  // Loads "SystemScene" as the start-up does and lets level 1 load.
  void Boot(int frames = 4) {
    // The load is asynchronous, so scenes appear only while frames run. A smaller frame count
    // leaves the boot at an earlier point.
    engine.scenes().LoadSceneAsync(GameWorld::kSystemScene, LoadSceneMode::Single);
    Frames(frames);
  }

  std::vector<std::string> LoadedNames() {
    std::vector<std::string> out;
    for (auto* s : engine.scenes().LoadedScenes()) out.push_back(s->name());
    return out;
  }

  // Lines from the first one starting with from on.
  std::vector<std::string> TraceFrom(std::size_t index) const {
    // index is a zero-based position in the trace and must not exceed its length; a value equal to
    // the length gives an empty vector. Taking the length before an action and passing it here
    // yields only the lines that action added.
    return {t.lines.begin() + static_cast<long>(index), t.lines.end()};
  }
};

}  // namespace hw::test
