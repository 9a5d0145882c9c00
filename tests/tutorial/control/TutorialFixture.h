/*
 * Supplies everything around a TutorialControl, so that a test names only its configuration,
 * handlers and kinds. Handlers gather in disposes and are passed to the director inside
 * MakeControl, so they must be created before it. MakeControl replaces mgr, director and control
 * each time, while setting and the stores stay; calling it again after a reload therefore behaves
 * like a new scene that finds the old saved progress.
 */
#pragma once
// A run built by code (RunFixture) with a tutorial controller in its level scene: real
// configuration, record and director; traced kinds and handlers.
#include <memory>
#include <string>
#include <vector>

#include "foundation/store/CacheStore.h"
#include "run/tables/GameSetting.h"
#include "tests/run/world/RunFixture.h"
#include "tests/tutorial/support/TutorialFakes.h"
#include "tutorial/config/TutorialSetting.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/director/CommandDirector.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw::test {

class TutorialUpload : public FakeUpload {
 public:
  // Must be set before the first report, as the calls below use it unchecked; the fixture does so
  // in SetUp.
  Trace* trace = nullptr;
  void StartTuition(const std::string& n) override { trace->Add("StartTutorial:" + n); }
  void FailTuotion(const std::string& n, int step) override {
    trace->Add("TuitionDeath:" + n + ":" + std::to_string(step));
  }
  void FinishTuition(const std::string& n) override { trace->Add("FinishTuition:" + n); }
};

class TutorialFixture : public RunFixture {
 protected:
  std::shared_ptr<TutorialSetting> setting = std::make_shared<TutorialSetting>();
  std::shared_ptr<TutorialUpload> tutorialUpload = std::make_shared<TutorialUpload>();
  // Empty until MakeControl or the test creates it. A test that needs saved state first makes one,
  // writes through it and lets MakeControl replace it.
  std::shared_ptr<TutorialMgr> mgr;
  GameSetting* gameSetting = nullptr;
  // Owned by its game object in the level scene, as is director, so both pointers are stale after
  // a reload until MakeControl runs again.
  TutorialControl* control = nullptr;
  CommandDirector* director = nullptr;
  // Shares ownership of the handlers, which keeps the raw pointers returned by Handler valid for
  // the whole test.
  std::vector<std::shared_ptr<TraceDispose>> disposes;

  void SetUp() override {
    RunFixture::SetUp();
    CacheStore::DeleteAll();
    tutorialUpload->trace = &t;
    // Five playable days, so the day conditions up to 4 have a level to run in.
    for (int d = 1; d <= 5; ++d) days->days.push_back(Day(d, {Entry(LevelSceneName::MAIN_SCENE, 1)}));
  }
  void TearDown() override {
    // The run goes down first, so anything it stores on the way out is cleared as well.
    RunFixture::TearDown();
    CacheStore::DeleteAll();
  }

  void Config(const std::string& json) {
    setting->configFile = json;
    setting->Initialize();
  }

  TraceDispose* Handler(CommandType type, bool waits = false) {
    disposes.push_back(std::make_shared<TraceDispose>(type, t, waits));
    return disposes.back().get();
  }

  TraceKind* Kind(GameObject& host, const std::string& name, bool autoStart = true, bool byLevel = true) {
    auto* kind = host.AddComponent<TraceKind>();
    kind->name = name;
    kind->autoStartValue = autoStart;
    kind->byLevel = byLevel;
    kind->trace = &t;
    return kind;
  }

  // A controller in the current level scene, as its installer and the container make it:
  // injection, the kinds' registration, then the initialisation callback.
  TutorialControl* MakeControl(const std::vector<std::string>& kinds, bool initialize = true) {
    mgr = std::make_shared<TutorialMgr>(nullptr, setting);
    GameObject* host = level()->gameObject().scene()->CreateGameObject("Tutorial");
    gameSetting = world()->gameObject().GetComponent<GameSetting>();
    // Reuses the component if the test has already added one, which keeps the switches set on it.
    if (!gameSetting) gameSetting = world()->gameObject().AddComponent<GameSetting>();
    director = host->AddComponent<CommandDirector>();
    // A vector of TraceDispose pointers does not convert to one of ICommandDispose pointers, so it
    // is copied element by element.
    std::vector<std::shared_ptr<ICommandDispose>> all(disposes.begin(), disposes.end());
    director->InitDP(all);
    control = host->AddComponent<TutorialControl>();
    control->InitDP(setting, director, level()->GetHandle<LevelControl>(), mgr, tutorialUpload,
                    gameSetting->GetHandle<GameSetting>(), world()->GetHandle<GameWorld>(),
                    dayMgr()->GetHandle<DayLevelMgr>());
    // Comes before Initialize, which looks for the kind of a saved resume point and warns if there
    // is none.
    for (const auto& name : kinds) control->RegisterSpecificTutorial(Kind(*host, name)->GetHandle<ISpecificTutorial>());
    if (initialize) control->Initialize();
    return control;
  }
};

}  // namespace hw::test
